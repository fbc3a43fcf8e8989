#include "TestMain.h"
#include "journal/JournalListModel.h"
#include "journal/JournalPatterns.h"
#include "journal/JournalPeopleModel.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "support/FakeServices.h"
#include "support/JournalFixture.h"
#include "support/JournalPeek.h"

#include <QDir>
#include <QTemporaryDir>
#include <ctime>
#include <functional>
#include <memory>

using namespace velmora;

Q_DECLARE_METATYPE(std::optional<velmora::JournalPerson>)
Q_DECLARE_METATYPE(velmora::PatternPeriod)

namespace {

const JournalPerson annLee{QStringLiteral("Ann Lee"), 5, QStringLiteral("March"), 1980};
const JournalPerson beaLind{QStringLiteral("Bea Lind"), 2, QStringLiteral("June"), 1985};

// Four readings whose figures can be counted by hand. Now is 13 December 2026, 10:00 UTC.
// The deck's order: 0 to 21 the Major Arcana, Wands 22 (Ace) to 35 (King), Cups 36 to 49,
// Swords 50 to 63, Pentacles 64 to 77; a suit's last four (32 to 35, ...) are its court.
QList<FixtureReading> fourReadings()
{
    const auto reading
        = [](qint64 id, const char* keptAt, const JournalPerson& person, QList<int> cards, bool byHand) {
              return FixtureReading{id, QLatin1String(keptAt), person.name, person.day, person.month,
                  person.year, std::move(cards), byHand, {}};
          };
    return {
        // Within the last 30 days.
        reading(1, "2026-12-10T10:00:00Z", annLee, {0, 1, 22, 23, 32, 33, 36, 50, 77}, false),
        // Within the last 3 months, by hand.
        reading(2, "2026-10-01T10:00:00Z", annLee, {0, 2, 22, 24, 35, 46, 60, 64, 76}, true),
        // Within the last 12 months.
        reading(3, "2026-02-01T10:00:00Z", beaLind, {0, 1, 3, 22, 25, 36, 37, 74, 75}, false),
        // Before that, by hand.
        reading(4, "2024-06-15T10:00:00Z", beaLind, {0, 1, 4, 5, 6, 22, 26, 47, 48}, true),
    };
}

// The cards counted, "card:count", most frequent first.
QStringList countsOf(const QList<CardCount>& cards)
{
    QStringList counts;
    for (const CardCount& card : cards)
        counts.append(QStringLiteral("%1:%2").arg(card.card).arg(card.count));
    return counts;
}

template <size_t N> QList<int> listOf(const std::array<int, N>& values)
{
    return QList<int>(values.begin(), values.end());
}

// The lines of SQLite's plan for a statement, its values given by bind.
QStringList planOf(
    const Peek& peek, const QString& statement, const std::function<void(QSqlQuery&)>& bind = {})
{
    QSqlQuery query(peek.database());
    if (!query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
        return {QStringLiteral("error: ") + query.lastError().text()};
    if (bind)
        bind(query);
    if (!query.exec())
        return {QStringLiteral("error: ") + query.lastError().text()};
    QStringList steps;
    while (query.next())
        steps.append(query.value(3).toString());
    return steps;
}

bool anyStep(const QStringList& plan, const QString& text)
{
    return std::any_of(
        plan.begin(), plan.end(), [&text](const QString& step) { return step.contains(text); });
}

} // namespace

// The people a journal holds, a person's readings, and the patterns in the cards: each figure
// counted by SQL for everyone or a person, over each period, with or without the readings drawn by
// Velmora; and the plans SQLite makes for them at 100,000 readings, along the indexes of version 5.
class TestJournalPatterns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void peopleByNameAndBirthDate();
    void aPersonsReadings();
    void peopleReadAsTheViewScrolls();
    void patterns_data();
    void patterns();
    void monthsOfThePeriod();
    void monthsInLocalTime();
    void cardsTheJournalCannotShowAreNotCounted();
    void plansAtAHundredThousandReadings();

private:
    QString journalFile() const { return m_folder->filePath(QStringLiteral("journal.sqlite")); }
    // An empty journal of the current version, open in the store.
    bool openEmpty()
    {
        m_store = std::make_unique<JournalStore>(journalFile(), m_clock);
        const Result<JournalOpening> opened = m_store->open(JournalStore::OpenMode::CreateIfMissing);
        if (!opened)
            qWarning("the journal did not open: %s", qPrintable(opened.reason()));
        return opened.ok();
    }
    JournalPatterns patternsOf(const PatternChoice& choice)
    {
        const Result<JournalPatterns> read = readPatterns(*m_store, choice, m_clock.now());
        if (!read)
            qWarning("the patterns were not read: %s", qPrintable(read.reason()));
        return read ? *read : JournalPatterns{};
    }
    static QStringList peopleRows(const JournalPeopleModel& people)
    {
        QStringList rows;
        for (int row = 0; row < people.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < JournalPeopleModel::ColumnCount; ++column)
                cells.append(people.index(row, column).data().toString());
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    static QList<qint64> listedIds(JournalListModel& list)
    {
        QList<qint64> ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids.append(list.readingId(row));
        return ids;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC)};
    std::unique_ptr<JournalStore> m_store;
};

void TestJournalPatterns::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(openEmpty());
}

void TestJournalPatterns::cleanup()
{
    m_store.reset();
    m_folder.reset();
}

void TestJournalPatterns::peopleByNameAndBirthDate()
{
    {
        Peek peek(journalFile());
        QVERIFY(insertReadings(peek,
            {
                {1, "2026-01-05T10:00:00Z", "Ann Lee", 5, "March", 1980, {}, false, {}},
                {2, "2026-03-01T10:00:00Z", "Ann Lee", 5, "March", 1980, {}, false, {}},
                // The same name in other letters' case, or with another birth date: other people.
                {3, "2026-02-01T10:00:00Z", "ann lee", 5, "March", 1980, {}, false, {}},
                {4, "2026-02-10T10:00:00Z", "Ann Lee", 6, "March", 1980, {}, false, {}},
                {5, "2025-12-24T10:00:00Z", "Bea Lind", 2, "June", 1985, {}, false, {}},
                // Without a birth date, as another program may keep them.
                {6, "2026-04-01T10:00:00Z", "Zoë Ñuñez", {}, {}, {}, {}, false, {}},
                {7, "2026-04-02T10:00:00Z", "Zoë Ñuñez", {}, {}, {}, {}, false, {}},
                // Listed by name whatever the case of its letters.
                {8, "2025-01-01T10:00:00Z", "adam", 1, "May", 1990, {}, false, {}},
            }));
    }
    JournalPeopleModel people(*m_store);
    QVERIFY(people.refresh());
    QCOMPARE(peopleRows(people),
        (QStringList{
            "Everyone||8|2 April 2026",
            "adam|1 May 1990|1|1 January 2025",
            "Ann Lee|5 March 1980|2|1 March 2026",
            "Ann Lee|6 March 1980|1|10 February 2026",
            "ann lee|5 March 1980|1|1 February 2026",
            "Bea Lind|2 June 1985|1|24 December 2025",
            "Zoë Ñuñez||2|2 April 2026",
        }));
    QVERIFY(!people.person(0));
    QCOMPARE(people.person(2)->name, QStringLiteral("Ann Lee"));
    QCOMPARE(people.person(2)->dayText(), QStringLiteral("5"));
    QCOMPARE(people.person(2)->monthText(), QStringLiteral("March"));
    QCOMPARE(people.person(2)->yearText(), QStringLiteral("1980"));
    QVERIFY(people.person(6)->day.isNull());
    QCOMPARE(people.rowOf(*people.person(4)), std::optional<int>(4));
    QCOMPARE(
        people.rowOf(JournalPerson{QStringLiteral("Cy Moor"), 1, QStringLiteral("May"), 1990}), std::nullopt);
}

void TestJournalPatterns::aPersonsReadings()
{
    {
        Peek peek(journalFile());
        QVERIFY(insertReadings(peek,
            {
                {1, "2026-01-05T10:00:00Z", "Ann Lee", 5, "March", 1980, {}, false, "calm"},
                {2, "2026-03-01T10:00:00Z", "Ann Lee", 5, "March", 1980, {}, false, "storm"},
                {3, "2026-02-01T10:00:00Z", "ann lee", 5, "March", 1980, {}, false, "calm"},
                {4, "2026-02-10T10:00:00Z", "Ann Lee", 6, "March", 1980, {}, false, "calm"},
                {5, "2026-04-01T10:00:00Z", "Zoë Ñuñez", {}, {}, {}, {}, false, "calm"},
                {6, "2026-04-02T10:00:00Z", "Zoë Ñuñez", {}, {}, {}, {}, false, "storm"},
            }));
    }
    JournalListModel list(*m_store);
    QVERIFY(list.setPerson(annLee));
    // Theirs alone, newest first.
    QCOMPARE(listedIds(list), (QList<qint64>{2, 1}));
    QCOMPARE(list.rowOf(1).value(), std::optional<int>(1));
    QCOMPARE(list.rowOf(3).value(), std::nullopt);
    // The search looks among them.
    QVERIFY(list.setSearch(QStringLiteral("calm")));
    QCOMPARE(listedIds(list), QList<qint64>{1});
    // A person without a birth date is found by its lack.
    QVERIFY(list.setPerson(JournalPerson{QStringLiteral("Zoë Ñuñez"), {}, {}, {}}));
    QCOMPARE(listedIds(list), QList<qint64>{5});
    // Everyone again.
    QVERIFY(list.setSearch({}));
    QVERIFY(list.setPerson(std::nullopt));
    QCOMPARE(listedIds(list), (QList<qint64>{6, 5, 2, 4, 3, 1}));
}

void TestJournalPatterns::peopleReadAsTheViewScrolls()
{
    {
        Peek peek(journalFile());
        QVERIFY(fillJournal(peek, 1200, 600));
    }
    JournalPeopleModel people(*m_store);
    QVERIFY(people.refresh());
    // Everyone and the first batch; the rest as a view scrolls.
    QCOMPARE(people.rowCount(), 1 + JournalPeopleModel::batchSize);
    QVERIFY(people.canFetchMore({}));
    // "Reader 99" comes before "Reader 990" and after "Reader 98": the list is by name.
    const JournalPerson far{
        QStringLiteral("Reader 99"), 1 + 99 % 28, QStringLiteral("March"), 1950 + 99 % 50};
    const std::optional<int> row = people.rowOf(far);
    QVERIFY(row);
    QVERIFY(*row > JournalPeopleModel::batchSize);
    QCOMPARE(people.index(*row, JournalPeopleModel::NameColumn).data().toString(), far.name);
    QCOMPARE(people.index(*row, JournalPeopleModel::ReadingsColumn).data().toString(), QStringLiteral("2"));
    while (people.canFetchMore({}))
        people.fetchMore({});
    QCOMPARE(people.rowCount(), 1 + 600);
    QCOMPARE(people.index(0, JournalPeopleModel::ReadingsColumn).data().toString(), QLocale().toString(1200));
}

void TestJournalPatterns::patterns_data()
{
    QTest::addColumn<std::optional<JournalPerson>>("person");
    QTest::addColumn<PatternPeriod>("period");
    QTest::addColumn<bool>("handOnly");
    QTest::addColumn<int>("readings");
    QTest::addColumn<QStringList>("mostFrequent");
    QTest::addColumn<QList<int>>("suits"); // Major Arcana, Wands, Cups, Swords, Pentacles
    QTest::addColumn<QList<int>>("kinds"); // Major Arcana, court, number

    const std::optional<JournalPerson> everyone;
    QTest::newRow("everyone, all time")
        << everyone << PatternPeriod::AllTime << false << 4
        << QStringList{"0:4", "22:4", "1:3", "36:2", "2:1", "3:1", "4:1", "5:1", "6:1", "23:1"}
        << QList<int>{12, 11, 6, 2, 5} << QList<int>{12, 11, 13};
    QTest::newRow("everyone, last 12 months")
        << everyone << PatternPeriod::Last12Months << false << 3
        << QStringList{"0:3", "22:3", "1:2", "36:2", "2:1", "3:1", "23:1", "24:1", "25:1", "32:1"}
        << QList<int>{7, 9, 4, 2, 5} << QList<int>{7, 9, 11};
    QTest::newRow("everyone, last 3 months")
        << everyone << PatternPeriod::Last3Months << false << 2
        << QStringList{"0:2", "22:2", "1:1", "2:1", "23:1", "24:1", "32:1", "33:1", "35:1", "36:1"}
        << QList<int>{4, 7, 2, 2, 3} << QList<int>{4, 7, 7};
    // Fewer than ten cards came up: only those are shown.
    QTest::newRow("everyone, last 30 days")
        << everyone << PatternPeriod::Last30Days << false << 1
        << QStringList{"0:1", "1:1", "22:1", "23:1", "32:1", "33:1", "36:1", "50:1", "77:1"}
        << QList<int>{2, 4, 1, 1, 1} << QList<int>{2, 3, 4};
    QTest::newRow("everyone, by hand, all time")
        << everyone << PatternPeriod::AllTime << true << 2
        << QStringList{"0:2", "22:2", "1:1", "2:1", "4:1", "5:1", "6:1", "24:1", "26:1", "35:1"}
        << QList<int>{7, 5, 3, 1, 2} << QList<int>{7, 6, 5};
    QTest::newRow("a person, all time")
        << std::optional(beaLind) << PatternPeriod::AllTime << false << 2
        << QStringList{"0:2", "1:2", "22:2", "3:1", "4:1", "5:1", "6:1", "25:1", "26:1", "36:1"}
        << QList<int>{8, 4, 4, 0, 2} << QList<int>{8, 4, 6};
    QTest::newRow("a person, by hand, last 3 months")
        << std::optional(annLee) << PatternPeriod::Last3Months << true << 1
        << QStringList{"0:1", "2:1", "22:1", "24:1", "35:1", "46:1", "60:1", "64:1", "76:1"}
        << QList<int>{2, 3, 1, 1, 2} << QList<int>{2, 4, 3};
    QTest::newRow("a person, nothing in the period")
        << std::optional(beaLind) << PatternPeriod::Last30Days << false << 0 << QStringList{}
        << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 0, 0};
}

void TestJournalPatterns::patterns()
{
    QFETCH(std::optional<JournalPerson>, person);
    QFETCH(PatternPeriod, period);
    QFETCH(bool, handOnly);
    QFETCH(int, readings);
    QFETCH(QStringList, mostFrequent);
    QFETCH(QList<int>, suits);
    QFETCH(QList<int>, kinds);
    {
        Peek peek(journalFile());
        QVERIFY(insertReadings(peek, fourReadings()));
    }
    const JournalPatterns found = patternsOf({person, period, handOnly});
    QCOMPARE(found.readings, readings);
    QCOMPARE(found.cards, 9 * readings);
    QCOMPARE(countsOf(found.mostFrequent), mostFrequent);
    QCOMPARE(listOf(found.suits), suits);
    QCOMPARE(listOf(found.kinds), kinds);
}

void TestJournalPatterns::monthsOfThePeriod()
{
    {
        Peek peek(journalFile());
        QVERIFY(insertReadings(peek, fourReadings()));
    }
    // All time: from the first reading's month to now's, the months without readings too.
    const JournalPatterns all = patternsOf({});
    QCOMPARE(all.months.size(), 31);
    QCOMPARE(all.months.constFirst().month, QDate(2024, 6, 1));
    QCOMPARE(all.months.constLast().month, QDate(2026, 12, 1));
    QList<int> counted;
    for (const MonthCount& month : all.months) {
        if (month.readings)
            counted.append(month.month.year() * 100 + month.month.month());
    }
    QCOMPARE(counted, (QList<int>{202406, 202602, 202610, 202612}));
    // A period: from the month it starts in, 13 November 2026 for the last 30 days.
    const JournalPatterns lastDays = patternsOf({std::nullopt, PatternPeriod::Last30Days, false});
    QCOMPARE(lastDays.months.size(), 2);
    QCOMPARE(lastDays.months.at(0).month, QDate(2026, 11, 1));
    QCOMPARE(lastDays.months.at(0).readings, 0);
    QCOMPARE(lastDays.months.at(1).readings, 1);
    // No readings at all: every month of the period, each with none.
    const JournalPatterns nobody = patternsOf({beaLind, PatternPeriod::Last3Months, false});
    QCOMPARE(nobody.readings, 0);
    QCOMPARE(nobody.months.size(), 4);
    QCOMPARE(nobody.months.constFirst().month, QDate(2026, 9, 1));
}

void TestJournalPatterns::monthsInLocalTime()
{
    // Kept at 23:30 UTC on 31 January, which is already February in Berlin: the month the list
    // shows it in.
    const QByteArray zoneBefore = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    const auto restore = qScopeGuard([&zoneBefore] {
        if (zoneBefore.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zoneBefore);
        ::tzset();
    });
    {
        Peek peek(journalFile());
        QVERIFY(
            insertReadings(peek, {{1, "2026-01-31T23:30:00Z", "Ann Lee", 5, "March", 1980, {}, false, {}}}));
    }
    const JournalPatterns found = patternsOf({});
    QCOMPARE(found.months.constFirst().month, QDate(2026, 2, 1));
    QCOMPARE(found.months.constFirst().readings, 1);
}

void TestJournalPatterns::cardsTheJournalCannotShowAreNotCounted()
{
    {
        Peek peek(journalFile());
        QVERIFY(insertReadings(peek, fourReadings()));
        // Edited by another program: one card outside the deck and one that is no whole number
        // (both show as unknown), and a reading deleted with its foreign keys off, which leaves
        // its nine cards without a reading.
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 99 WHERE reading_id = 1 AND position = 9")));
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 3.7 WHERE reading_id = 1 AND position = 8")));
        QVERIFY(peek.exec(QStringLiteral("DELETE FROM readings WHERE id = 4")));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM spread_cards")), QStringLiteral("36"));
    }
    const JournalPatterns found = patternsOf({});
    QCOMPARE(found.readings, 3);
    QCOMPARE(found.cards, 25);
    QCOMPARE(countsOf(found.mostFrequent).mid(0, 3), (QStringList{"0:3", "22:3", "1:2"}));
    // Reading 1 lost a Sword (50) and a Pentacle (77) to the edits.
    QCOMPARE(listOf(found.suits), (QList<int>{7, 9, 4, 1, 4}));
}

void TestJournalPatterns::plansAtAHundredThousandReadings()
{
    Peek peek(journalFile());
    QVERIFY(fillJournal(peek, 100000, 3000));
    const int version = m_store->schemaVersion();
    const auto noSort = [](const QStringList& plan) { return !anyStep(plan, QStringLiteral("TEMP B-TREE")); };

    // The people in the list's order straight from their index.
    QStringList plan = planOf(peek, journalSql::listPeople());
    QVERIFY2(plan == QStringList{"SCAN readings USING COVERING INDEX readings_by_person"},
        qPrintable(plan.join(u'\n')));

    // A person's readings, newest first, along the same index; everyone's along readings_by_kept_at.
    const auto aPerson = [](QSqlQuery& query) { journalSql::bindPerson(query, annLee); };
    plan = planOf(peek, journalSql::listReadings(0, version, true), aPerson);
    QVERIFY2(anyStep(plan,
                 QStringLiteral("SEARCH r USING INDEX readings_by_person (name=? AND name=? AND year=? AND "
                                "month=? AND day=?)"))
            && noSort(plan),
        qPrintable(plan.join(u'\n')));
    plan = planOf(peek, journalSql::listRow(1, version, true), [](QSqlQuery& query) {
        journalSql::bindPerson(query, annLee);
        journalSql::bindWords(query, {QStringLiteral("calm")}, journalSchemaVersion);
        query.bindValue(QStringLiteral(":id"), 7);
    });
    QVERIFY2(anyStep(plan, QStringLiteral("readings_by_person")) && !anyStep(plan, QStringLiteral("SCAN r")),
        qPrintable(plan.join(u'\n')));
    plan = planOf(peek, journalSql::listReadings(0, version, false));
    QVERIFY2(anyStep(plan, QStringLiteral("SCAN r USING INDEX readings_by_kept_at")) && noSort(plan),
        qPrintable(plan.join(u'\n')));

    // Every card counted along spread_cards_by_card without a sort: only the 78 counts are
    // summed by suit and by kind, which takes one sort each.
    journalSql::PatternScope everyone;
    everyone.version = version;
    plan = planOf(peek, journalSql::cardCounts(everyone, true));
    QVERIFY2(anyStep(plan, QStringLiteral("SEARCH spread_cards USING COVERING INDEX spread_cards_by_card"))
            && plan.count(QStringLiteral("USE TEMP B-TREE FOR GROUP BY")) == 2,
        qPrintable(plan.join(u'\n')));
    // A period's and a person's readings found along their index, their cards by their reading.
    for (const bool byPerson : {false, true}) {
        journalSql::PatternScope some = everyone;
        some.byPerson = byPerson;
        some.sincePeriod = !byPerson;
        plan = planOf(peek, journalSql::cardCounts(some, false), [byPerson](QSqlQuery& query) {
            if (byPerson)
                journalSql::bindPerson(query, annLee);
            else
                query.bindValue(QStringLiteral(":since"), QStringLiteral("2020-01-01T00:00:00Z"));
        });
        QVERIFY2(
            anyStep(plan,
                byPerson ? QStringLiteral("SEARCH r USING COVERING INDEX readings_by_person")
                         : QStringLiteral("SEARCH r USING COVERING INDEX readings_by_kept_at (kept_at>?)"))
                && anyStep(plan,
                    QStringLiteral("SEARCH s USING INDEX sqlite_autoindex_spread_cards_1 (reading_id=?)")),
            qPrintable(plan.join(u'\n')));
    }
    // The cards that have a reading counted from the readings, in the order of the cards' key.
    plan = planOf(peek, journalSql::cardsWithoutReading());
    QVERIFY2(
        anyStep(plan,
            QStringLiteral("SEARCH s USING COVERING INDEX sqlite_autoindex_spread_cards_1 (reading_id=?)")),
        qPrintable(plan.join(u'\n')));

    // The export reads the readings, and their cards, in the order it writes them, without a sort.
    plan = planOf(peek, journalSql::exportReadings(version));
    QVERIFY2(plan == QStringList{"SCAN r USING INDEX readings_by_kept_at"}, qPrintable(plan.join(u'\n')));
    plan = planOf(peek, journalSql::exportCards());
    QVERIFY2(anyStep(plan, QStringLiteral("SCAN r USING COVERING INDEX readings_by_kept_at"))
            && anyStep(
                plan, QStringLiteral("SEARCH s USING INDEX sqlite_autoindex_spread_cards_1 (reading_id=?)"))
            && noSort(plan),
        qPrintable(plan.join(u'\n')));
}

VELMORA_CORE_TEST_MAIN(TestJournalPatterns)
#include "test_journal_patterns.moc"
