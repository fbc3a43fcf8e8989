#include "journal/JournalSql.h"

#include "journal/JournalPerson.h"
#include "journal/JournalSchema.h"
#include "journal/SearchText.h"

#include <QList>
#include <QSqlQuery>

namespace velmora::journalSql {

namespace {

// Every word must be in the reading's name or note. Compared with its search text, folded alike,
// by instr(), which takes the word as it is: % and _ typed into the search are found as
// themselves, and nothing typed is read as SQL. A reading without a search text (a journal before
// version 3 opened for browsing only, or a reading another program kept or changed since Velmora
// last opened the journal for keeping) is compared as Velmora did before: the word as typed, with
// LIKE, which ignores the case of A to Z only, escaping % and _.
QString allWordsIn(int wordCount, int version)
{
    const bool withSearchText = version >= journalSearchTextVersion;
    if (wordCount == 0)
        return QStringLiteral("1");
    QStringList each;
    for (int k = 0; k < wordCount; ++k) {
        const QString asTyped
            = QStringLiteral("(r.name LIKE :nameLike%1 ESCAPE '\\' OR r.note LIKE :noteLike%1 ESCAPE '\\')")
                  .arg(k);
        each.append(withSearchText ? QStringLiteral("CASE WHEN r.search_text IS NULL THEN %1 ELSE "
                                                    "instr(r.search_text, :word%2) > 0 END")
                                         .arg(asTyped)
                                         .arg(k)
                                   : asTyped);
    }
    return each.join(QLatin1String(" AND "));
}

// Before version 4 every reading's cards were drawn by Velmora.
QString cardsByHand(int version)
{
    return version >= journalSpreadOriginVersion ? QStringLiteral("r.cards_by_hand") : QStringLiteral("0");
}

// The readings of one person. The name is compared twice: without regard to the case of A to Z,
// which lets the search run along readings_by_person (its first column), and then exactly.
QString personIs()
{
    return QStringLiteral(
        "r.name = :personName COLLATE NOCASE AND r.name = :personExactName AND r.year IS :personYear AND "
        "r.month IS :personMonth AND r.day IS :personDay");
}

QString patternCondition(const PatternScope& scope)
{
    QStringList parts{QStringLiteral("1")};
    if (scope.byPerson)
        parts.append(personIs());
    // kept_at is ISO 8601 in UTC of one length, so comparing the texts compares the times.
    if (scope.sincePeriod)
        parts.append(QStringLiteral("r.kept_at >= :since"));
    if (scope.handOnly)
        parts.append(cardsByHand(scope.version) + QStringLiteral(" = 1"));
    return parts.join(QLatin1String(" AND "));
}

// A card as the patterns count it: a whole number within the deck. A card edited in by hand as
// 3.7 or 99 shows as unknown and is not counted.
QString countedCard(const QString& column)
{
    return QStringLiteral("typeof(%1) = 'integer' AND %1 BETWEEN 0 AND 77").arg(column);
}

QString likePattern(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    text.replace(u'_', QStringLiteral("\\_"));
    return u'%' + text + u'%';
}

} // namespace

QString firstRead()
{
    return QStringLiteral("SELECT count(*) FROM sqlite_master");
}

QString quickCheck()
{
    return QStringLiteral("PRAGMA quick_check");
}

QString journalMode()
{
    return QStringLiteral("PRAGMA journal_mode");
}

QString writeAheadLog()
{
    return QStringLiteral("PRAGMA journal_mode = WAL");
}

QString foreignKeysOn()
{
    return QStringLiteral("PRAGMA foreign_keys = ON");
}

QString userVersion()
{
    return QStringLiteral("PRAGMA user_version");
}

QString setUserVersion(int version)
{
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString tableNames()
{
    return QStringLiteral("SELECT name FROM sqlite_master");
}

QString columnsOf()
{
    return QStringLiteral("SELECT name FROM pragma_table_info(:table)");
}

const QStringList& stepTo(int version)
{
    // The README documents the tables; other programs read them, so a step never changes what an
    // earlier version promised without a version of its own.
    static const QList<QStringList> steps{
        // Version 1: the readings and the cards of their spreads.
        {QStringLiteral("CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT NOT NULL, name TEXT NOT "
                        "NULL, day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, "
                        "note TEXT NOT NULL DEFAULT '')"),
            QStringLiteral(
                "CREATE TABLE spread_cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON "
                "DELETE CASCADE, position INTEGER NOT NULL, card INTEGER NOT NULL, PRIMARY KEY "
                "(reading_id, position))")},
        // Version 2: the list's order as an index, so that the newest readings come first without
        // sorting the whole journal, and a search stops once the list has the rows it shows.
        {QStringLiteral("CREATE INDEX readings_by_kept_at ON readings (kept_at, id)")},
        // Version 3: the name and the note as the search compares them. The index finds the
        // readings still to be given one (their search text is filled in by the program, which
        // knows the letters' accents); the trigger takes it away from a reading whose name or
        // note another program changes without it.
        {QStringLiteral("ALTER TABLE readings ADD COLUMN search_text TEXT"),
            QStringLiteral(
                "CREATE INDEX readings_without_search_text ON readings (id) WHERE search_text IS NULL"),
            QStringLiteral("CREATE TRIGGER readings_search_text_stale AFTER UPDATE OF name, note ON readings "
                           "WHEN new.search_text IS old.search_text BEGIN UPDATE readings SET search_text "
                           "= NULL WHERE id = new.id; END")},
        // Version 4: how the cards came, 1 when the reader drew them from a deck of their own and
        // entered them by hand. Every reading kept before was drawn by Velmora.
        {QStringLiteral("ALTER TABLE readings ADD COLUMN cards_by_hand INTEGER NOT NULL DEFAULT 0")},
        // Version 5: the people the journal holds, listed along an index in the order shown (by
        // name without regard to case, then by birth date), whose readings are found along it
        // newest first; and the cards by card, which the patterns count without a sort.
        {QStringLiteral(
             "CREATE INDEX readings_by_person ON readings (name COLLATE NOCASE, name, year, month, "
             "day, kept_at)"),
            QStringLiteral("CREATE INDEX spread_cards_by_card ON spread_cards (card)")},
    };
    return steps.at(version - 1);
}

QString anyWithoutSearchText()
{
    return QStringLiteral("SELECT EXISTS (SELECT 1 FROM readings WHERE search_text IS NULL)");
}

QString someWithoutSearchText()
{
    return QStringLiteral("SELECT id, name, note FROM readings WHERE search_text IS NULL LIMIT :limit");
}

QString setSearchText()
{
    return QStringLiteral("UPDATE readings SET search_text = :text WHERE id = :id");
}

QString insertReading()
{
    return QStringLiteral("INSERT INTO readings (kept_at, name, day, month, year, life_path, destiny, note, "
                          "search_text, cards_by_hand) VALUES (:keptAt, :name, :day, :month, :year, "
                          ":lifePath, :destiny, :note, :searchText, :cardsByHand)");
}

QString insertCard()
{
    return QStringLiteral(
        "INSERT INTO spread_cards (reading_id, position, card) VALUES (:id, :position, :card)");
}

QString selectName()
{
    return QStringLiteral("SELECT name FROM readings WHERE id = :id");
}

QString updateNote()
{
    return QStringLiteral("UPDATE readings SET note = :note WHERE id = :id");
}

QString deleteReading()
{
    // The reading's cards go with it (ON DELETE CASCADE, with foreign keys on), in the same
    // statement and so the same transaction.
    return QStringLiteral("DELETE FROM readings WHERE id = :id");
}

QString selectReading(int noteLimit, int version)
{
    // One character more than the limit shows whether the note goes on, without reading it all.
    return QStringLiteral(
        "SELECT kept_at, name, day, month, year, life_path, destiny, %1, %2 FROM readings AS r WHERE "
        "id = :id")
        .arg(
            noteLimit < 0 ? QStringLiteral("note") : QStringLiteral("substr(note, 1, %1)").arg(noteLimit + 1),
            cardsByHand(version));
}

QString selectCards()
{
    return QStringLiteral("SELECT position, card FROM spread_cards WHERE reading_id = :id");
}

QString selectSameDetails()
{
    return QStringLiteral(
        "SELECT id FROM readings WHERE name = :name AND day IS :day AND month IS :month AND year IS :year");
}

QString countReadings()
{
    return QStringLiteral("SELECT count(*) FROM readings");
}

QString listReadings(int wordCount, int version, bool byPerson)
{
    // Newest first; the index on (kept_at, id) gives this order without a sort, as does
    // readings_by_person for one person's readings, and the model reads the rows as the view
    // scrolls to them.
    return QStringLiteral(
        "SELECT kept_at, name, trim(coalesce(day, '') || ' ' || coalesce(month, '') || ' ' || "
        "coalesce(year, '')), life_path, destiny, id, %2 FROM readings AS r WHERE %1 ORDER BY "
        "kept_at DESC, id DESC")
        .arg(allWordsIn(wordCount, version) + (byPerson ? QStringLiteral(" AND ") + personIs() : QString()),
            cardsByHand(version));
}

QString listRow(int wordCount, int version, bool byPerson)
{
    // Counted along the index in one query however far down the list the reading is. The listed
    // readings are not gathered first: NOT MATERIALIZED has each use filter as it reads.
    return QStringLiteral("WITH listed AS NOT MATERIALIZED (SELECT id, kept_at FROM readings AS r WHERE %1) "
                          "SELECT (SELECT count(*) FROM listed AS l WHERE (l.kept_at, l.id) > (k.kept_at, "
                          "k.id)) FROM listed AS k WHERE k.id = :id")
        .arg(allWordsIn(wordCount, version) + (byPerson ? QStringLiteral(" AND ") + personIs() : QString()));
}

void bindWords(QSqlQuery& query, const QStringList& words, int version)
{
    for (int k = 0; k < words.size(); ++k) {
        if (version >= journalSearchTextVersion)
            query.bindValue(QStringLiteral(":word%1").arg(k), foldedForSearch(words.at(k)));
        query.bindValue(QStringLiteral(":nameLike%1").arg(k), likePattern(words.at(k)));
        query.bindValue(QStringLiteral(":noteLike%1").arg(k), likePattern(words.at(k)));
    }
}

void bindPerson(QSqlQuery& query, const JournalPerson& person)
{
    query.bindValue(QStringLiteral(":personName"), person.name);
    query.bindValue(QStringLiteral(":personExactName"), person.name);
    query.bindValue(QStringLiteral(":personDay"), person.day);
    query.bindValue(QStringLiteral(":personMonth"), person.month);
    query.bindValue(QStringLiteral(":personYear"), person.year);
}

QString listPeople()
{
    // Grouped and ordered by the columns of readings_by_person, in its order: the index gives both
    // without a sort, and the first people are read at once however many there are. The name
    // compared exactly after its case-blind order keeps "ann lee" and "Ann Lee" apart.
    return QStringLiteral(
        "SELECT name, day, month, year, count(*), max(kept_at) FROM readings GROUP BY name COLLATE NOCASE, "
        "name, year, month, day ORDER BY name COLLATE NOCASE, name, year, month, day");
}

QString everyoneSummary()
{
    return QStringLiteral("SELECT count(*), max(kept_at) FROM readings");
}

QString readingsPerMonth(const PatternScope& scope)
{
    // In local time, as the list shows when each reading was kept. Named apart from the birth
    // date's month column, which GROUP BY would take for it.
    return QStringLiteral("SELECT strftime('%Y-%m', r.kept_at, 'localtime') AS kept_month, count(*) FROM "
                          "readings AS r WHERE %1 GROUP BY kept_month ORDER BY kept_month")
        .arg(patternCondition(scope));
}

QString cardCounts(const PatternScope& scope, bool allCards)
{
    // Counted once, then summed by suit and by kind in the same statement. Every card of the
    // journal is counted along spread_cards_by_card without a sort; the cards of some readings
    // are reached from those readings (CROSS JOIN keeps that order), which takes a sort of only
    // their cards.
    const QString counted = allCards
        ? QStringLiteral("SELECT card, count(*) AS n FROM spread_cards WHERE %1 GROUP BY card")
              .arg(countedCard(QStringLiteral("card")))
        : QStringLiteral(
            "SELECT s.card AS card, count(*) AS n FROM readings AS r CROSS JOIN spread_cards AS s "
            "ON s.reading_id = r.id WHERE %1 AND %2 GROUP BY s.card")
              .arg(patternCondition(scope), countedCard(QStringLiteral("s.card")));
    // The deck's order: 0 to 21 the Major Arcana, then Wands, Cups, Swords and Pentacles, Ace to
    // King, 14 each; Page, Knight, Queen and King (the last four of a suit) are its court.
    return QStringLiteral(
        "WITH counted AS MATERIALIZED (%1) "
        "SELECT 0, card, n FROM counted "
        "UNION ALL SELECT 1, CASE WHEN card < 22 THEN 0 ELSE 1 + (card - 22) / 14 END AS suit, sum(n) FROM "
        "counted GROUP BY suit "
        "UNION ALL SELECT 2, CASE WHEN card < 22 THEN 0 WHEN (card - 22) % 14 >= 10 THEN 1 ELSE 2 END AS "
        "kind, "
        "sum(n) FROM counted GROUP BY kind")
        .arg(counted);
}

QString cardsWithoutReading()
{
    // Two counts: of the table, and of its cards reached from the readings along the primary key.
    return QStringLiteral("SELECT (SELECT count(*) FROM spread_cards) - (SELECT count(*) FROM readings AS r "
                          "CROSS JOIN spread_cards AS s ON s.reading_id = r.id)");
}

QString exportReadings(int version)
{
    return QStringLiteral("SELECT kept_at, name, day, month, year, life_path, destiny, %1, note, id FROM "
                          "readings AS r ORDER BY kept_at, id")
        .arg(cardsByHand(version));
}

QString exportCards()
{
    // In the readings' order, along the same index, so that a reading's cards come as it does.
    return QStringLiteral(
        "SELECT r.id, s.position, s.card FROM readings AS r CROSS JOIN spread_cards AS s ON "
        "s.reading_id = r.id ORDER BY r.kept_at, r.id, s.position");
}

QString copyInto()
{
    return QStringLiteral("VACUUM INTO :file");
}

QString integrityCheck()
{
    return QStringLiteral("PRAGMA integrity_check");
}

} // namespace velmora::journalSql
