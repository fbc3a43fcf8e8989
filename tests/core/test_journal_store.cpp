#include "TestMain.h"
#include "journal/JournalListModel.h"
#include "journal/JournalStore.h"
#include "reading/CurrentReading.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <memory>

using namespace velmora;

namespace {

const QList<qint16> someCards{3, 14, 25, 36, 47, 58, 69, 0, 77};

CurrentReading details(const QString& name, const QString& day = QStringLiteral("5"),
    const QString& month = QStringLiteral("March"), const QString& year = QStringLiteral("1980"))
{
    return makeReading(name, day, month, year);
}

// A connection of the test's own beside the store's, as another program reading the journal has.
class Peek
{
public:
    explicit Peek(const QString& fileName)
        : m_name(QStringLiteral("peek-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileName);
        db.open();
    }
    ~Peek()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Every row of a statement, each row's values joined by "|".
    QStringList rows(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(sql))
            return {QStringLiteral("error: ") + query.lastError().text()};
        QStringList all;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            all.append(values.join(u'|'));
        }
        return all;
    }
    bool exec(const QString& sql) const { return QSqlQuery(QSqlDatabase::database(m_name, false)).exec(sql); }

private:
    QString m_name;
    static inline int s_count = 0;
};

QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The journal's store on a file of its own in a temporary folder: keeping, listing, searching,
// notes and deletion, the schema other programs rely on, the way from an empty file to the
// current tables, damaged and unwritable files, and a process killed in the middle of a keep.
class TestJournalStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noFileUntilTheFirstKeep();
    void keepAndReadBack();
    void listNewestFirst();
    void search_data();
    void search();
    void editNote();
    void deleteTakesItsCards();
    void holdsTheSameReadingOnly();
    void schemaAsDocumented();
    void migratesFromVersionZero_data();
    void migratesFromVersionZero();
    void laterVersionIsLeftAlone();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void secondDamageInTheSameSecond();
    void unwritableFolder();
    void cardsOutsideTheDeckAreUnknown();
    void killedInTheMiddleOfAKeep();

private:
    QString journalFile() const { return m_folder->filePath(QStringLiteral("Velmora/journal.sqlite")); }
    std::unique_ptr<JournalStore> newStore()
    {
        return std::make_unique<JournalStore>(journalFile(), m_clock);
    }
    qint64 keep(JournalStore& store, const QString& name, const QString& note = {},
        const QList<qint16>& cards = someCards)
    {
        qint64 id = 0;
        const JournalResult result = store.keep(details(name), cards, note, &id);
        if (!result.ok)
            qWarning("keep failed: %s", qPrintable(result.reason));
        return id;
    }
    // Writes a valid journal with two readings, closed, for a test to spoil.
    void writeJournal();

    std::unique_ptr<QTemporaryDir> m_folder;
    FakeClock m_clock;
};

void TestJournalStore::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
}

void TestJournalStore::cleanup()
{
    m_folder.reset();
}

void TestJournalStore::writeJournal()
{
    auto store = newStore();
    QCOMPARE(store->open(JournalStore::OpenMode::CreateIfMissing).outcome, JournalOpening::Outcome::Opened);
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    QVERIFY(keep(*store, QStringLiteral("Bea Lind")));
}

void TestJournalStore::noFileUntilTheFirstKeep()
{
    auto store = newStore();
    QCOMPARE(
        store->open(JournalStore::OpenMode::ExistingOnly).outcome, JournalOpening::Outcome::NotCreatedYet);
    QVERIFY(!store->isOpen());
    QVERIFY(!QFileInfo::exists(journalFile()));
    QVERIFY(!QFileInfo::exists(QFileInfo(journalFile()).absolutePath()));
    // A list over a journal that is not there is empty.
    JournalListModel list(*store);
    list.refresh();
    QCOMPARE(list.rowCount(), 0);

    QCOMPARE(store->open(JournalStore::OpenMode::CreateIfMissing).outcome, JournalOpening::Outcome::Opened);
    QVERIFY(QFileInfo::exists(journalFile()));
}

void TestJournalStore::keepAndReadBack()
{
    qint64 id = 0;
    {
        auto store = newStore();
        store->open(JournalStore::OpenMode::CreateIfMissing);
        id = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("First line\nsecond line"));
        QVERIFY(id > 0);
    }
    // Read back by a store opened afresh, as the next run of the program does.
    auto store = newStore();
    QCOMPARE(store->open(JournalStore::OpenMode::ExistingOnly).outcome, JournalOpening::Outcome::Opened);
    const std::optional<KeptReading> kept = store->reading(id);
    QVERIFY(kept);
    QCOMPARE(kept->name, QStringLiteral("Ann Lee"));
    QCOMPARE(kept->day, QStringLiteral("5"));
    QCOMPARE(kept->month, QStringLiteral("March"));
    QCOMPARE(kept->year, QStringLiteral("1980"));
    QCOMPARE(kept->lifePath, qint16(8));
    QCOMPARE(kept->destiny, qint16(6));
    QCOMPARE(kept->note, QStringLiteral("First line\nsecond line"));
    QCOMPARE(kept->cards, someCards);
    QCOMPARE(kept->keptAt, m_clock.now().toUTC());
    QVERIFY(!store->reading(id + 1));

    // Stored as the README promises: the time in ISO 8601 UTC, numbers as integers, positions 1-9.
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT kept_at, typeof(day), typeof(year) FROM readings")),
        QStringList{m_clock.now().toUTC().toString(Qt::ISODate) + QStringLiteral("|integer|integer")});
    QVERIFY(m_clock.now().toUTC().toString(Qt::ISODate).endsWith(u'Z'));
    QCOMPARE(peek.rows(QStringLiteral("SELECT group_concat(position || ':' || card) FROM (SELECT * FROM "
                                      "spread_cards ORDER BY position)")),
        QStringList{QStringLiteral("1:3,2:14,3:25,4:36,5:47,6:58,7:69,8:0,9:77")});
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA journal_mode")), QStringList{QStringLiteral("wal")});
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{QStringLiteral("1")});
}

void TestJournalStore::listNewestFirst()
{
    auto store = newStore();
    store->open(JournalStore::OpenMode::CreateIfMissing);
    keep(*store, QStringLiteral("Ann Lee"));
    m_clock.setNow(m_clock.now().addDays(2));
    const qint64 newest = keep(*store, QStringLiteral("Bea Lind"), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Kept within the same second: the later keep still comes first.
    m_clock.setNow(m_clock.now().addDays(-1));
    keep(*store, QStringLiteral("Cy Moor"));
    keep(*store, QStringLiteral("Dee Nash"));

    JournalListModel list(*store);
    list.refresh();
    QCOMPARE(list.rowCount(), 4);
    QCOMPARE(list.columnCount(), 5);
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(list.index(row, JournalListModel::NameColumn).data().toString());
    QCOMPARE(names, (QStringList{"Bea Lind", "Dee Nash", "Cy Moor", "Ann Lee"}));
    QCOMPARE(list.readingId(0), newest);
    QCOMPARE(list.rowOf(newest), 0);
    // What the list shows: the local time kept, the birth date as the program writes it, the numbers.
    QCOMPARE(list.index(0, JournalListModel::KeptAtColumn).data().toString(),
        keptAtText(m_clock.now().addDays(1).toUTC()));
    QCOMPARE(
        list.index(0, JournalListModel::BirthDateColumn).data().toString(), QStringLiteral("5 March 1980"));
    QCOMPARE(list.index(0, JournalListModel::LifePathColumn).data().toInt(), 8);
    QCOMPARE(list.index(0, JournalListModel::DestinyColumn).data().toInt(), 11);
    QCOMPARE(list.headerData(JournalListModel::LifePathColumn, Qt::Horizontal).toString(),
        QStringLiteral("Life Path"));
}

void TestJournalStore::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // Kept, oldest first: Ann Lee "calm week", Bea Lind "the tower again", Cy 100% "under_score",
    // O'Hara "quote's".
    QTest::newRow("nothing typed: all") << "" << QStringList{"O'Hara", "Cy 100%", "Bea Lind", "Ann Lee"};
    QTest::newRow("part of a name") << "lin" << QStringList{"Bea Lind"};
    QTest::newRow("any case") << "ANN" << QStringList{"Ann Lee"};
    QTest::newRow("in a note") << "tower" << QStringList{"Bea Lind"};
    QTest::newRow("in a name or a note") << "e" << QStringList{"O'Hara", "Cy 100%", "Bea Lind", "Ann Lee"};
    QTest::newRow("percent sign as itself") << "0%" << QStringList{"Cy 100%"};
    QTest::newRow("underscore as itself") << "r_s" << QStringList{"Cy 100%"};
    QTest::newRow("a quote") << "'" << QStringList{"O'Hara"};
    QTest::newRow("SQL typed in") << "' OR 1=1 --" << QStringList{};
    QTest::newRow("no match") << "zebra" << QStringList{};
}

void TestJournalStore::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    auto store = newStore();
    store->open(JournalStore::OpenMode::CreateIfMissing);
    keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("calm week"));
    keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("the tower again"));
    keep(*store, QStringLiteral("Cy 100%"), QStringLiteral("under_score"));
    keep(*store, QStringLiteral("O'Hara"), QStringLiteral("quote's"));

    JournalListModel list(*store);
    list.setSearch(text);
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(list.index(row, JournalListModel::NameColumn).data().toString());
    QCOMPARE(names, found);
    QCOMPARE(store->count(), 4);
}

void TestJournalStore::editNote()
{
    auto store = newStore();
    store->open(JournalStore::OpenMode::CreateIfMissing);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("first thoughts"));
    const qint64 bea = keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("hers"));
    QVERIFY(store->setNote(ann, QStringLiteral("second thoughts")).ok);
    store.reset();

    store = newStore();
    store->open(JournalStore::OpenMode::ExistingOnly);
    QCOMPARE(store->reading(ann)->note, QStringLiteral("second thoughts"));
    QCOMPARE(store->reading(bea)->note, QStringLiteral("hers"));
    QCOMPARE(store->reading(ann)->cards, someCards);
    // The search finds the new note, not the old one.
    JournalListModel list(*store);
    list.setSearch(QStringLiteral("second"));
    QCOMPARE(list.rowCount(), 1);
    list.setSearch(QStringLiteral("first"));
    QCOMPARE(list.rowCount(), 0);

    const JournalResult gone = store->setNote(bea + 100, QStringLiteral("lost"));
    QVERIFY(!gone.ok);
    QVERIFY(!gone.reason.isEmpty());
}

void TestJournalStore::deleteTakesItsCards()
{
    auto store = newStore();
    store->open(JournalStore::OpenMode::CreateIfMissing);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"));
    const qint64 bea = keep(*store, QStringLiteral("Bea Lind"));
    QVERIFY(store->remove(ann).ok);
    QVERIFY(!store->reading(ann));
    QCOMPARE(store->reading(bea)->cards, someCards);
    QCOMPARE(store->count(), 1);
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT DISTINCT reading_id FROM spread_cards")),
        QStringList{QString::number(bea)});
}

void TestJournalStore::holdsTheSameReadingOnly()
{
    auto store = newStore();
    QVERIFY(!store->holds(details(QStringLiteral("Ann Lee")), someCards));
    store->open(JournalStore::OpenMode::CreateIfMissing);
    keep(*store, QStringLiteral("Ann Lee"));
    QVERIFY(store->holds(details(QStringLiteral("Ann Lee")), someCards));
    QList<qint16> otherCards = someCards;
    otherCards.swapItemsAt(0, 1);
    QVERIFY(!store->holds(details(QStringLiteral("Ann Lee")), otherCards));
    QVERIFY(!store->holds(details(QStringLiteral("Ann Leigh")), someCards));
    QVERIFY(!store->holds(details(QStringLiteral("Ann Lee"), QStringLiteral("6")), someCards));
}

void TestJournalStore::schemaAsDocumented()
{
    writeJournal();
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY name")),
        (QStringList{"table|readings", "table|spread_cards", "index|sqlite_autoindex_spread_cards_1"}));
    // name, declared type, NOT NULL, default, place in the primary key
    QCOMPARE(peek.rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                      "pragma_table_info('readings')")),
        (QStringList{"id|INTEGER|0|NULL|1", "kept_at|TEXT|1|NULL|0", "name|TEXT|1|NULL|0",
            "day|INTEGER|0|NULL|0", "month|TEXT|0|NULL|0", "year|INTEGER|0|NULL|0",
            "life_path|INTEGER|0|NULL|0", "destiny|INTEGER|0|NULL|0", "note|TEXT|1|''|0"}));
    QCOMPARE(peek.rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                      "pragma_table_info('spread_cards')")),
        (QStringList{"reading_id|INTEGER|1|NULL|1", "position|INTEGER|1|NULL|2", "card|INTEGER|1|NULL|0"}));
    QCOMPARE(peek.rows(QStringLiteral("SELECT \"table\", \"from\", \"to\", on_delete FROM "
                                      "pragma_foreign_key_list('spread_cards')")),
        QStringList{"readings|reading_id|id|CASCADE"});
}

void TestJournalStore::migratesFromVersionZero_data()
{
    QTest::addColumn<bool>("emptyDatabase");
    QTest::newRow("an empty file") << false;
    QTest::newRow("a database without tables") << true;
}

void TestJournalStore::migratesFromVersionZero()
{
    QFETCH(bool, emptyDatabase);
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    if (emptyDatabase) {
        // A table made and dropped leaves a real database file of version 0 without tables.
        Peek peek(journalFile());
        QVERIFY(peek.exec(QStringLiteral("CREATE TABLE scratch (x)")));
        QVERIFY(peek.exec(QStringLiteral("DROP TABLE scratch")));
        QCOMPARE(peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{"0"});
    } else {
        QFile file(journalFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(QFileInfo(journalFile()).size() > 0, emptyDatabase);

    auto store = newStore();
    const JournalOpening opening = store->open(JournalStore::OpenMode::ExistingOnly);
    QCOMPARE(opening.outcome, JournalOpening::Outcome::Opened);
    QVERIFY(opening.setAsideAs.isEmpty());
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
        (QStringList{"readings", "spread_cards"}));
}

void TestJournalStore::laterVersionIsLeftAlone()
{
    writeJournal();
    {
        Peek peek(journalFile());
        QVERIFY(peek.exec(QStringLiteral("PRAGMA user_version = 2")));
    }
    const QByteArray before = contents(journalFile());
    auto store = newStore();
    const JournalOpening opening = store->open(JournalStore::OpenMode::CreateIfMissing);
    QCOMPARE(opening.outcome, JournalOpening::Outcome::Failed);
    QVERIFY2(opening.reason.contains(QStringLiteral("later version")), qPrintable(opening.reason));
    QVERIFY(opening.setAsideAs.isEmpty());
    QVERIFY(!store->isOpen());
    QVERIFY(!store->keep(details(QStringLiteral("Ann Lee")), someCards, {}).ok);
    QCOMPARE(contents(journalFile()), before);
    QCOMPARE(
        QDir(QFileInfo(journalFile()).absolutePath()).entryList(QDir::Files), QStringList{"journal.sqlite"});
}

void TestJournalStore::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("spoil");
    QTest::newRow("no database") << QByteArray("text");
    QTest::newRow("a page overwritten") << QByteArray("page");
    QTest::newRow("cut short") << QByteArray("cut");
}

void TestJournalStore::damagedFileIsSetAside()
{
    QFETCH(QByteArray, spoil);
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    QByteArray bytes;
    if (spoil == "text") {
        bytes = QByteArray("Dear diary,\n").repeated(500);
    } else {
        // Enough readings for several pages; closing the store folds the log into the file.
        auto store = newStore();
        store->open(JournalStore::OpenMode::CreateIfMissing);
        for (int n = 0; n < 60; ++n)
            keep(*store, QStringLiteral("Reader %1").arg(n),
                QStringLiteral("A note of some length. ").repeated(20));
        store.reset();
        bytes = contents(journalFile());
        QVERIFY(bytes.size() > 8 * 4096);
        if (spoil == "page")
            bytes.replace(3 * 4096, 4096, QByteArray(4096, '\x5a'));
        else
            bytes.truncate(bytes.size() / 2);
    }
    {
        QFile file(journalFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    auto store = newStore();
    const JournalOpening opening = store->open(JournalStore::OpenMode::ExistingOnly);
    QCOMPARE(opening.outcome, JournalOpening::Outcome::Opened);
    const QString expected = journalFile() + QStringLiteral(".damaged-")
        + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QCOMPARE(opening.setAsideAs, expected);
    // The damaged file is kept as it was, for whoever wants to rescue it; the new journal is empty
    // and takes readings.
    QCOMPARE(contents(expected), bytes);
    QCOMPARE(store->count(), 0);
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    QCOMPARE(store->count(), 1);
}

void TestJournalStore::secondDamageInTheSameSecond()
{
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    QStringList setAside;
    for (int round = 0; round < 2; ++round) {
        {
            QFile file(journalFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a database, round ") + QByteArray::number(round));
        }
        auto store = newStore();
        const JournalOpening opening = store->open(JournalStore::OpenMode::ExistingOnly);
        QCOMPARE(opening.outcome, JournalOpening::Outcome::Opened);
        setAside.append(opening.setAsideAs);
    }
    QCOMPARE(setAside.at(1), setAside.at(0) + QStringLiteral("-2"));
    QCOMPARE(contents(setAside.at(0)), QByteArray("not a database, round 0"));
    QCOMPARE(contents(setAside.at(1)), QByteArray("not a database, round 1"));
}

void TestJournalStore::unwritableFolder()
{
    // A file where the journal's folder should be: no folder can be made, not even by root.
    QFile blocker(m_folder->filePath(QStringLiteral("Velmora")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto store = newStore();
    const JournalOpening opening = store->open(JournalStore::OpenMode::CreateIfMissing);
    QCOMPARE(opening.outcome, JournalOpening::Outcome::Failed);
    QVERIFY2(opening.reason.contains(QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("Velmora")))),
        qPrintable(opening.reason));
    QVERIFY(opening.setAsideAs.isEmpty());
    const JournalResult kept = store->keep(details(QStringLiteral("Ann Lee")), someCards, {});
    QVERIFY(!kept.ok);
    QVERIFY(!kept.reason.isEmpty());
}

void TestJournalStore::cardsOutsideTheDeckAreUnknown()
{
    writeJournal();
    {
        // Edited by hand: cards outside the deck, one wide enough to wrap into it as a 16-bit
        // number, text for a number, and a position missing.
        Peek peek(journalFile());
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 78 WHERE reading_id = 1 AND position = 1")));
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = -3 WHERE reading_id = 1 AND position = 2")));
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 65539 WHERE reading_id = 1 AND position = 3")));
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 'seven' WHERE reading_id = 1 AND position = 4")));
        QVERIFY(peek.exec(QStringLiteral("DELETE FROM spread_cards WHERE reading_id = 1 AND position = 5")));
        QVERIFY(peek.exec(QStringLiteral("INSERT INTO spread_cards VALUES (1, 10, 4)")));
    }
    auto store = newStore();
    QCOMPARE(store->open(JournalStore::OpenMode::ExistingOnly).outcome, JournalOpening::Outcome::Opened);
    const qint16 unknown = KeptReading::unknownCard;
    QCOMPARE(store->reading(1)->cards,
        (QList<qint16>{unknown, unknown, unknown, unknown, unknown, 58, 69, 0, 77}));
    QCOMPARE(store->reading(2)->cards, someCards);
}

void TestJournalStore::killedInTheMiddleOfAKeep()
{
    writeJournal();
    // Five kills at whatever moment the keeper has reached, each after some readings were kept. A
    // keep that wrote its reading and its cards in two transactions fails here most runs.
    int next = 1;
    QList<int> surelyKept;
    for (int round = 0; round < 5; ++round) {
        QProcess keeper;
        keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keeper.start(QStringLiteral(VELMORA_JOURNAL_KEEPER), {journalFile(), QString::number(next)});
        QVERIFY2(keeper.waitForStarted(), qPrintable(keeper.errorString()));
        QByteArray said;
        const int wanted = 15 + 5 * round;
        while (said.count('\n') < wanted) {
            QVERIFY2(keeper.waitForReadyRead(20000), "the keeper stopped keeping");
            said += keeper.readAllStandardOutput();
        }
        keeper.kill(); // SIGKILL
        QVERIFY(keeper.waitForFinished());
        said += keeper.readAllStandardOutput();
        for (const QByteArray& line : said.split('\n')) {
            if (line.startsWith("kept "))
                surelyKept.append(line.mid(5).toInt());
        }
        next = surelyKept.last() + 2; // the one in flight may or may not have landed
    }

    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    // The two readings from before, and every reading the keeper reported, are there whole.
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM readings WHERE name IN ('Ann Lee', 'Bea Lind')")),
        QStringList{"2"});
    for (int n : std::as_const(surelyKept)) {
        QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM readings WHERE name = 'Keeper %1'").arg(n)),
            QStringList{"1"});
    }
    // No reading is there in part: each has its nine cards, and no card is without its reading.
    QCOMPARE(
        peek.rows(QStringLiteral("SELECT count(*) FROM readings WHERE (SELECT count(*) FROM spread_cards "
                                 "WHERE reading_id = readings.id) != 9")),
        QStringList{"0"});
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM spread_cards WHERE reading_id NOT IN (SELECT id "
                                      "FROM readings)")),
        QStringList{"0"});
    QVERIFY(
        peek.rows(QStringLiteral("SELECT count(*) FROM readings")).value(0).toInt() >= 2 + surelyKept.size());

    auto store = newStore();
    QCOMPARE(store->open(JournalStore::OpenMode::ExistingOnly).outcome, JournalOpening::Outcome::Opened);
    QVERIFY(keep(*store, QStringLiteral("After the kills")));
}

VELMORA_CORE_TEST_MAIN(TestJournalStore)
#include "test_journal_store.moc"
