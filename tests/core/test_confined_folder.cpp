/*
 * Tests that a ConfinedFolder opens and lists only what lies beneath its root. initTestCase builds
 * a scratch tree once: the folder, a sibling "outside" folder, links that point out of and inside
 * the folder, and a named pipe. openFile runs each path under both resolutions, Kernel and
 * Components, and compares either the bytes read or the refusal's reason. entries lists folders by
 * the same two resolutions and checks the refusals for a link out, for "..", and for a folder that
 * does not exist.
 */
#include "TestMain.h"
#include "platform/ConfinedFolder.h"
#include "support/NamedPipe.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

using namespace velmora;

// Registering the enum lets Resolution serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ConfinedFolder::Resolution)

// A folder nothing outside of can be read through: what opens beneath it, and what is refused,
// resolved by the kernel and walked name by name.
class TestConfinedFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openFile_data();
    void openFile();
    void entries_data();
    void entries();

private:
    // Holds the whole scratch tree; the folder and "outside" are siblings inside it.
    QTemporaryDir m_scratch;
    QString m_folder;
    // Held in an optional so the pipe can be made in initTestCase, after the folder that holds it
    // exists.
    std::optional<NamedPipe> m_pipe;
};

void TestConfinedFolder::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_folder = m_scratch.filePath(QStringLiteral("folder"));
    // Because "outside" sits beside the folder, "../outside/secret" from inside the folder reaches
    // a real file; a refusal of that path therefore comes from the confinement and not from a
    // missing file.
    const QString outside = m_scratch.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeBytes(m_folder + QStringLiteral("/file"), "inside"));
    QVERIFY(writeBytes(m_folder + QStringLiteral("/sub/file"), "deeper"));
    QVERIFY(writeBytes(outside + QStringLiteral("/secret"), "outside"));
    QVERIFY(
        QFile::link(outside + QStringLiteral("/secret"), m_folder + QStringLiteral("/absolute-link-out")));
    QVERIFY(
        QFile::link(QStringLiteral("../outside/secret"), m_folder + QStringLiteral("/relative-link-out")));
    QVERIFY(QFile::link(outside, m_folder + QStringLiteral("/folder-link-out")));
    // Both links in this pair stay inside: link-in resolves to sub/file ("deeper"), and
    // sub/link-up-in resolves ../file from sub to the folder's file ("inside").
    QVERIFY(QFile::link(QStringLiteral("sub/file"), m_folder + QStringLiteral("/link-in")));
    QVERIFY(QFile::link(QStringLiteral("../file"), m_folder + QStringLiteral("/sub/link-up-in")));
    // Nothing writes to this pipe, so the row named "refused without waiting" passes only if
    // openFile refuses it without opening it for reading and blocking.
    m_pipe.emplace(m_folder + QStringLiteral("/pipe"));
    QVERIFY(m_pipe->isValid());
}

void TestConfinedFolder::openFile_data()
{
    QTest::addColumn<ConfinedFolder::Resolution>("resolution");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("contents"); // what is read, or empty for a refusal
    QTest::addColumn<QString>("reason"); // the refusal's reason, or empty; "link" for either link reason
    // clang-format off
    const QList<std::tuple<const char*, const char*, const char*, const char*>> rows = {
        {"a file", "file", "inside", ""},
        {"a file in a folder", "sub/file", "deeper", ""},
        {"doubled and trailing separators", "sub//file", "deeper", ""},
        {"a path that climbs out", "../outside/secret", "", "The path climbs out of the folder with \"..\""},
        {"a path that climbs and comes back", "sub/../file", "", "The path climbs out of the folder with \"..\""},
        {"an absolute path", "/etc/hostname", "", "An absolute path is not a path inside the folder"},
        {"a link to an absolute path outside", "absolute-link-out", "", "link"},
        {"a link that climbs out", "relative-link-out", "", "link"},
        {"a file through a linked folder outside", "folder-link-out/secret", "", "link"},
        {"a folder", "sub", "", "The path names a folder, not a file"},
        {"a named pipe, refused without waiting", "pipe", "", "The path names no regular file"},
        {"nothing there", "missing", "", "No such file or directory"},
    };
    // clang-format on
    for (const auto& [row, path, contents, reason] : rows) {
        // Each row is added once per resolution, so both must give the same contents or the same
        // reason.
        QTest::addRow("%s, kernel", row) << ConfinedFolder::Resolution::Kernel << path << contents << reason;
        QTest::addRow("%s, name by name", row)
            << ConfinedFolder::Resolution::Components << path << contents << reason;
    }
    // A link that stays inside: the kernel follows it, the walk name by name follows none.
    QTest::newRow("a link inside, kernel") << ConfinedFolder::Resolution::Kernel << "link-in"
                                           << "deeper"
                                           << "";
    QTest::newRow("a link up and inside, kernel") << ConfinedFolder::Resolution::Kernel << "sub/link-up-in"
                                                  << "inside"
                                                  << "";
    // Under Components any link is refused, even one whose target stays inside, and the exact
    // reason is compared.
    QTest::newRow("a link inside, name by name")
        << ConfinedFolder::Resolution::Components << "link-in"
        << ""
        << "A symbolic link on the way is not followed on this system";
}

void TestConfinedFolder::openFile()
{
    QFETCH(ConfinedFolder::Resolution, resolution);
    QFETCH(QString, path);
    QFETCH(QString, contents);
    QFETCH(QString, reason);
    const auto folder = ConfinedFolder::open(m_folder, resolution);
    QVERIFY2(folder, qPrintable(folder.reason()));
    QFile file;
    const auto opened = folder->openFile(file, path);
    // An empty contents column marks a row that must be refused.
    if (contents.isEmpty()) {
        QVERIFY(!opened);
        // A refused open must leave the QFile closed as well as return a failure.
        QVERIFY(!file.isOpen());
        // For "link" rows only the shared prefix is checked, because the reason for a link differs
        // between the resolutions after that prefix.
        if (reason == QLatin1String("link"))
            QVERIFY2(opened.reason().startsWith(QLatin1String("A symbolic link on the way")),
                qPrintable(opened.reason()));
        else
            QCOMPARE(opened.reason(), reason);
    } else {
        QVERIFY2(opened, qPrintable(opened.reason()));
        QCOMPARE(QString::fromUtf8(file.readAll()), contents);
    }
}

void TestConfinedFolder::entries_data()
{
    QTest::addColumn<ConfinedFolder::Resolution>("resolution");
    QTest::newRow("kernel") << ConfinedFolder::Resolution::Kernel;
    QTest::newRow("name by name") << ConfinedFolder::Resolution::Components;
}

void TestConfinedFolder::entries()
{
    QFETCH(ConfinedFolder::Resolution, resolution);
    const auto folder = ConfinedFolder::open(m_folder, resolution);
    QVERIFY2(folder, qPrintable(folder.reason()));
    // The empty path lists the folder itself. Links and the pipe appear as names without being
    // followed, and the order must match this alphabetical list exactly.
    QCOMPARE(*folder->entries(QString()),
        (QStringList{
            "absolute-link-out", "file", "folder-link-out", "link-in", "pipe", "relative-link-out", "sub"}));
    QCOMPARE(*folder->entries(QStringLiteral("sub")), (QStringList{"file", "link-up-in"}));
    // Listing through a link whose target is outside the folder is refused with the same link
    // reason that openFile gives.
    const auto outside = folder->entries(QStringLiteral("folder-link-out"));
    QVERIFY(!outside);
    QVERIFY2(outside.reason().startsWith(QLatin1String("A symbolic link on the way")),
        qPrintable(outside.reason()));
    QVERIFY(!folder->entries(QStringLiteral("..")));
    // Opening a root that does not exist fails under either resolution.
    QVERIFY(!ConfinedFolder::open(m_scratch.filePath(QStringLiteral("missing")), resolution));
}

VELMORA_CORE_TEST_MAIN(TestConfinedFolder)
#include "test_confined_folder.moc"
