#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

// Every statement the journal runs, in one place: opening and checking the file, its tables and
// their steps from one version to the next, the readings, and the list. Statements take named
// values (":id"), bound by the code that runs them.
namespace velmora::journalSql {

// Opening and checking a file.

// The first read of a file: its header and its schema. A file that is no database shows here.
QString firstRead();
// SQLite's quick check of every page: one row "ok", or a row per problem found.
QString quickCheck();
QString journalMode();
QString writeAheadLog();
// Holds for the connection that runs it, and only outside a transaction.
QString foreignKeysOn();

// The tables and their versions.

QString userVersion();
QString setUserVersion(int version);
QString tableNames();
// The columns of the table named :table.
QString columnsOf();
// The statements that take a file from the version before to this one (1 and on).
const QStringList& stepTo(int version);
// One row, 1 when a reading has no search text yet (kept by another program, or changed by one).
QString anyWithoutSearchText();
// Up to :limit readings without search text: id, name, note.
QString someWithoutSearchText();
// Sets the search text (:text) of reading :id.
QString setSearchText();

// The readings.

QString insertReading();
QString insertCard();
// The name of reading :id.
QString selectName();
QString updateNote();
QString deleteReading();
// A reading's details and note, with only the first noteLimit + 1 characters of the note when
// noteLimit is not negative.
QString selectReading(int noteLimit);
QString selectCards();
// The ids of readings with these details (:name, :day, :month, :year; NULL matches NULL).
QString selectSameDetails();
QString countReadings();

// The list of readings, newest first: kept_at, name, the birth date as one text, life_path,
// destiny, id. Each of wordCount words (searchWords) must be in the reading's name or note.
// withSearchText: the file's readings have their search text (version 3 and on).
QString listReadings(int wordCount, bool withSearchText);
// For reading :id: the number of readings listed before it; no row when the list leaves it out.
QString listRow(int wordCount, bool withSearchText);
// Binds the words of listReadings() and listRow().
void bindWords(QSqlQuery& query, const QStringList& words, bool withSearchText);

} // namespace velmora::journalSql
