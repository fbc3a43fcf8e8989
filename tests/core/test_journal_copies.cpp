/*
 * Tests the journal's copies: exportJournal writing CSV or JSON, backUpJournal writing a SQLite
 * copy, and checkBackup with restoreJournal putting a backup in the journal's place. Each test
 * works in its own temporary folder and opens a JournalStore on Velmora/journal.sqlite there. It
 * fills that journal through a second connection (Peek) with fixture readings before it calls the
 * function under test. Failures are judged by the Result's reason text and by the CopyFault
 * out-parameter, which is preset to the opposite value so that the check proves the function set
 * it. Folder listings and file bytes taken before and after show what was left alone. The fixed
 * FakeClock gives the journal that a restore keeps aside a known name.
 */
#include "TestMain.h"
#include "journal/JournalBackup.h"
#include "journal/JournalExport.h"
#include "journal/JournalListModel.h"
#include "journal/JournalSchema.h"
#include "journal/JournalStore.h"
#include "reading/CurrentReading.h"
#include "support/DamagedJournal.h"
#include "support/FakeServices.h"
#include "support/JournalFixture.h"
#include "support/JournalPeek.h"
#include "support/TestFiles.h"
#include "support/TmpfsDisk.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::CopyFault)

namespace {

// Three readings with what a CSV file must take care of: quotes, commas and line breaks (a lone
// line feed, and CR LF) in a note, a comma in a name, letters beyond Latin, two readings kept in
// the same second, cards the journal holds outside the deck, a position without a card, a reading
// without a birth date or a Life Path number, and cards entered by hand.
QList<FixtureReading> threeReadings()
{
    // Each row gives id, kept-at time, name, day, month name, year, the card numbers, whether the
    // cards were entered by hand, note, Life Path and Destiny, in the order the expected CSV below
    // confirms. The first two readings hold nine cards; the third holds eight, which is the
    // position without a card. Its birth date and Life Path are left empty while its Destiny is 0.
    // Readings 2 and 3 share a kept-at second.
    return {
        {1, QStringLiteral("2024-03-01T09:00:00Z"), QStringLiteral("Ann Lee"), 5, QStringLiteral("March"),
            1980, {0, 1, 2, 8, 11, 21, 22, 23, 35}, false,
            QStringLiteral("He said \"yes\", then, after a pause:\n\"no\"."), 8, 6},
        {2, QStringLiteral("2024-05-02T10:30:00Z"), QStringLiteral("Lee, Ann"), 29,
            QStringLiteral("February"), 1984, {36, 50, 63, 64, 77, 22, 23, 0, 0}, true,
            QStringLiteral("Zoë Ñuñez — 星の光\r\nsecond line"), 11, 22},
        {3, QStringLiteral("2024-05-02T10:30:00Z"), QStringLiteral("Zoë"), {}, {}, {},
            {0, 1, 2, 8, 11, 21, 22, 23}, false, {}, {}, 0},
    };
}

// The export of threeReadings(), byte for byte.
QByteArray threeReadingsCsv()
{
    // Every record ends in CR LF. A field holding a comma, quote or line break is wrapped in
    // quotes, with inner quotes doubled, and the note's own line breaks stay inside the quotes as
    // they were: a lone LF in the first note, CR LF in the second. Cards outside the deck and the
    // missing ninth card come out as empty fields, as do the missing birth date and Life Path,
    // while Destiny 0 is written as 0.
    return QStringLiteral(
        "Kept,Name,Birth Date,Life Path,Destiny,Card 1,Card 2,Card 3,Card 4,Card 5,Card 6,Card 7,Card 8,Card "
        "9,Drawn,"
        "Note\r\n"
        "2024-03-01T09:00:00Z,Ann Lee,1980-03-05,8,6,The Fool,The Magician,The High "
        "Priestess,Justice,Strength,"
        "The World,Ace of Wands,Two of Wands,King of Wands,Velmora,\"He said \"\"yes\"\", then, after a "
        "pause:\n"
        "\"\"no\"\".\"\r\n"
        "2024-05-02T10:30:00Z,\"Lee, Ann\",1984-02-29,11,22,Ace of Cups,Ace of Swords,King of Swords,"
        "Ace of Pentacles,King of Pentacles,Ace of Wands,Two of Wands,,,by hand,\"Zoë Ñuñez — "
        "星の光\r\nsecond "
        "line\"\r\n"
        "2024-05-02T10:30:00Z,Zoë,,,0,The Fool,The Magician,The High Priestess,Justice,Strength,The World,"
        "Ace of Wands,Two of Wands,,Velmora,\r\n")
        .toUtf8();
}

// Any file in the folder beyond the given ones: a temporary file left behind.
QStringList filesIn(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover dot-file or temporary file counts.
    // Folders are not listed, so the journal's Velmora subfolder never appears. The entry named
    // filler is dropped from the list.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

} // namespace

// Copies of the journal: the export as CSV and JSON (the bytes as written, every reading and note
// intact), the backup (whole, private, never onto the journal), the restore (each check, the
// journal kept aside), and everything refused or failing leaving what was there as it was: a
// missing folder, a full or read-only disk, a damaged journal.
class TestJournalCopies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void csvAsWritten();
    void jsonAsWritten();
    void journalNotMadeYet_data();
    void journalNotMadeYet();
    void refusedEndings_data();
    void refusedEndings();
    void copiesThatCannotBeWritten_data();
    void copiesThatCannotBeWritten();
    void damagedJournalExportsNothing();
    void copiesArePrivate();
    void backupIsTheWholeJournal();
    void backupNeverOntoTheJournal_data();
    void backupNeverOntoTheJournal();
    void restoreKeepsTheJournalAside();
    void restoreAnEarlierVersion();
    void restoreRefused_data();
    void restoreRefused();
    void restoreOnAFullDisk();

private:
    QString folder() const { return m_folder->path(); }
    QString journalFile() const { return m_folder->filePath(QStringLiteral("Velmora/journal.sqlite")); }
    QString path(const QString& name) const { return m_folder->filePath(name); }
    std::unique_ptr<JournalStore> openStore(
        JournalStore::OpenMode mode = JournalStore::OpenMode::CreateIfMissing)
    {
        auto store = std::make_unique<JournalStore>(journalFile(), m_clock);
        // A failure is only logged and the store is still returned, so tests can use a store that
        // ExistingOnly left closed when there is no journal.
        if (const Result<JournalOpening> opened = store->open(mode); !opened)
            qWarning("the journal did not open: %s", qPrintable(opened.reason()));
        return store;
    }
    // The store over a journal holding threeReadings().
    std::unique_ptr<JournalStore> storeWithThreeReadings()
    {
        // The store is opened first, so the journal file and its tables exist before the second
        // connection writes the readings into them.
        auto store = openStore();
        Peek peek(journalFile());
        // Reading 2 was inserted with card 0 at positions 8 and 9. These updates replace them with
        // 3.7, a real rather than a whole number, and 99, two values the journal holds outside the
        // deck, which become the empty CSV fields and JSON nulls expected. Any failed step returns
        // nullptr, which the tests check with QVERIFY(store).
        if (!insertReadings(peek, threeReadings())
            || !peek.exec(
                QStringLiteral("UPDATE spread_cards SET card = 3.7 WHERE reading_id = 2 AND position = 8"))
            || !peek.exec(
                QStringLiteral("UPDATE spread_cards SET card = 99 WHERE reading_id = 2 AND position = 9")))
            return nullptr;
        return store;
    }
    // A backup of a journal with the given names, each read once, made apart from the test's journal.
    QString backupHolding(const QStringList& names, const QString& fileName)
    {
        // The other journal lives in a temporary folder that is removed when this method returns;
        // only the backup at fileName outlives it.
        QTemporaryDir elsewhere;
        JournalStore other(elsewhere.filePath(QStringLiteral("journal.sqlite")), m_clock);
        if (!other.open(JournalStore::OpenMode::CreateIfMissing))
            return {};
        QList<FixtureReading> readings;
        // Readings get ids 1, 2, ... in the order of names, each with the same date, cards and
        // note.
        for (const QString& name : names)
            readings.append(
                {readings.size() + 1, QStringLiteral("2025-01-01T10:00:00Z"), name, 1, QStringLiteral("May"),
                    1990, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, QStringLiteral("kept"), 1, 1});
        {
            Peek peek(other.fileName());
            if (!insertReadings(peek, readings))
                return {};
        }
        const Result<void> backedUp = backUpJournal(other, fileName);
        if (!backedUp)
            qWarning("no backup: %s", qPrintable(backedUp.reason()));
        // The file name comes back only when the backup succeeded, otherwise an empty string that
        // callers test with isEmpty.
        return backedUp ? fileName : QString();
    }
    static QStringList namesIn(JournalStore& store)
    {
        JournalListModel list(store);
        // An unreadable journal gives one made-up entry, so a comparison with the expected names
        // fails and shows why instead of comparing empty lists.
        if (!list.refresh())
            return {QStringLiteral("(unread)")};
        QStringList names;
        for (int row = 0; row < list.rowCount(); ++row)
            names.append(list.index(row, JournalListModel::NameColumn).data().toString());
        return names;
    }

    // A fresh temporary folder for each test, made in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
    // A fixed clock, so the suffix restoreJournal gives the journal it keeps aside is known in
    // advance, and two restores fall in the same second.
    FakeClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC)};
};

void TestJournalCopies::init()
{
    // Qt runs init before each test function and each data row, so every run starts with an empty
    // folder and no journal.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestJournalCopies::cleanup()
{
    m_folder.reset();
}

void TestJournalCopies::csvAsWritten()
{
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    // An upper-case .CSV ending is accepted and picks the CSV format.
    const QString csv = path(QStringLiteral("readings.CSV"));
    const Result<int> written = exportJournal(*store, csv);
    QVERIFY2(written, qPrintable(written.reason()));
    // The count returned is the number of readings written.
    QCOMPARE(*written, 3);
    QCOMPARE(fileBytes(csv), threeReadingsCsv());
}

void TestJournalCopies::jsonAsWritten()
{
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    const QString json = path(QStringLiteral("readings.json"));
    QVERIFY(exportJournal(*store, json));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fileBytes(json), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray readings = document.array();
    QCOMPARE(readings.size(), 3);
    const QJsonObject ann = readings.at(0).toObject();
    // QJsonObject keeps its keys sorted, so this checks which keys each reading has, not their
    // order in the file.
    QCOMPARE(ann.keys(),
        (QStringList{"birth_date", "cards", "destiny", "drawn", "kept_at", "life_path", "name", "note"}));
    QCOMPARE(ann.value(QLatin1String("kept_at")).toString(), QStringLiteral("2024-03-01T09:00:00Z"));
    QCOMPARE(ann.value(QLatin1String("name")).toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(ann.value(QLatin1String("birth_date")).toString(), QStringLiteral("1980-03-05"));
    QCOMPARE(ann.value(QLatin1String("life_path")), QJsonValue(8));
    QCOMPARE(ann.value(QLatin1String("destiny")), QJsonValue(6));
    QCOMPARE(ann.value(QLatin1String("cards")).toArray(),
        (QJsonArray{"The Fool", "The Magician", "The High Priestess", "Justice", "Strength", "The World",
            "Ace of Wands", "Two of Wands", "King of Wands"}));
    QCOMPARE(ann.value(QLatin1String("drawn")).toString(), QStringLiteral("Velmora"));
    QCOMPARE(ann.value(QLatin1String("note")).toString(), threeReadings().at(0).note);
    // Cards outside the deck are null; the note keeps its CR LF and every letter.
    const QJsonObject lee = readings.at(1).toObject();
    // Positions 8 and 9 of reading 2, set to 3.7 and 99 by storeWithThreeReadings, are the array's
    // indexes 7 and 8.
    QCOMPARE(lee.value(QLatin1String("cards")).toArray().at(7), QJsonValue(QJsonValue::Null));
    QCOMPARE(lee.value(QLatin1String("cards")).toArray().at(8), QJsonValue(QJsonValue::Null));
    QCOMPARE(lee.value(QLatin1String("drawn")).toString(), QStringLiteral("by hand"));
    QCOMPARE(lee.value(QLatin1String("note")).toString(), threeReadings().at(1).note);
    // What the journal does not hold is null, not made up.
    const QJsonObject zoe = readings.at(2).toObject();
    QCOMPARE(zoe.value(QLatin1String("birth_date")), QJsonValue(QJsonValue::Null));
    QCOMPARE(zoe.value(QLatin1String("life_path")), QJsonValue(QJsonValue::Null));
    // Destiny 0 stays the number 0 while the missing Life Path is null, as in the CSV.
    QCOMPARE(zoe.value(QLatin1String("destiny")), QJsonValue(0));
    // The array keeps all nine places even though the reading holds eight cards; the empty place
    // is null.
    QCOMPARE(zoe.value(QLatin1String("cards")).toArray().size(), 9);
    QCOMPARE(zoe.value(QLatin1String("cards")).toArray().at(8), QJsonValue(QJsonValue::Null));
    QCOMPARE(zoe.value(QLatin1String("note")).toString(), QString());
}

void TestJournalCopies::journalNotMadeYet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    // The CSV of an empty journal is the header line alone, taken from the expected export up to
    // and including its first CR LF.
    QTest::newRow("csv") << "empty.csv"
                         << QByteArray(threeReadingsCsv().left(threeReadingsCsv().indexOf("\r\n") + 2));
    QTest::newRow("json") << "empty.json" << QByteArray("[]\n");
}

void TestJournalCopies::journalNotMadeYet()
{
    // An export with no reading in it; nothing is made for the journal itself.
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    // ExistingOnly on a folder with no journal leaves the store closed instead of creating one.
    auto store = openStore(JournalStore::OpenMode::ExistingOnly);
    QVERIFY(!store->isOpen());
    const Result<int> written = exportJournal(*store, path(name));
    QVERIFY2(written, qPrintable(written.reason()));
    QCOMPARE(*written, 0);
    QCOMPARE(fileBytes(path(name)), contents);
    QVERIFY(!QFileInfo::exists(journalFile()));
    // Preset to the other fault, so the comparison below proves backUpJournal set it: with no
    // journal there is nothing to back up, and the fault is the journal's, not the target's.
    CopyFault fault = CopyFault::Target;
    const Result<void> backedUp = backUpJournal(*store, path(QStringLiteral("backup.sqlite")), &fault);
    QVERIFY(!backedUp);
    QCOMPARE(fault, CopyFault::Journal);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("backup.sqlite"))));
}

void TestJournalCopies::refusedEndings_data()
{
    QTest::addColumn<QString>("name");
    // The rows show that the ending must be .csv or .json itself; another ending after it, or a
    // longer one, is refused.
    QTest::newRow("text") << "readings.txt";
    QTest::newRow("no ending") << "readings";
    QTest::newRow("csv, then another") << "readings.csv.bak";
    QTest::newRow("a longer ending") << "readings.jsonl";
}

void TestJournalCopies::refusedEndings()
{
    QFETCH(QString, name);
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    // A file already there under that name is left as it is.
    QVERIFY(writeBytes(path(name), "kept as it was"));
    const QStringList before = filesIn(folder());
    CopyFault fault = CopyFault::Journal;
    const Result<int> written = exportJournal(*store, path(name), &fault);
    QVERIFY(!written);
    QCOMPARE(fault, CopyFault::Target);
    // The reason names both accepted endings.
    QVERIFY2(
        written.reason().contains(QLatin1String(".csv")) && written.reason().contains(QLatin1String(".json")),
        qPrintable(written.reason()));
    QCOMPARE(fileBytes(path(name)), QByteArray("kept as it was"));
    // Nothing is written, not even a temporary file beside the target.
    QCOMPARE(filesIn(folder()), before);
}

void TestJournalCopies::copiesThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("kind"); // export or backup
    QTest::addColumn<QString>("where"); // a missing folder, a full disk, a read-only disk, a folder
    // Three kinds times five places gives fifteen rows, named like "csv, full disk".
    for (const char* kind : {"csv", "json", "backup"}) {
        for (const char* where :
            {"missing folder", "full disk", "disk full part way", "read-only disk", "folder at the name"})
            QTest::addRow("%s, %s", kind, where) << kind << where;
    }
}

void TestJournalCopies::copiesThatCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, where);
    // Notes large enough that no copy fits in the room left on the small disk; filling it part way,
    // more than SQLite holds in memory before it writes a rollback journal beside the copy.
    const int count = where == QLatin1String("disk full part way") ? 120 : 20;
    auto store = openStore();
    {
        Peek peek(journalFile());
        QList<FixtureReading> readings;
        for (int id = 1; id <= count; ++id)
            readings.append({id, QStringLiteral("2025-01-01T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, QString(20000, u'n'), 8,
                6});
        QVERIFY(insertReadings(peek, readings));
    }
    // Exports take their format from the ending, so the kind doubles as the file's ending.
    const QString name = kind == QLatin1String("backup") ? QStringLiteral("journal-backup.sqlite")
                                                         : QStringLiteral("readings.") + kind;
    std::unique_ptr<TmpfsDisk> disk;
    // By default the target sits in a subfolder named nowhere that is never made, which is the
    // missing-folder case.
    QString target = path(QStringLiteral("nowhere/") + name);
    if (where == QLatin1String("folder at the name")) {
        target = path(name);
        // A folder already stands at the target's name, so the target cannot be written as a file.
        QVERIFY(QDir().mkpath(target));
    } else if (where != QLatin1String("missing folder")) {
        // The other three places use a small TmpfsDisk in the test folder. An earlier copy is
        // written there before the disk is filled or made read-only, to show that a failed copy
        // leaves it as it was.
        disk = std::make_unique<TmpfsDisk>(path(QStringLiteral("disk")), 1024);
        TMPFS_DISK_OR_SKIP(*disk);
        target = disk->filePath(name);
        QVERIFY(writeBytes(target, "an earlier copy"));
        if (where == QLatin1String("full disk"))
            QVERIFY(disk->fillTo(64));
        else if (where == QLatin1String("disk full part way"))
            QVERIFY(disk->fillTo(256)); // the copy begins, and the disk fills under it
        else
            QVERIFY(disk->setReadOnly(true));
    }
    const QString targetFolder = QFileInfo(target).absolutePath();
    // The folder's listing before the copy, or an empty list when the folder does not exist, so
    // the missing folder compares as empty before and after.
    const QStringList before = QFileInfo::exists(targetFolder) ? filesIn(targetFolder) : QStringList();
    CopyFault fault = CopyFault::Journal;
    // Only the reason text is kept; the next check requires it to be non-empty as the sign of
    // failure.
    const QString reason = kind == QLatin1String("backup") ? backUpJournal(*store, target, &fault).reason()
                                                           : exportJournal(*store, target, &fault).reason();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(fault, CopyFault::Target);
    // The message names the file and says why, in the system's words.
    QVERIFY2(reason.contains(QDir::toNativeSeparators(target)), qPrintable(reason));
    // Both full-disk rows require the system's message for a full disk; the read-only and folder
    // rows need only the path.
    if (where.contains(QLatin1String("full")))
        QVERIFY2(reason.contains(QLatin1String("No space left on device")), qPrintable(reason));
    // Nothing that was there is harmed, and nothing is left behind.
    if (disk) {
        QCOMPARE(fileBytes(target), QByteArray("an earlier copy"));
        // The disk is made writable again so its files can be removed afterwards.
        QVERIFY(disk->setReadOnly(false));
    }
    QCOMPARE(QFileInfo::exists(targetFolder) ? filesIn(targetFolder) : QStringList(), before);
    // The journal is as it was.
    QCOMPARE(namesIn(*store).size(), count);
}

void TestJournalCopies::damagedJournalExportsNothing()
{
    {
        // The store and the second connection are closed at the end of this block, before a page
        // of the file is damaged.
        auto store = openStore();
        Peek peek(journalFile());
        // noteSpillingOver wraps the marker in the first note, and damagePageHolding later damages
        // the page of the file where the marker lies, leaving the short second reading as it was.
        QVERIFY(insertReadings(peek,
            {{1, QStringLiteral("2025-01-01T10:00:00Z"), QStringLiteral("Ann Lee"), 5,
                 QStringLiteral("March"), 1980, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false,
                 noteSpillingOver(QStringLiteral("MIDDLE-OF-THE-NOTE")), 8, 6},
                {2, QStringLiteral("2025-01-02T10:00:00Z"), QStringLiteral("Bea Lind"), 2,
                    QStringLiteral("June"), 1985, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, QStringLiteral("short"),
                    1, 1}}));
    }
    QVERIFY(!damagePageHolding(journalFile(), "MIDDLE-OF-THE-NOTE").isEmpty());
    // As the command line opens it: as it stands, nothing read beforehand.
    JournalStore store(journalFile(), m_clock);
    // openAsItIs does not read the journal through first, so the damage is met only when an export
    // or backup reads it.
    QVERIFY(store.openAsItIs());
    QVERIFY(writeBytes(path(QStringLiteral("readings.csv")), "an earlier export"));
    // Both formats fail with the journal at fault, and the earlier readings.csv keeps its bytes.
    for (const QString& name : {QStringLiteral("readings.csv"), QStringLiteral("readings.json")}) {
        CopyFault fault = CopyFault::Target;
        const Result<int> written = exportJournal(store, path(name), &fault);
        QVERIFY(!written);
        QCOMPARE(fault, CopyFault::Journal);
    }
    CopyFault fault = CopyFault::Target;
    QVERIFY(!backUpJournal(store, path(QStringLiteral("backup.sqlite")), &fault));
    QCOMPARE(fault, CopyFault::Journal);
    QCOMPARE(fileBytes(path(QStringLiteral("readings.csv"))), QByteArray("an earlier export"));
    // Only the earlier export is left in the test folder: no readings.json, no backup and no
    // temporary file. The Velmora folder is not listed because filesIn counts files only.
    QCOMPARE(filesIn(folder()), QStringList{"readings.csv"});
}

void TestJournalCopies::copiesArePrivate()
{
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    // New files, and files that were readable to others before: the names, birth dates and notes
    // are as private as in the journal.
    for (const QString& name :
        {QStringLiteral("new.csv"), QStringLiteral("old.json"), QStringLiteral("old-backup.sqlite")}) {
        // The old files are first made readable by group and others, and the copy written over
        // them must narrow the mode to 0600.
        if (name.startsWith(QLatin1String("old"))) {
            QVERIFY(writeBytes(path(name), "before"));
            // Qt's permission flags for owner and user read-write, group read and other read,
            // which modeOf reports as 0644.
            QVERIFY(QFile::setPermissions(path(name), QFile::Permissions(0x6644)));
            QCOMPARE(modeOf(path(name)), 0644);
        }
        // A .sqlite name is backed up; the others are exported.
        const bool written = name.endsWith(QLatin1String(".sqlite")) ? backUpJournal(*store, path(name)).ok()
                                                                     : exportJournal(*store, path(name)).ok();
        QVERIFY(written);
        QCOMPARE(modeOf(path(name)), 0600);
    }
}

void TestJournalCopies::backupIsTheWholeJournal()
{
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    // Something still in the write-ahead log, kept through the store.
    QVERIFY(store->keep(makeReading(QStringLiteral("Cy Moor"), QStringLiteral("1"), QStringLiteral("May"),
                            QStringLiteral("1990")),
        {9, 10, 12, 13, 14, 15, 16, 17, 18}, QStringLiteral("in the log")));
    const QString backup = path(QStringLiteral("backup.sqlite"));
    const Result<void> backedUp = backUpJournal(*store, backup);
    QVERIFY2(backedUp, qPrintable(backedUp.reason()));
    // Only the backup is in the test folder itself, with no leftover temporary or rollback file.
    QCOMPARE(filesIn(folder()), QStringList{"backup.sqlite"});
    // typeof(s.card) is compared too, so the real 3.7 must stay a real in the copy and not become
    // a whole number.
    const QString everything = QStringLiteral(
        "SELECT r.id, r.kept_at, r.name, r.day, r.month, r.year, r.life_path, r.destiny, r.note, "
        "r.cards_by_hand, "
        "r.search_text, s.position, s.card, typeof(s.card) FROM readings r LEFT JOIN spread_cards s ON "
        "s.reading_id = r.id ORDER BY r.id, s.position");
    Peek journal(journalFile());
    Peek copy(backup);
    // The copy passes SQLite's integrity check and carries the current schema version in
    // user_version.
    QCOMPARE(copy.rows(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    QCOMPARE(copy.value(QStringLiteral("PRAGMA user_version")), QString::number(journalSchemaVersion));
    // Four readings with nine positions each, less the one position reading 3 lacks: 4 × 9 − 1 =
    // 35 rows.
    QCOMPARE(copy.rows(everything).size(), 4 * 9 - 1);
    QCOMPARE(copy.rows(everything), journal.rows(everything));
    // The schema is compared as well: every entry of sqlite_master with its SQL.
    QCOMPARE(copy.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")),
        journal.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")));
}

void TestJournalCopies::backupNeverOntoTheJournal_data()
{
    QTest::addColumn<QString>("name"); // relative to the test's folder
    QTest::addColumn<QString>("link"); // "" none, "symbolic" or "hard" to the journal
    // Each row names the journal, or a file SQLite keeps beside it, directly, by a path through ..
    // and ., or through a link.
    QTest::newRow("the journal") << "Velmora/journal.sqlite"
                                 << "";
    QTest::newRow("by a roundabout path") << "Velmora/../Velmora/./journal.sqlite"
                                          << "";
    QTest::newRow("its write-ahead log") << "Velmora/journal.sqlite-wal"
                                         << "";
    QTest::newRow("its shared memory") << "Velmora/journal.sqlite-shm"
                                       << "";
    QTest::newRow("a symbolic link to it") << "link.sqlite"
                                           << "symbolic";
    QTest::newRow("a hard link to it") << "hard.sqlite"
                                       << "hard";
}

void TestJournalCopies::backupNeverOntoTheJournal()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    const QString target = path(name);
    // QFile::link makes a symbolic link; ::link is the POSIX hard link, which returns 0 on
    // success.
    if (link == QLatin1String("symbolic"))
        QVERIFY(QFile::link(journalFile(), target));
    else if (link == QLatin1String("hard"))
        QCOMPARE(
            ::link(QFile::encodeName(journalFile()).constData(), QFile::encodeName(target).constData()), 0);
    const QStringList before = filesIn(QFileInfo(journalFile()).absolutePath());
    // The write-ahead log is taken as hex, so any change to it shows up in the comparison.
    const QString walBefore = QString::fromLatin1(fileBytes(journalFile() + QStringLiteral("-wal")).toHex());
    CopyFault fault = CopyFault::Journal;
    const Result<void> backedUp = backUpJournal(*store, target, &fault);
    QVERIFY(!backedUp);
    QCOMPARE(fault, CopyFault::Target);
    // The reason names the journal whichever of the six paths was given.
    QVERIFY2(backedUp.reason().contains(QLatin1String("journal itself")), qPrintable(backedUp.reason()));
    QCOMPARE(filesIn(QFileInfo(journalFile()).absolutePath()), before);
    QCOMPARE(QString::fromLatin1(fileBytes(journalFile() + QStringLiteral("-wal")).toHex()), walBefore);
    Peek journal(journalFile());
    QCOMPARE(journal.rows(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    // The list model gives the three readings in this order, the reverse of their ids.
    QCOMPARE(namesIn(*store), (QStringList{"Zoë", "Lee, Ann", "Ann Lee"}));
}

void TestJournalCopies::restoreKeepsTheJournalAside()
{
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    // A backup of another journal holding two readings, so the names read after the restore show
    // which journal is open.
    const QString backup = backupHolding(
        {QStringLiteral("Bea Lind"), QStringLiteral("Cy Moor")}, path(QStringLiteral("backup.sqlite")));
    QVERIFY(!backup.isEmpty());
    const QByteArray backupBytes = fileBytes(backup);

    // checkBackup reads the backup without restoring it, giving its reading count and schema
    // version.
    const Result<BackupContents> checked = checkBackup(backup);
    QVERIFY2(checked, qPrintable(checked.reason()));
    QCOMPARE(checked->readings, 2);
    QCOMPARE(checked->version, journalSchemaVersion);

    const Result<QString> restored = restoreJournal(*store, backup);
    QVERIFY2(restored, qPrintable(restored.reason()));
    // The journal as it was, aside under the time, with all it held.
    QCOMPARE(*restored, journalFile() + QStringLiteral(".before-restore-20261213T100000Z"));
    {
        Peek aside(*restored);
        QCOMPARE(aside.rows(QStringLiteral("SELECT name FROM readings ORDER BY id")),
            (QStringList{"Ann Lee", "Lee, Ann", "Zoë"}));
        // 9 + 9 + 8 = 26 spread cards, since the third reading holds eight.
        QCOMPARE(aside.value(QStringLiteral("SELECT count(*) FROM spread_cards")), QStringLiteral("26"));
    }
    // The backup in its place, open for keeping, private; the backup itself untouched.
    QVERIFY(store->isOpen() && !store->isReadOnly());
    QCOMPARE(namesIn(*store), (QStringList{"Cy Moor", "Bea Lind"}));
    // Keeping a reading succeeds, so the restored journal is writable and not only readable.
    QVERIFY(store->keep(makeReading(QStringLiteral("Dee Nash"), QStringLiteral("2"), QStringLiteral("May"),
                            QStringLiteral("1990")),
        {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}));
    QCOMPARE(modeOf(journalFile()), 0600);
    QCOMPARE(fileBytes(backup), backupBytes);
    // A second restore in the same second keeps both earlier journals.
    QVERIFY(restoreJournal(*store, backup));
    QVERIFY(QFileInfo::exists(journalFile() + QStringLiteral(".before-restore-20261213T100000Z-2")));
    QCOMPARE(namesIn(*store), (QStringList{"Cy Moor", "Bea Lind"}));
}

void TestJournalCopies::restoreAnEarlierVersion()
{
    // A backup an earlier Velmora made: restored, then brought up to date like any journal.
    const QString backup = path(QStringLiteral("old-backup.sqlite"));
    // A journal of schema version 3 from the test data folder, copied so the restore never touches
    // the test data itself.
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR "/journal-version-3.sqlite"), backup));
    auto store = openStore(JournalStore::OpenMode::ExistingOnly);
    QVERIFY(!store->isOpen());
    const Result<QString> restored = restoreJournal(*store, backup);
    QVERIFY2(restored, qPrintable(restored.reason()));
    // There was no journal to keep aside.
    QCOMPARE(*restored, QString());
    // The restored journal reads back after being brought to the current version, as the next
    // check confirms.
    QCOMPARE(namesIn(*store), (QStringList{"Zoë Ñuñez", "Maria Lopez", "Jean-Luc Picard"}));
    Peek journal(journalFile());
    QCOMPARE(journal.value(QStringLiteral("PRAGMA user_version")), QString::number(journalSchemaVersion));
}

void TestJournalCopies::restoreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("check"); // the words that name the check that failed
    // Each check string is a part of the reason restoreJournal must give; checkBackup must give
    // the same reason for every row but the journal itself.
    QTest::newRow("no such file") << "missing"
                                  << "it cannot be read";
    QTest::newRow("a text file") << "text"
                                 << "it is not a Velmora journal (it is no SQLite database)";
    QTest::newRow("another program's database") << "foreign"
                                                << "it is not a Velmora journal (it holds tables of its own)";
    QTest::newRow("an empty database") << "empty"
                                       << "it is not a Velmora journal";
    QTest::newRow("a later version") << "later"
                                     << "it was written by a later version of Velmora (journal version 99";
    QTest::newRow("a damaged page") << "damaged"
                                    << "it fails SQLite's integrity check";
    QTest::newRow("the journal itself") << "journal"
                                        << "is the journal itself";
}

void TestJournalCopies::restoreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, check);
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    QString backup = path(QStringLiteral("backup.sqlite"));
    if (kind == QLatin1String("text")) {
        // Text that is no SQLite database: a CSV header line repeated 200 times.
        QVERIFY(writeBytes(backup, QByteArray("Kept,Name\r\n").repeated(200)));
    } else if (kind == QLatin1String("foreign") || kind == QLatin1String("empty")) {
        Peek other(backup);
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)")));
        // For foreign, the || stops before the DROP and leaves another program's table. For empty,
        // the table is made and then dropped, so the file is a written SQLite database that holds
        // no table.
        QVERIFY(kind == QLatin1String("foreign") || other.exec(QStringLiteral("DROP TABLE invoices")));
    } else if (kind == QLatin1String("later")) {
        QVERIFY(!backupHolding({QStringLiteral("Bea Lind")}, backup).isEmpty());
        // A real backup whose user_version is then set to 99, above this build's schema version.
        QVERIFY(Peek(backup).exec(QStringLiteral("PRAGMA user_version = 99")));
    } else if (kind == QLatin1String("damaged")) {
        // The marker goes into a reader's name this time, and the page holding it is damaged in
        // the backup.
        QVERIFY(!backupHolding({noteSpillingOver(QStringLiteral("MIDDLE-OF-THE-NAME"))}, backup).isEmpty());
        QVERIFY(!damagePageHolding(backup, "MIDDLE-OF-THE-NAME").isEmpty());
    } else if (kind == QLatin1String("journal")) {
        // The journal's own file is offered as the backup.
        backup = journalFile();
    }
    const QByteArray backupBefore = fileBytes(backup);
    const QStringList journalFolderBefore = filesIn(QFileInfo(journalFile()).absolutePath());

    const Result<QString> restored = restoreJournal(*store, backup);
    QVERIFY(!restored);
    QVERIFY2(restored.reason().contains(check), qPrintable(restored.reason()));
    QVERIFY2(restored.reason().contains(QDir::toNativeSeparators(backup)), qPrintable(restored.reason()));
    // checkBackup takes only the path and no store, so it cannot tell the journal itself apart;
    // that row is left out of the comparison.
    if (kind != QLatin1String("journal"))
        QCOMPARE(checkBackup(backup).reason(), restored.reason());
    // Nothing changes: the journal is open as it was, and the file offered is left alone.
    QCOMPARE(filesIn(QFileInfo(journalFile()).absolutePath()), journalFolderBefore);
    QCOMPARE(namesIn(*store), (QStringList{"Zoë", "Lee, Ann", "Ann Lee"}));
    // The journal stays writable, and the offered file keeps its bytes, the journal's own included
    // in the last row.
    QVERIFY(!store->isReadOnly());
    QCOMPARE(fileBytes(backup), backupBefore);
}

void TestJournalCopies::restoreOnAFullDisk()
{
    // The journal on a small disk without room for the backup's copy beside it.
    TmpfsDisk disk(QFileInfo(journalFile()).absolutePath(), 1024);
    TMPFS_DISK_OR_SKIP(disk);
    auto store = storeWithThreeReadings();
    QVERIFY(store);
    QStringList names;
    // Forty readings with names of over 3000 characters each, so the backup's copy does not fit in
    // the room left on the filled disk.
    for (int k = 0; k < 40; ++k)
        names.append(QStringLiteral("Reader %1 ").arg(k) + QString(3000, u'r'));
    const QString backup = backupHolding(names, path(QStringLiteral("backup.sqlite")));
    QVERIFY(!backup.isEmpty());
    // The journal is already on the disk, while the backup lies outside it in the test folder.
    QVERIFY(disk.fillTo(96));
    const QByteArray journalBefore = fileBytes(journalFile());
    const QStringList before = filesIn(disk.path());

    const Result<QString> restored = restoreJournal(*store, backup);
    QVERIFY(!restored);
    QVERIFY2(
        restored.reason().contains(QLatin1String("No space left on device")), qPrintable(restored.reason()));
    // Nothing is left on the disk: no partial copy of the backup and no journal kept aside.
    QCOMPARE(filesIn(disk.path()), before);
    QCOMPARE(namesIn(*store), (QStringList{"Zoë", "Lee, Ann", "Ann Lee"}));
    // Room again: the same backup restores.
    QVERIFY(disk.makeRoom());
    QVERIFY(restoreJournal(*store, backup));
    QCOMPARE(namesIn(*store).size(), 40);
    // Closes the journal before the disk at its folder goes away at the end of the test.
    store.reset();
}

VELMORA_CORE_TEST_MAIN(TestJournalCopies)
#include "test_journal_copies.moc"
