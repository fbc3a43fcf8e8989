#include "TestMain.h"
#include "journal/JournalListModel.h"
#include "journal/JournalSchema.h"
#include "journal/JournalStore.h"
#include "reading/CurrentReading.h"
#include "support/DamagedJournal.h"
#include "support/FakeServices.h"
#include "support/JournalPeek.h"
#include "support/TestFiles.h"
#include "support/TmpfsDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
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

// The tables of version 1 as the README documents them, made by another program.
const QStringList versionOneTables{
    QStringLiteral(
        "CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT NOT NULL, name TEXT NOT NULL, day "
        "INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, note TEXT NOT NULL "
        "DEFAULT '')"),
    QStringLiteral("CREATE TABLE spread_cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE "
                   "CASCADE, position INTEGER NOT NULL, card INTEGER NOT NULL, PRIMARY KEY (reading_id, "
                   "position))"),
    QStringLiteral("PRAGMA user_version = 1"),
};

} // namespace

// The journal's store on a file of its own in a temporary folder: keeping, listing, searching,
// notes and deletion, the schema other programs rely on, the way from an empty file to the
// current tables, damaged, foreign, later and unwritable files, a full disk, the files' modes, and a
// process killed in the middle of a keep.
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
    void searchByWords_data();
    void searchByWords();
    void searchTextFollowsEveryChange();
    void editNote();
    void missingReadingAnswersAlike();
    void deleteTakesItsCards();
    void holdsTheSameReadingOnly();
    void schemaAsDocumented();
    void migratesFromVersionZero_data();
    void migratesFromVersionZero();
    void migratesFromVersionOne();
    void migratesFromEarlierVersions_data();
    void migratesFromEarlierVersions();
    void earlierVersionSearchedReadOnly_data();
    void earlierVersionSearchedReadOnly();
    void laterVersionIsLeftAlone();
    void foreignTablesAreLeftAlone_data();
    void foreignTablesAreLeftAlone();
    void failuresAreNotAbsences();
    void longNoteReadInPart();
    void keepsOnlyCardsOfTheDeck();
    void privateFolderAndFile();
    void fullDiskIsBrowsedReadOnly();
    void fullDiskKeepSaysSo();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void keepWaitsForTheCheck();
    void damageMetByALaterQuery();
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
        const QList<qint16>& cards = someCards, SpreadOrigin origin = SpreadOrigin::drawnByVelmora)
    {
        const Result<qint64> result = store.keep(details(name), cards, note, origin);
        if (!result)
            qWarning("keep failed: %s", qPrintable(result.reason()));
        return result ? *result : 0;
    }
    // The journal as an earlier version of Velmora left it (tests/data/make-old-journals.sh).
    bool copyEarlierJournal(int version) const
    {
        const QString source
            = QStringLiteral(VELMORA_TEST_DATA_DIR "/journal-version-%1.sqlite").arg(version);
        return QDir().mkpath(QFileInfo(journalFile()).absolutePath()) && QFile::copy(source, journalFile())
            && QFile::setPermissions(journalFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    static QStringList listedNames(JournalListModel& list)
    {
        QStringList names;
        for (int row = 0; row < list.rowCount(); ++row)
            names.append(list.index(row, JournalListModel::NameColumn).data().toString());
        return names;
    }
    // Writes a valid journal with two readings, closed, for a test to spoil.
    void writeJournal();
    // Writes a journal whose oldest reading has a note over several pages, closed, and damages the
    // page holding that note's middle; the file's bytes after the damage.
    QByteArray writeJournalWithADamagedNote();
    // What the store reports once its check in the background has answered.
    static std::optional<JournalDamage> reportOnceReplaced(JournalStore& store)
    {
        QSignalSpy replaced(&store, &JournalStore::replaced);
        if (!replaced.wait(10000))
            qWarning("the journal was not replaced");
        return store.takeDamageReport();
    }
    // The state an opening reached, or its reason as a failed test's message.
    static JournalOpening::State stateOf(const Result<JournalOpening>& opening)
    {
        if (!opening)
            qWarning("the journal did not open: %s", qPrintable(opening.reason()));
        return opening ? opening->state : JournalOpening::State(-1);
    }
    static std::optional<KeptReading> found(const Result<std::optional<KeptReading>>& reading)
    {
        if (!reading)
            qWarning("the reading cannot be read: %s", qPrintable(reading.reason()));
        return reading ? *reading : std::nullopt;
    }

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
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    QVERIFY(keep(*store, QStringLiteral("Bea Lind")));
}

QByteArray TestJournalStore::writeJournalWithADamagedNote()
{
    {
        auto store = newStore();
        if (!store->open(JournalStore::OpenMode::CreateIfMissing))
            return {};
        keep(*store, QStringLiteral("Ann Lee"), noteSpillingOver(QStringLiteral("MIDDLE-OF-THE-NOTE")));
        keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("short"));
    }
    return damagePageHolding(journalFile(), "MIDDLE-OF-THE-NOTE");
}

void TestJournalStore::noFileUntilTheFirstKeep()
{
    auto store = newStore();
    QCOMPARE(
        stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::NotCreatedYet);
    QVERIFY(!store->isOpen());
    QVERIFY(!QFileInfo::exists(journalFile()));
    QVERIFY(!QFileInfo::exists(QFileInfo(journalFile()).absolutePath()));
    // A list over a journal that is not there is empty.
    JournalListModel list(*store);
    QVERIFY(list.refresh());
    QCOMPARE(list.rowCount(), 0);

    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    QVERIFY(QFileInfo::exists(journalFile()));
}

void TestJournalStore::keepAndReadBack()
{
    qint64 id = 0;
    {
        auto store = newStore();
        QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
        id = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("First line\nsecond line"));
        QVERIFY(id > 0);
    }
    // Read back by a store opened afresh, as the next run of the program does.
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    const std::optional<KeptReading> kept = found(store->reading(id));
    QVERIFY(kept);
    QCOMPARE(kept->name, QStringLiteral("Ann Lee"));
    QCOMPARE(kept->day, QStringLiteral("5"));
    QCOMPARE(kept->month, QStringLiteral("March"));
    QCOMPARE(kept->year, QStringLiteral("1980"));
    QCOMPARE(kept->lifePath, qint16(8));
    QCOMPARE(kept->destiny, qint16(6));
    QCOMPARE(kept->note, QStringLiteral("First line\nsecond line"));
    QCOMPARE(kept->cards, someCards);
    QCOMPARE(kept->origin, SpreadOrigin::drawnByVelmora);
    QCOMPARE(kept->keptAt, m_clock.now().toUTC());
    // No such reading is an answer, not a failure.
    const Result<std::optional<KeptReading>> none = store->reading(id + 1);
    QVERIFY(none);
    QVERIFY(!none->has_value());

    // Cards the reader drew from a deck of their own and entered by hand read back so.
    const qint64 byHand
        = keep(*store, QStringLiteral("Bea"), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, SpreadOrigin::enteredByHand);
    QCOMPARE(found(store->reading(byHand))->origin, SpreadOrigin::enteredByHand);
    QCOMPARE(found(store->reading(id))->origin, SpreadOrigin::drawnByVelmora);

    // Stored as the README promises: the time in ISO 8601 UTC, numbers as integers, positions 1-9,
    // 1 for cards entered by hand.
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT name, cards_by_hand FROM readings ORDER BY id")),
        (QStringList{"Ann Lee|0", "Bea|1"}));
    QVERIFY(store->remove(byHand).ok());
    QCOMPARE(peek.rows(QStringLiteral("SELECT kept_at, typeof(day), typeof(year) FROM readings")),
        QStringList{m_clock.now().toUTC().toString(Qt::ISODate) + QStringLiteral("|integer|integer")});
    QVERIFY(m_clock.now().toUTC().toString(Qt::ISODate).endsWith(u'Z'));
    QCOMPARE(peek.rows(QStringLiteral("SELECT group_concat(position || ':' || card) FROM (SELECT * FROM "
                                      "spread_cards ORDER BY position)")),
        QStringList{QStringLiteral("1:3,2:14,3:25,4:36,5:47,6:58,7:69,8:0,9:77")});
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA journal_mode")), QStringList{QStringLiteral("wal")});
    QCOMPARE(
        peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{QString::number(journalSchemaVersion)});
}

void TestJournalStore::listNewestFirst()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    keep(*store, QStringLiteral("Ann Lee"));
    m_clock.setNow(m_clock.now().addDays(2));
    const qint64 newest = keep(
        *store, QStringLiteral("Bea Lind"), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, SpreadOrigin::enteredByHand);
    // Kept within the same second: the later keep still comes first.
    m_clock.setNow(m_clock.now().addDays(-1));
    keep(*store, QStringLiteral("Cy Moor"));
    keep(*store, QStringLiteral("Dee Nash"));

    JournalListModel list(*store);
    QVERIFY(list.refresh());
    QCOMPARE(list.rowCount(), 4);
    QCOMPARE(list.columnCount(), 6);
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(list.index(row, JournalListModel::NameColumn).data().toString());
    QCOMPARE(names, (QStringList{"Bea Lind", "Dee Nash", "Cy Moor", "Ann Lee"}));
    QCOMPARE(list.readingId(0), newest);
    QCOMPARE(list.rowOf(newest).value(), std::optional<int>(0));
    QCOMPARE(list.rowOf(1).value(), std::optional<int>(3));
    // What the list shows: the local time kept, the birth date as the program writes it, the numbers.
    QCOMPARE(list.index(0, JournalListModel::KeptAtColumn).data().toString(),
        keptAtText(m_clock.now().addDays(1).toUTC()));
    QCOMPARE(
        list.index(0, JournalListModel::BirthDateColumn).data().toString(), QStringLiteral("5 March 1980"));
    QCOMPARE(list.index(0, JournalListModel::LifePathColumn).data().toInt(), 8);
    QCOMPARE(list.index(0, JournalListModel::DestinyColumn).data().toInt(), 11);
    QCOMPARE(list.headerData(JournalListModel::LifePathColumn, Qt::Horizontal).toString(),
        QStringLiteral("Life Path"));
    // How the cards came, in words; the id the query holds beside it stays the reading's.
    QCOMPARE(list.index(0, JournalListModel::CardsColumn).data().toString(), QStringLiteral("by hand"));
    QCOMPARE(list.index(1, JournalListModel::CardsColumn).data().toString(), QStringLiteral("Velmora"));
    QCOMPARE(list.index(1, JournalListModel::CardsColumn).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Cards drawn by Velmora"));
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
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("calm week"));
    keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("the tower again"));
    keep(*store, QStringLiteral("Cy 100%"), QStringLiteral("under_score"));
    keep(*store, QStringLiteral("O'Hara"), QStringLiteral("quote's"));

    JournalListModel list(*store);
    QVERIFY(list.setSearch(text));
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(list.index(row, JournalListModel::NameColumn).data().toString());
    QCOMPARE(names, found);
    QCOMPARE(*store->count(), 4);
}

void TestJournalStore::searchByWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // Kept, oldest first: Jean-Luc Picard "Asked about the sea.", Maria Lopez "Née García; asked
    // about work.", Zoë Ñuñez "A calm year for Zoë.", Ann Lee "Sister of Maria".
    QTest::newRow("a hyphen typed as a space") << "jean luc" << QStringList{"Jean-Luc Picard"};
    QTest::newRow("the hyphen typed") << "Jean-Luc" << QStringList{"Jean-Luc Picard"};
    QTest::newRow("words in another order") << "lopez maria" << QStringList{"Maria Lopez"};
    QTest::newRow("without accents") << "zoe nunez" << QStringList{"Zoë Ñuñez"};
    QTest::newRow("with accents and capitals") << "ZOË ÑUÑEZ" << QStringList{"Zoë Ñuñez"};
    QTest::newRow("accents typed on a plain name") << "lópez" << QStringList{"Maria Lopez"};
    QTest::newRow("a word of the note without its accents") << "garcia nee" << QStringList{"Maria Lopez"};
    QTest::newRow("one word in the name, one in the note") << "picard sea" << QStringList{"Jean-Luc Picard"};
    QTest::newRow("one word in two readings") << "maria" << QStringList{"Ann Lee", "Maria Lopez"};
    QTest::newRow("every word, not any") << "maria sea" << QStringList{};
    QTest::newRow("extra blanks and tabs") << "  calm\t zoe  " << QStringList{"Zoë Ñuñez"};
    QTest::newRow("a dash between words") << "asked – work" << QStringList{"Maria Lopez"};
    QTest::newRow("blanks only: all")
        << "   " << QStringList{"Ann Lee", "Zoë Ñuñez", "Maria Lopez", "Jean-Luc Picard"};
    // The name ends and the note starts a line apart: no word spans the two.
    QTest::newRow("not across name and note") << "leesister" << QStringList{};
}

void TestJournalStore::searchByWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    keep(*store, QStringLiteral("Jean-Luc Picard"), QStringLiteral("Asked about the sea."));
    keep(*store, QStringLiteral("Maria Lopez"), QStringLiteral("Née García; asked about work."));
    keep(*store, QStringLiteral("Zoë Ñuñez"), QStringLiteral("A calm year for Zoë."));
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("Sister of Maria"));

    JournalListModel list(*store);
    QVERIFY(list.setSearch(text));
    QCOMPARE(listedNames(list), found);
    // The row the list gives a reading agrees with the list itself.
    QCOMPARE(list.rowOf(ann).value(),
        found.contains(QStringLiteral("Ann Lee")) ? std::optional<int>(0) : std::nullopt);
    if (!found.isEmpty())
        QCOMPARE(list.rowOf(list.readingId(found.size() - 1)).value(), std::optional<int>(found.size() - 1));
}

void TestJournalStore::searchTextFollowsEveryChange()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const qint64 zoe = keep(*store, QStringLiteral("Zoë Ñuñez"), QStringLiteral("Calm"));
    JournalListModel list(*store);
    const auto searched = [&list](const QString& text) {
        return list.setSearch(text) ? listedNames(list) : QStringList{QStringLiteral("<failed>")};
    };
    // A note changed in case only folds as before: its search text is kept all the same.
    QVERIFY(store->setNote(zoe, QStringLiteral("calm")));
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT search_text FROM readings")), QStringList{"zoe nunez\ncalm"});

    // Another program changes the note and keeps a reading of its own, neither with a search text.
    QVERIFY(peek.exec(QStringLiteral("UPDATE readings SET note = 'Stormy' WHERE id = %1").arg(zoe)));
    QVERIFY(peek.exec(QStringLiteral("INSERT INTO readings (kept_at, name, note) VALUES "
                                     "('2026-12-14T09:00:00Z', 'Jean-Luc Picard', 'By hand')")));
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM readings WHERE search_text IS NULL")),
        QStringList{"2"});
    // Found as typed until Velmora opens the journal for keeping again; the old note is gone.
    QCOMPARE(searched(QStringLiteral("stormy")), QStringList{"Zoë Ñuñez"});
    QCOMPARE(searched(QStringLiteral("calm")), QStringList{});
    QCOMPARE(searched(QStringLiteral("jean luc")), QStringList{"Jean-Luc Picard"});

    store->close();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    QCOMPARE(peek.rows(QStringLiteral("SELECT search_text FROM readings ORDER BY id")),
        (QStringList{"zoe nunez\nstormy", "jean luc picard\nby hand"}));
    QCOMPARE(searched(QStringLiteral("zoe stormy")), QStringList{"Zoë Ñuñez"});
}

void TestJournalStore::editNote()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("first thoughts"));
    const qint64 bea = keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("hers"));
    QVERIFY(store->setNote(ann, QStringLiteral("second thoughts")));
    store.reset();

    store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    QCOMPARE(found(store->reading(ann))->note, QStringLiteral("second thoughts"));
    QCOMPARE(found(store->reading(bea))->note, QStringLiteral("hers"));
    QCOMPARE(found(store->reading(ann))->cards, someCards);
    // The search finds the new note, not the old one.
    JournalListModel list(*store);
    QVERIFY(list.setSearch(QStringLiteral("second")));
    QCOMPARE(list.rowCount(), 1);
    QVERIFY(list.setSearch(QStringLiteral("first")));
    QCOMPARE(list.rowCount(), 0);

    const Result<void> gone = store->setNote(bea + 100, QStringLiteral("lost"));
    QVERIFY(!gone);
    QVERIFY(!gone.reason().isEmpty());
}

void TestJournalStore::missingReadingAnswersAlike()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"), QStringLiteral("kept"));
    const qint64 bea = keep(*store, QStringLiteral("Bea Lind"), QStringLiteral("hers"));
    // Never kept, and deleted since (in another window, or by another program): the same answer
    // from both, and a second delete is no success.
    QVERIFY(store->remove(bea));
    for (const qint64 missing : {bea, bea + 100}) {
        const Result<void> noted = store->setNote(missing, QStringLiteral("lost"));
        const Result<void> removed = store->remove(missing);
        QVERIFY(!noted);
        QVERIFY(!removed);
        QVERIFY(!noted.reason().isEmpty());
        QCOMPARE(removed.reason(), noted.reason());
    }
    QCOMPARE(*store->count(), 1);
    QCOMPARE(found(store->reading(ann))->note, QStringLiteral("kept"));
}

void TestJournalStore::deleteTakesItsCards()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"));
    const qint64 bea = keep(*store, QStringLiteral("Bea Lind"));
    QVERIFY(store->remove(ann));
    QVERIFY(store->reading(ann) && !store->reading(ann)->has_value());
    QCOMPARE(found(store->reading(bea))->cards, someCards);
    QCOMPARE(*store->count(), 1);
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT DISTINCT reading_id FROM spread_cards")),
        QStringList{QString::number(bea)});
}

void TestJournalStore::holdsTheSameReadingOnly()
{
    auto store = newStore();
    QVERIFY(!*store->holds(details(QStringLiteral("Ann Lee")), someCards));
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    keep(*store, QStringLiteral("Ann Lee"));
    QVERIFY(*store->holds(details(QStringLiteral("Ann Lee")), someCards));
    QList<qint16> otherCards = someCards;
    otherCards.swapItemsAt(0, 1);
    QVERIFY(!*store->holds(details(QStringLiteral("Ann Lee")), otherCards));
    QVERIFY(!*store->holds(details(QStringLiteral("Ann Leigh")), someCards));
    QVERIFY(!*store->holds(details(QStringLiteral("Ann Lee"), QStringLiteral("6")), someCards));
}

void TestJournalStore::schemaAsDocumented()
{
    writeJournal();
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY name")),
        (QStringList{"table|readings", "index|readings_by_kept_at", "index|readings_by_person",
            "trigger|readings_search_text_stale", "index|readings_without_search_text", "table|spread_cards",
            "index|spread_cards_by_card", "index|sqlite_autoindex_spread_cards_1"}));
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM pragma_index_info('readings_by_kept_at')")),
        (QStringList{"kept_at", "id"}));
    // name, and the collation it is ordered by
    QCOMPARE(peek.rows(
                 QStringLiteral("SELECT name, coll FROM pragma_index_xinfo('readings_by_person') WHERE key")),
        (QStringList{
            "name|NOCASE", "name|BINARY", "year|BINARY", "month|BINARY", "day|BINARY", "kept_at|BINARY"}));
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM pragma_index_info('spread_cards_by_card')")),
        QStringList{"card"});
    // name, declared type, NOT NULL, default, place in the primary key
    QCOMPARE(peek.rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                      "pragma_table_info('readings')")),
        (QStringList{"id|INTEGER|0|NULL|1", "kept_at|TEXT|1|NULL|0", "name|TEXT|1|NULL|0",
            "day|INTEGER|0|NULL|0", "month|TEXT|0|NULL|0", "year|INTEGER|0|NULL|0",
            "life_path|INTEGER|0|NULL|0", "destiny|INTEGER|0|NULL|0", "note|TEXT|1|''|0",
            "search_text|TEXT|0|NULL|0", "cards_by_hand|INTEGER|1|0|0"}));
    // The search text: the name and the note folded, a line apart.
    QCOMPARE(peek.rows(QStringLiteral("SELECT search_text FROM readings WHERE name = 'Ann Lee'")),
        QStringList{QStringLiteral("ann lee\n")});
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
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::ExistingOnly);
    QCOMPARE(stateOf(opening), JournalOpening::State::Open);
    QVERIFY(opening->setAsideAs.isEmpty());
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    Peek peek(journalFile());
    QCOMPARE(
        peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{QString::number(journalSchemaVersion)});
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
        (QStringList{"readings", "spread_cards"}));
}

void TestJournalStore::migratesFromVersionOne()
{
    // A journal of version 1 with a reading in it, as an earlier Velmora or another program left it.
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    {
        Peek peek(journalFile());
        for (const QString& statement : versionOneTables)
            QVERIFY2(peek.exec(statement), qPrintable(statement));
        QVERIFY(
            peek.exec(QStringLiteral("INSERT INTO readings VALUES (7, '2026-01-02T03:04:05Z', 'Ann Lee', 5, "
                                     "'March', 1980, 8, 6, 'kept by hand')")));
        for (int position = 1; position <= 9; ++position) {
            QVERIFY(peek.exec(QStringLiteral("INSERT INTO spread_cards VALUES (7, %1, %2)")
                                  .arg(position)
                                  .arg(someCards.at(position - 1))));
        }
    }
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    QCOMPARE(found(store->reading(7))->note, QStringLiteral("kept by hand"));
    QCOMPARE(found(store->reading(7))->cards, someCards);
    Peek peek(journalFile());
    QCOMPARE(
        peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{QString::number(journalSchemaVersion)});
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = "
                                      "'readings_by_kept_at'")),
        QStringList{"readings_by_kept_at"});
}

void TestJournalStore::migratesFromEarlierVersions_data()
{
    QTest::addColumn<int>("version");
    // How each reading's cards came, by id (and the reading kept after the update).
    QTest::addColumn<QString>("cardsByHand");
    QTest::newRow("version 1") << 1 << "0,0,0,0";
    QTest::newRow("version 2") << 2 << "0,0,0,0";
    QTest::newRow("version 3") << 3 << "0,0,0,0";
    QTest::newRow("version 4, a reading entered by hand") << 4 << "0,1,0,0";
}

void TestJournalStore::migratesFromEarlierVersions()
{
    QFETCH(int, version);
    QFETCH(QString, cardsByHand);
    QVERIFY(copyEarlierJournal(version));
    {
        auto store = newStore();
        const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::ExistingOnly);
        QCOMPARE(stateOf(opening), JournalOpening::State::Open);
        QVERIFY(opening->setAsideAs.isEmpty());
        // Every reading is there as it was, and found by the words of the search.
        const std::optional<KeptReading> zoe = found(store->reading(3));
        QVERIFY(zoe);
        QCOMPARE(zoe->name, QStringLiteral("Zoë Ñuñez"));
        QCOMPARE(zoe->note, QStringLiteral("A calm year."));
        QCOMPARE(zoe->cards, (QList<qint16>{40, 47, 54, 61, 68, 75, 4, 11, 18}));
        // Every reading before version 4 was drawn by Velmora.
        QCOMPARE(zoe->origin, SpreadOrigin::drawnByVelmora);
        QCOMPARE(found(store->reading(2))->origin,
            version >= 4 ? SpreadOrigin::enteredByHand : SpreadOrigin::drawnByVelmora);
        JournalListModel list(*store);
        QVERIFY(list.setSearch(QStringLiteral("zoe nunez")));
        QCOMPARE(listedNames(list), QStringList{"Zoë Ñuñez"});
        QVERIFY(list.setSearch(QStringLiteral("jean luc")));
        QCOMPARE(listedNames(list), QStringList{"Jean-Luc Picard"});
        QVERIFY(list.setSearch(QStringLiteral("garcia")));
        QCOMPARE(listedNames(list), QStringList{"Maria Lopez"});
        QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    }
    Peek peek(journalFile());
    QCOMPARE(
        peek.rows(QStringLiteral("PRAGMA user_version")), QStringList{QString::number(journalSchemaVersion)});
    QCOMPARE(peek.rows(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM readings WHERE search_text IS NULL")),
        QStringList{"0"});
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM spread_cards")), QStringList{"36"});
    QCOMPARE(peek.rows(QStringLiteral("SELECT group_concat(cards_by_hand) FROM readings")),
        QStringList{cardsByHand});
    QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE "
                                      "'%_by_%' ORDER BY name")),
        (QStringList{"readings_by_kept_at", "readings_by_person", "spread_cards_by_card"}));
}

void TestJournalStore::earlierVersionSearchedReadOnly_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 2, without search text") << 2;
    QTest::newRow("version 3, without how the cards came") << 3;
    QTest::newRow("version 4, without the indexes of people and cards") << 4;
}

void TestJournalStore::earlierVersionSearchedReadOnly()
{
    // A journal of an earlier version on a disk that cannot be written: browsed as it is, with the
    // columns it has (before version 3 its words are found as typed).
    QFETCH(int, version);
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    QVERIFY(copyEarlierJournal(version));
    const QByteArray before = fileBytes(journalFile());
    QVERIFY(disk.setReadOnly(true));
    {
        auto store = newStore();
        QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::ReadOnly);
        JournalListModel list(*store);
        QVERIFY(list.setSearch(QStringLiteral("jean luc")));
        QCOMPARE(listedNames(list), QStringList{"Jean-Luc Picard"});
        QVERIFY(list.setSearch(QStringLiteral("Ñuñez")));
        QCOMPARE(listedNames(list), QStringList{"Zoë Ñuñez"});
        QVERIFY(list.setSearch(QStringLiteral("lopez maria")));
        QCOMPARE(listedNames(list), QStringList{"Maria Lopez"});
        QCOMPARE(list.rowOf(2).value(), std::optional<int>(0));
        // Read without the columns later versions add.
        const std::optional<KeptReading> maria = found(store->reading(2));
        QVERIFY(maria);
        QCOMPARE(maria->note, QStringLiteral("Second reading; née García."));
        QCOMPARE(maria->origin, version >= 4 ? SpreadOrigin::enteredByHand : SpreadOrigin::drawnByVelmora);
        // A person's readings are found without the index version 5 adds.
        QVERIFY(list.setSearch({}));
        QVERIFY(
            list.setPerson(JournalPerson{QStringLiteral("Maria Lopez"), 3, QStringLiteral("July"), 1988}));
        QCOMPARE(listedNames(list), QStringList{"Maria Lopez"});
    }
    QVERIFY(disk.setReadOnly(false));
    QCOMPARE(fileBytes(journalFile()), before);
}

void TestJournalStore::laterVersionIsLeftAlone()
{
    // In rollback mode, as a later version may leave it: opening must not turn it to WAL (which
    // changes its header) before it finds the version.
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    {
        Peek peek(journalFile());
        for (const QString& statement : versionOneTables)
            QVERIFY(peek.exec(statement));
        QVERIFY(peek.exec(QStringLiteral("PRAGMA user_version = 99")));
        QCOMPARE(peek.rows(QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
    }
    const QByteArray before = fileBytes(journalFile());
    auto store = newStore();
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::CreateIfMissing);
    QVERIFY(!opening);
    QVERIFY2(opening.reason().contains(QStringLiteral("later version")), qPrintable(opening.reason()));
    QVERIFY(!store->isOpen());
    QVERIFY(!store->keep(details(QStringLiteral("Ann Lee")), someCards, {}));
    store.reset();
    QCOMPARE(fileBytes(journalFile()), before);
    QCOMPARE(
        QDir(QFileInfo(journalFile()).absolutePath()).entryList(QDir::Files), QStringList{"journal.sqlite"});
}

void TestJournalStore::foreignTablesAreLeftAlone_data()
{
    QTest::addColumn<QStringList>("statements");
    const QString version1 = QStringLiteral("PRAGMA user_version = 1");
    // clang-format off
    QTest::newRow("readings without kept_at") << QStringList{
        "CREATE TABLE readings (id INTEGER PRIMARY KEY, name TEXT, day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, note TEXT)",
        versionOneTables.at(1), version1};
    QTest::newRow("readings without note") << QStringList{
        "CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT, name TEXT, day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER)",
        versionOneTables.at(1), version1};
    QTest::newRow("no spread_cards") << QStringList{versionOneTables.at(0), version1};
    QTest::newRow("another program's tables, version 0") << QStringList{"CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)"};
    // clang-format on
}

void TestJournalStore::foreignTablesAreLeftAlone()
{
    QFETCH(QStringList, statements);
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    {
        Peek peek(journalFile());
        for (const QString& statement : statements)
            QVERIFY2(peek.exec(statement), qPrintable(statement));
    }
    const QByteArray before = fileBytes(journalFile());
    auto store = newStore();
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::CreateIfMissing);
    QVERIFY(!opening);
    QVERIFY2(
        opening.reason().contains(QStringLiteral("not a Velmora journal")), qPrintable(opening.reason()));
    QVERIFY(!store->isOpen());
    store.reset();
    // Not set aside either: it may be another program's file.
    QCOMPARE(fileBytes(journalFile()), before);
    QCOMPARE(
        QDir(QFileInfo(journalFile()).absolutePath()).entryList(QDir::Files), QStringList{"journal.sqlite"});
}

void TestJournalStore::failuresAreNotAbsences()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const qint64 ann = keep(*store, QStringLiteral("Ann Lee"));
    QVERIFY(ann);
    Peek peek(journalFile());
    // The cards cannot be read: the reading is not given half-filled, and the question whether the
    // journal holds it is not answered no.
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE spread_cards RENAME TO spread_cards_away")));
    const Result<std::optional<KeptReading>> withoutCards = store->reading(ann);
    QVERIFY(!withoutCards);
    QVERIFY2(
        withoutCards.reason().contains(QStringLiteral("spread_cards")), qPrintable(withoutCards.reason()));
    QVERIFY(!store->holds(details(QStringLiteral("Ann Lee")), someCards));
    // The readings cannot be read: neither "no such reading" nor a count of 0.
    QVERIFY(peek.exec(QStringLiteral("ALTER TABLE readings RENAME TO readings_away")));
    QVERIFY(!store->reading(ann));
    QVERIFY(!store->count());
    QVERIFY(!store->count().reason().isEmpty());
    QVERIFY(!store->setNote(ann, QStringLiteral("lost?")));
}

void TestJournalStore::longNoteReadInPart()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    const QString note = QStringLiteral("0123456789").repeated(3);
    const qint64 id = keep(*store, QStringLiteral("Ann Lee"), note);
    const std::optional<KeptReading> part = found(store->reading(id, 25));
    QVERIFY(part);
    QCOMPARE(part->note, note.left(25));
    QVERIFY(part->noteCut);
    QCOMPARE(part->cards, someCards);
    // Exactly as long as the limit: whole.
    QCOMPARE(found(store->reading(id, 30))->note, note);
    QVERIFY(!found(store->reading(id, 30))->noteCut);
    QCOMPARE(found(store->reading(id))->note, note);
}

void TestJournalStore::keepsOnlyCardsOfTheDeck()
{
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    for (const qint16 card : {qint16(KeptReading::unknownCard), qint16(78)}) {
        QList<qint16> cards = someCards;
        cards[4] = card;
        const Result<qint64> kept = store->keep(details(QStringLiteral("Ann Lee")), cards, {});
        QVERIFY(!kept);
        QVERIFY2(kept.reason().contains(QStringLiteral("unknown")), qPrintable(kept.reason()));
    }
    QCOMPARE(*store->count(), 0);
    Peek peek(journalFile());
    QCOMPARE(peek.rows(QStringLiteral("SELECT count(*) FROM spread_cards")), QStringList{"0"});
}

void TestJournalStore::privateFolderAndFile()
{
    // The data folder's parents are missing, as on a new account; one above is there already.
    const mode_t oldMask = ::umask(022);
    const QString home = m_folder->filePath(QStringLiteral("home"));
    const QString share = home + QStringLiteral("/.local/share");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QFile::setPermissions(
        home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    const QString fileName = share + QStringLiteral("/Velmora/journal.sqlite");
    {
        JournalStore store(fileName, m_clock);
        QCOMPARE(stateOf(store.open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
        QVERIFY(store.keep(details(QStringLiteral("Ann Lee")), someCards, QStringLiteral("private")));
        QCOMPARE(modeOf(share + QStringLiteral("/Velmora")), 0700);
        QCOMPARE(modeOf(fileName), 0600);
        QCOMPARE(modeOf(fileName + QStringLiteral("-wal")), 0600);
        QCOMPARE(modeOf(fileName + QStringLiteral("-shm")), 0600);
    }
    // The folders above follow the umask, and one already there keeps its mode.
    QCOMPARE(modeOf(share), 0755);
    QCOMPARE(modeOf(home + QStringLiteral("/.local")), 0755);
    QCOMPARE(modeOf(home), 0750);

    // A folder and a journal an earlier version left readable to all are made private.
    QVERIFY(QFile::setPermissions(share + QStringLiteral("/Velmora"), QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(fileName, QFile::Permissions(0x6644)));
    QCOMPARE(modeOf(fileName), 0644);
    {
        JournalStore store(fileName, m_clock);
        QCOMPARE(stateOf(store.open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    }
    QCOMPARE(modeOf(share + QStringLiteral("/Velmora")), 0700);
    QCOMPARE(modeOf(fileName), 0600);
    ::umask(oldMask);
}

void TestJournalStore::fullDiskIsBrowsedReadOnly()
{
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    writeJournal();
    // Closed, the journal has no -shm file; with no room at all, WAL mode cannot make one.
    QVERIFY(!QFileInfo::exists(journalFile() + QStringLiteral("-shm")));
    QVERIFY(disk.fillTo(0));
    const QByteArray before = fileBytes(journalFile());

    auto store = newStore();
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::ExistingOnly);
    QCOMPARE(stateOf(opening), JournalOpening::State::ReadOnly);
    QVERIFY2(opening->readOnlyReason.contains(QStringLiteral("disk holding the journal is full")),
        qPrintable(opening->readOnlyReason));
    QCOMPARE(*store->count(), 2);
    QCOMPARE(found(store->reading(1))->name, QStringLiteral("Ann Lee"));
    JournalListModel list(*store);
    QVERIFY(list.refresh());
    QCOMPARE(list.rowCount(), 2);
    const Result<qint64> kept = store->keep(details(QStringLiteral("Cy Moor")), someCards, {});
    QVERIFY(!kept);
    QVERIFY2(kept.reason().contains(QStringLiteral("full")), qPrintable(kept.reason()));
    QCOMPARE(fileBytes(journalFile()), before);

    // Room again: the next opening writes.
    QVERIFY(disk.makeRoom());
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    QVERIFY(keep(*store, QStringLiteral("Cy Moor")));
    QCOMPARE(*store->count(), 3);
}

void TestJournalStore::fullDiskKeepSaysSo()
{
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    QVERIFY(disk.fillTo(0));
    // A note longer than the room left.
    const QString longNote = QStringLiteral("A long note. ").repeated(2000);
    const Result<qint64> kept = store->keep(details(QStringLiteral("Bea Lind")), someCards, longNote);
    QVERIFY(!kept);
    QVERIFY2(kept.reason().contains(QStringLiteral("disk holding the journal is full")),
        qPrintable(kept.reason()));
    QVERIFY(!kept.reason().contains(QStringLiteral("I/O"), Qt::CaseInsensitive));
    // Nothing was lost, and with room again the same keep lands.
    QCOMPARE(*store->count(), 1);
    QVERIFY(disk.makeRoom());
    QVERIFY(keep(*store, QStringLiteral("Bea Lind"), longNote));
    QCOMPARE(*store->count(), 2);
}

void TestJournalStore::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("spoil");
    QTest::addColumn<bool>("browsed");
    // Whether opening finds the damage itself, or the check running after it.
    QTest::addColumn<bool>("foundOpening");
    const bool now = false;
    const bool later = true;
    QTest::newRow("no database") << QByteArray("text") << now << true;
    QTest::newRow("a page overwritten") << QByteArray("page") << now << true;
    QTest::newRow("cut short") << QByteArray("cut") << now << true;
    // For browsing, a file that is no database or shorter than its header says is still found by
    // the first statement; a damaged page, by the check of every page once the journal is open.
    QTest::newRow("no database, browsed") << QByteArray("text") << later << true;
    QTest::newRow("cut short, browsed") << QByteArray("cut") << later << true;
    QTest::newRow("a page overwritten, browsed") << QByteArray("page") << later << false;
}

void TestJournalStore::damagedFileIsSetAside()
{
    QFETCH(QByteArray, spoil);
    QFETCH(bool, browsed);
    QFETCH(bool, foundOpening);
    const auto check = browsed ? JournalStore::PageCheck::InBackground : JournalStore::PageCheck::Now;
    QVERIFY(QDir().mkpath(QFileInfo(journalFile()).absolutePath()));
    QByteArray bytes;
    if (spoil == "text") {
        bytes = QByteArray("Dear diary,\n").repeated(500);
    } else {
        // Enough readings for several pages; closing the store folds the log into the file.
        auto store = newStore();
        QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
        for (int n = 0; n < 60; ++n)
            keep(*store, QStringLiteral("Reader %1").arg(n),
                QStringLiteral("A note of some length. ").repeated(20));
        store.reset();
        bytes = fileBytes(journalFile());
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
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::ExistingOnly, check);
    QCOMPARE(stateOf(opening), JournalOpening::State::Open);
    const QString expected = journalFile() + QStringLiteral(".damaged-")
        + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (foundOpening) {
        QCOMPARE(opening->setAsideAs, expected);
    } else {
        QCOMPARE(opening->setAsideAs, QString());
        const std::optional<JournalDamage> report = reportOnceReplaced(*store);
        QVERIFY(report);
        QCOMPARE(report->failure, QString());
        QCOMPARE(report->setAsideAs, expected);
        // Reported once.
        QVERIFY(!store->takeDamageReport());
        QCOMPARE(store->open(JournalStore::OpenMode::ExistingOnly)->setAsideAs, QString());
    }
    // The damaged file is kept as it was, for whoever wants to rescue it; the new journal is empty
    // and takes readings.
    QCOMPARE(fileBytes(expected), bytes);
    QCOMPARE(*store->count(), 0);
    QVERIFY(keep(*store, QStringLiteral("Ann Lee")));
    QCOMPARE(*store->count(), 1);
}

void TestJournalStore::keepWaitsForTheCheck()
{
    const QByteArray damaged = writeJournalWithADamagedNote();
    QVERIFY(!damaged.isEmpty());
    auto store = newStore();
    QSignalSpy replaced(store.get(), &JournalStore::replaced);
    const Result<JournalOpening> opening
        = store->open(JournalStore::OpenMode::ExistingOnly, JournalStore::PageCheck::InBackground);
    QCOMPARE(stateOf(opening), JournalOpening::State::Open);
    QCOMPARE(opening->setAsideAs, QString());
    QCOMPARE(*store->count(), 2);

    // Kept at once, while the check may still be reading: the keep waits for its answer, so the
    // damaged file is set aside untouched and the reading goes into the new journal.
    QVERIFY(keep(*store, QStringLiteral("Cy Moor")));
    const QString setAside = journalFile() + QStringLiteral(".damaged-")
        + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QCOMPARE(fileBytes(setAside), damaged);
    QCOMPARE(QFileInfo(setAside + QStringLiteral("-wal")).size(), 0);
    QCOMPARE(*store->count(), 1);
    QCOMPARE(found(store->reading(1))->name, QStringLiteral("Cy Moor"));
    // Whoever lists the journal hears of it once the keep is done, and the user is yet to be told.
    QCOMPARE(replaced.count(), 0);
    QVERIFY(replaced.wait(10000));
    const std::optional<JournalDamage> report = store->takeDamageReport();
    QVERIFY(report);
    QCOMPARE(report->failure, QString());
    QCOMPARE(report->setAsideAs, setAside);
    // The check's own answer, arriving late, changes nothing more.
    QTest::qWait(50);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(*store->count(), 1);
}

void TestJournalStore::damageMetByALaterQuery()
{
    // A sound journal, checked as it is opened; then a page goes bad, as on a failing disk.
    {
        auto store = newStore();
        QCOMPARE(stateOf(store->open(JournalStore::OpenMode::CreateIfMissing)), JournalOpening::State::Open);
        keep(*store, QStringLiteral("Ann Lee"), noteSpillingOver(QStringLiteral("MIDDLE-OF-THE-NOTE")));
        keep(*store, QStringLiteral("Bea Lind"));
    }
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    const QByteArray damaged = damagePageHolding(journalFile(), "MIDDLE-OF-THE-NOTE");
    QVERIFY(!damaged.isEmpty());
    // The store's cache still holds the page from its check; the next read goes to the disk.
    QVERIFY(QSqlQuery(store->database()).exec(QStringLiteral("PRAGMA shrink_memory")));

    QSignalSpy replaced(store.get(), &JournalStore::replaced);
    QVERIFY(!store->reading(1));
    // Set aside once the caller is done with what it read, as the check would have.
    QVERIFY(replaced.wait(10000));
    const std::optional<JournalDamage> report = store->takeDamageReport();
    QVERIFY(report);
    QCOMPARE(report->failure, QString());
    QCOMPARE(fileBytes(report->setAsideAs), damaged);
    QVERIFY(store->isOpen());
    QCOMPARE(*store->count(), 0);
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
        const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::ExistingOnly);
        QCOMPARE(stateOf(opening), JournalOpening::State::Open);
        setAside.append(opening->setAsideAs);
    }
    QCOMPARE(setAside.at(1), setAside.at(0) + QStringLiteral("-2"));
    QCOMPARE(fileBytes(setAside.at(0)), QByteArray("not a database, round 0"));
    QCOMPARE(fileBytes(setAside.at(1)), QByteArray("not a database, round 1"));
}

void TestJournalStore::unwritableFolder()
{
    // A file where the journal's folder should be: no folder can be made, not even by root.
    QFile blocker(m_folder->filePath(QStringLiteral("Velmora")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto store = newStore();
    const Result<JournalOpening> opening = store->open(JournalStore::OpenMode::CreateIfMissing);
    QVERIFY(!opening);
    QVERIFY2(
        opening.reason().contains(QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("Velmora")))),
        qPrintable(opening.reason()));
    const Result<qint64> kept = store->keep(details(QStringLiteral("Ann Lee")), someCards, {});
    QVERIFY(!kept);
    QVERIFY(!kept.reason().isEmpty());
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
        QVERIFY(peek.exec(
            QStringLiteral("UPDATE spread_cards SET card = 3.7 WHERE reading_id = 1 AND position = 6")));
        QVERIFY(peek.exec(QStringLiteral("INSERT INTO spread_cards VALUES (1, 10, 4)")));
    }
    auto store = newStore();
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    const qint16 unknown = KeptReading::unknownCard;
    QCOMPARE(found(store->reading(1))->cards,
        (QList<qint16>{unknown, unknown, unknown, unknown, unknown, unknown, 69, 0, 77}));
    QCOMPARE(found(store->reading(2))->cards, someCards);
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
    QCOMPARE(stateOf(store->open(JournalStore::OpenMode::ExistingOnly)), JournalOpening::State::Open);
    QVERIFY(keep(*store, QStringLiteral("After the kills")));
}

VELMORA_CORE_TEST_MAIN(TestJournalStore)
#include "test_journal_store.moc"
