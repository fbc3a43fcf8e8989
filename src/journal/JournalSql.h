#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

namespace velmora {
struct JournalPerson;
}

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
// or note (compared with its search text from version 3, as typed before); with byPerson, the
// readings are those of one person (bindPerson).
QString listReadings(int wordCount, int version, bool byPerson);
// For reading :id: the number of readings listed before it; no row when the list leaves it out.
QString listRow(int wordCount, int version, bool byPerson);
// Binds the words of listReadings() and listRow().
void bindWords(QSqlQuery& query, const QStringList& words, int version);
// Binds the person of the statements that take one.
void bindPerson(QSqlQuery& query, const JournalPerson& person);

// The people.

// Everyone the journal holds readings of, by name without regard to the case of A to Z, then
// exactly, then by birth date: name, day, month, year, the number of their readings, and the
// kept_at of the last one. Read along the index readings_by_person, without a sort.
QString listPeople();
// All the readings: their number, and the kept_at of the last one.
QString everyoneSummary();

// The patterns in the readings, counted by SQL. The readings counted are those of a person
// (bindPerson) when byPerson, kept at :since or later when sincePeriod, and with cards entered by
// hand alone when handOnly (none before version 4).
struct PatternScope
{
    bool byPerson = false;
    bool sincePeriod = false;
    bool handOnly = false;
    int version = 0;
};
// The readings per month of local time, in order: "2026-12", count. A kept_at that is no time
// counts in a row of its own whose month is NULL.
QString readingsPerMonth(const PatternScope& scope);
// How often each card came up, and what that makes of the suits and the kinds of card. Rows
// tagged 0 (a card 0 to 77, its count), 1 (0 the Major Arcana, 1 to 4 Wands, Cups, Swords,
// Pentacles, the count of their cards) and 2 (0 the Major Arcana, 1 court, 2 number cards, the
// count). Cards that are no whole number 0 to 77 are not counted. With allCards, every card of
// the journal is counted along the index spread_cards_by_card: for all the readings, and only
// when every card belongs to a reading (cardsWithoutReading).
QString cardCounts(const PatternScope& scope, bool allCards);
// One row: the number of cards whose reading is not in the journal (written by a program that
// deleted readings with its foreign keys off).
QString cardsWithoutReading();

// Export and backup.

// Every reading, oldest first: kept_at, name, day, month, year, life_path, destiny,
// cards_by_hand (0 before version 4), note, id.
QString exportReadings(int version);
// The cards of every reading in the same order: reading_id, position, card.
QString exportCards();
// Writes a copy of the open database into the file :file (empty or not there): SQLite's VACUUM
// INTO, which reads one consistent state of the journal.
QString copyInto();
// SQLite's full check of a database: one row "ok", or a row per problem found.
QString integrityCheck();

} // namespace velmora::journalSql
