#include "TestMain.h"
#include "platform/WholeFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::WholeFileWriter::Mode)

namespace {

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// While it lives, no file of this process can grow past a number of bytes: a write that would
// cross the limit writes what fits and the next one fails with EFBIG, as on a disk that fills up
// during the save. SIGXFSZ, which would end the process, is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_before.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_before = {};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

} // namespace

// Writing a whole file: the bytes and modes of what is written, and every way a save can fail,
// after which the file that was there is unchanged and no temporary file is left.
class TestWholeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writes_data();
    void writes();
    void followsSymbolicLink();
    void failures_data();
    void failures();
    void writtenInParts_data();
    void writtenInParts();
    void filledByAnotherWriter();
    void linkItselfReplaced();

private:
    std::optional<QTemporaryDir> m_dir;
};

void TestWholeFile::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestWholeFile::writes_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("earlierMode"); // -1: no file there yet
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");

    const QByteArray pdf = "%PDF-" + randomBytes(3 * 1024 * 1024, 1);
    // clang-format off
    QTest::newRow("a new file, umask 022") << 0022 << -1 << pdf << 0644;
    QTest::newRow("a new file, umask 077") << 0077 << -1 << pdf << 0600;
    QTest::newRow("a new empty file") << 0027 << -1 << QByteArray() << 0640;
    QTest::newRow("a replaced file keeps its mode") << 0077 << 0604 << pdf << 0604;
    QTest::newRow("a replaced executable keeps its mode") << 0022 << 0750 << QByteArray("#!/bin/sh\n") << 0750;
    // clang-format on
}

void TestWholeFile::writes()
{
    QFETCH(int, umask);
    QFETCH(int, earlierMode);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    const QString path = m_dir->filePath(QStringLiteral("reading.pdf"));
    if (earlierMode >= 0) {
        QVERIFY(writeBytes(path, randomBytes(200 * 1024, 2)));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)) == 0);
    }
    const mode_t before = ::umask(mode_t(umask));
    const auto restore = qScopeGuard([before] { ::umask(before); });

    const Result<void> written = writeWholeFile(path, bytes);
    QVERIFY2(written.ok(), qPrintable(written.reason()));
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reading.pdf"});
}

void TestWholeFile::followsSymbolicLink()
{
    const QString target = m_dir->filePath(QStringLiteral("target.vlm"));
    const QString link = m_dir->filePath(QStringLiteral("link.vlm"));
    QVERIFY(writeBytes(target, "earlier"));
    QVERIFY(QFile::link(QStringLiteral("target.vlm"), link));

    QVERIFY(writeWholeFile(link, "later").ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("later"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{"link.vlm", "target.vlm"}));
}

void TestWholeFile::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");

    // clang-format off
    QTest::newRow("the folder does not exist") << "missing folder" << "No such file or directory";
    QTest::newRow("the path names a folder") << "folder" << "The path names a folder, not a file";
    // The first write is cut short at the limit, the next one fails.
    QTest::newRow("the disk fills up during the writes") << "limit 4000" << "File too large";
    QTest::newRow("not one byte fits") << "limit 0" << "File too large";
    QTest::newRow("a read-only folder") << "read-only folder" << "Permission denied";
    QTest::newRow("a read-only file") << "read-only file" << "Permission denied";
    // clang-format on
}

void TestWholeFile::failures()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString folder = m_dir->filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + QStringLiteral("/reading.pdf");
    const QByteArray earlier = randomBytes(100 * 1024, 3);
    QVERIFY(writeBytes(path, earlier));
    const QStringList entries
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::optional<FileSizeLimit> limit;
    // The temporary folder can be removed only when this one is writable again.
    const auto unlock = qScopeGuard([folder] { ::chmod(QFile::encodeName(folder).constData(), 0700); });
    if (fault == QLatin1String("missing folder")) {
        path = m_dir->filePath(QStringLiteral("not there/reading.pdf"));
    } else if (fault == QLatin1String("folder")) {
        path = folder;
    } else if (fault.startsWith(QLatin1String("limit "))) {
        QVERIFY(limit.emplace(rlim_t(fault.mid(6).toInt())).isSet());
    } else {
        const bool ofFolder = fault == QLatin1String("read-only folder");
        const QString locked = ofFolder ? folder : path;
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), ofFolder ? 0555 : 0444) == 0);
        if (::access(QFile::encodeName(locked).constData(), W_OK) == 0)
            QSKIP("permission bits do not stop this user from writing (running as root)");
    }

    const QByteArray pdf = "%PDF-" + randomBytes(64 * 1024, 4);
    const Result<void> written = writeWholeFile(path, pdf);
    limit.reset();
    QVERIFY(!written.ok());
    QCOMPARE(written.reason(), reason);
    QCOMPARE(fileBytes(folder + QStringLiteral("/reading.pdf")), earlier);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("not there"))));
}

void TestWholeFile::writtenInParts_data()
{
    QTest::addColumn<WholeFileWriter::Mode>("mode");
    QTest::addColumn<int>("earlierMode"); // -1: no file there yet
    QTest::addColumn<int>("expectedMode");
    QTest::newRow("a new file") << WholeFileWriter::Mode::LikeDocuments << -1 << 0644;
    QTest::newRow("a replaced file keeps its mode") << WholeFileWriter::Mode::LikeDocuments << 0604 << 0604;
    QTest::newRow("a new private file") << WholeFileWriter::Mode::Private << -1 << 0600;
    QTest::newRow("a file made private") << WholeFileWriter::Mode::Private << 0644 << 0600;
}

void TestWholeFile::writtenInParts()
{
    QFETCH(WholeFileWriter::Mode, mode);
    QFETCH(int, earlierMode);
    QFETCH(int, expectedMode);
    const mode_t before = ::umask(0022);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    const QString path = m_dir->filePath(QStringLiteral("export.csv"));
    const QByteArray earlier = "kept until the end";
    if (earlierMode >= 0) {
        QVERIFY(writeBytes(path, earlier));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)) == 0);
    }
    // Many short lines, more than one gathering of them, and a piece larger than a gathering.
    QByteArray expected;
    std::optional<WholeFileWriter> file(std::in_place, path, mode);
    QVERIFY(file->open());
    for (int line = 0; line < 60000; ++line) {
        const QByteArray bytes = "line " + QByteArray::number(line) + ",\"with a comma\"\r\n";
        QVERIFY(file->write(bytes));
        expected += bytes;
    }
    const QByteArray large = randomBytes(3 * 1024 * 1024, 5);
    QVERIFY(file->write(large));
    expected += large;
    QVERIFY(file->write("end\r\n"));
    expected += "end\r\n";
    // Until the commit, what was there is there.
    QCOMPARE(fileBytes(path), earlierMode >= 0 ? earlier : QByteArray("(unreadable)"));
    QVERIFY(file->commit());
    file.reset();
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(modeOf(path), expectedMode);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.csv"});

    // Given up before its commit, a writer leaves the file as it was and nothing beside it.
    file.emplace(path, mode);
    QVERIFY(file->open());
    QVERIFY(file->write(randomBytes(2 * 1024 * 1024, 6)));
    file.reset();
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.csv"});
}

void TestWholeFile::filledByAnotherWriter()
{
    // As SQLite fills the empty temporary file of a backup: what is in it takes the target's place.
    const QString path = m_dir->filePath(QStringLiteral("backup.sqlite"));
    QVERIFY(writeBytes(path, "an earlier backup"));
    WholeFileWriter file(path, WholeFileWriter::Mode::Private);
    QVERIFY(file.open());
    QCOMPARE(QFileInfo(file.temporaryPath()).absolutePath(), m_dir->path());
    QCOMPARE(QFileInfo(file.temporaryPath()).size(), 0);
    QCOMPARE(modeOf(file.temporaryPath()), 0600);
    const QByteArray copy = randomBytes(100 * 1024, 7);
    QVERIFY(writeBytes(file.temporaryPath(), copy));
    QCOMPARE(fileBytes(path), QByteArray("an earlier backup"));
    QVERIFY(file.commit());
    QCOMPARE(fileBytes(path), copy);
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.sqlite"});
}

void TestWholeFile::linkItselfReplaced()
{
    // Links::Replace puts the file where the link was; the file it named stays as it was.
    const QString target = m_dir->filePath(QStringLiteral("elsewhere.sqlite"));
    const QString link = m_dir->filePath(QStringLiteral("journal.sqlite"));
    QVERIFY(writeBytes(target, "the linked file"));
    QVERIFY(QFile::link(QStringLiteral("elsewhere.sqlite"), link));
    WholeFileWriter file(link, WholeFileWriter::Mode::Private, WholeFileWriter::Links::Replace);
    QCOMPARE(file.targetPath(), link);
    QVERIFY(file.open());
    QVERIFY(file.write("restored"));
    QVERIFY(file.commit());
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(link), QByteArray("restored"));
    QCOMPARE(fileBytes(target), QByteArray("the linked file"));
}

VELMORA_CORE_TEST_MAIN(TestWholeFile)
#include "test_whole_file.moc"
