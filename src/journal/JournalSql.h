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
// The statements that read readings are written for the version of the file's tables (an older
// journal opened for browsing only keeps its version): a column a version lacks reads as what it
// held before the column came.

// A reading's details, note and cards_by_hand (0 before version 4), with only the first
// noteLimit + 1 characters of the note when noteLimit is not negative.
QString selectReading(int noteLimit, int version);
QString selectCards();
// The ids of readings with these details (:name, :day, :month, :year; NULL matches NULL).
QString selectSameDetails();
QString countReadings();

// The list of readings, newest first: kept_at, name, the birth date as one text, life_path,
// destiny, id, cards_by_hand. Each of wordCount words (searchWords) must be in the reading's name
// or note (compared with its search text from version 3, as typed before).
QString listReadings(int wordCount, int version);
// For reading :id: the number of readings listed before it; no row when the list leaves it out.
QString listRow(int wordCount, int version);
// Binds the words of listReadings() and listRow().
void bindWords(QSqlQuery& query, const QStringList& words, int version);

} // namespace velmora::journalSql
