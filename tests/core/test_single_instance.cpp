#include "TestMain.h"
#include "platform/SingleInstance.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velmora;

// The lock and the hand-over of a reading file between two copies, here two instances in one
// process (the lock names the process, so the second finds it held); the copy that hands over
// waits for an answer, so it runs on a thread of its own while the first answers on this one.
// Two real processes are tested by tests/system/single_instance.sh.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathArrivesAsSent_data();
    void pathArrivesAsSent();
    void socketLeftBehindIsReplaced();
    void nobodyListening();

private:
    QTemporaryDir m_folder;
};

namespace {

// Hands the path over from another thread, while this one runs the event loop until it is done.
bool handOverFromAnotherThread(const SingleInstance& second, const QString& path, int timeoutMs = 5000)
{
    auto handed = std::async(std::launch::async, [&] { return second.handOver(path, timeoutMs); });
    while (handed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    return handed.get();
}

} // namespace

void TestSingleInstance::pathArrivesAsSent_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks and letters beyond ASCII") << QStringLiteral("/home/zoë/my readings/Zoë Ann.vlm");
    // A file name may hold a line feed, which ends a path on the socket unless encoded.
    QTest::newRow("a line feed and a percent sign") << QStringLiteral("/tmp/two\nlines 100%.vlm");
    QTest::newRow("a long path") << (QStringLiteral("/tmp/") + QString(3000, u'd') + QStringLiteral(".vlm"));
}

void TestSingleInstance::pathArrivesAsSent()
{
    QFETCH(QString, path);
    const QString lock = m_folder.filePath(QStringLiteral("velmora.lock"));
    SingleInstance first(lock);
    QVERIFY(first.acquire());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);

    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QVERIFY(handOverFromAnotherThread(second, path));
    QTRY_COMPARE(handed.size(), 1);
    QCOMPARE(handed.first().first().toString(), path);
}

void TestSingleInstance::socketLeftBehindIsReplaced()
{
    // A socket nobody listens on, as a killed copy leaves it: bound, never listening.
    const QString lock = m_folder.filePath(QStringLiteral("stale.lock"));
    const QString socketPath = SingleInstance(lock).socketPath();
    QCOMPARE(socketPath, m_folder.filePath(QStringLiteral("stale.socket")));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(socketPath));

    SingleInstance first(lock);
    QVERIFY(first.acquire());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QVERIFY(handOverFromAnotherThread(second, QStringLiteral("/tmp/a.vlm")));
    QTRY_COMPARE(handed.size(), 1);
}

void TestSingleInstance::nobodyListening()
{
    // A lock held by a copy that does not listen (its socket could not be made): the hand-over
    // gives up at its deadline, and the second copy falls back to its message.
    const QString lock = m_folder.filePath(QStringLiteral("silent.lock"));
    QLockFile held(lock);
    QVERIFY(held.tryLock(0));
    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QVERIFY(!handOverFromAnotherThread(second, QStringLiteral("/tmp/a.vlm"), 600));
}

VELMORA_CORE_TEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
