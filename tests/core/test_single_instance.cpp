#include "TestMain.h"
#include "platform/SingleInstance.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velmora;

// The lock and the hand-over of a reading file between two copies, here two instances in one
// process (the lock names the process, so the second finds it held); the copy that hands over
// waits for an answer, so it runs on a thread of its own while the first answers on this one.
// The first copy listens only once its window is on the screen, so a second copy may come in
// between. Two real processes are tested by tests/system/single_instance.sh.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathArrivesAsSent_data();
    void pathArrivesAsSent();
    void secondStartBeforeTheFirstListens();
    void socketIsTheUsersAlone();
    void brokenHandOverLeavesTheListener_data();
    void brokenHandOverLeavesTheListener();
    void socketLeftBehindIsReplaced();
    void copyWithoutTheLockNeverListens();
    void endedCopyTakesItsSocketAway();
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

// True once the other end has closed the connection (after whatever it sent before).
bool hungUp(int fd)
{
    char byte;
    while (true) {
        const ssize_t received = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (received == 0 || (received < 0 && errno == ECONNRESET))
            return true;
        if (received < 0)
            return false;
    }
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
    first.listen();
    QVERIFY(first.isListening());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);

    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QVERIFY(handOverFromAnotherThread(second, path));
    QTRY_COMPARE(handed.size(), 1);
    QCOMPARE(handed.first().first().toString(), path);
}

void TestSingleInstance::secondStartBeforeTheFirstListens()
{
    // The first copy holds the lock but its window is not on the screen yet, so it does not
    // listen. A second copy already finds the lock held (without a file it says so and ends), and
    // one with a file keeps trying until the first listens, which takes the file then.
    const QString lock = m_folder.filePath(QStringLiteral("early.lock"));
    SingleInstance first(lock);
    QVERIFY(first.acquire());
    QVERIFY(!first.isListening());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);

    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QTimer::singleShot(400, &first, &SingleInstance::listen);
    QVERIFY(handOverFromAnotherThread(second, QStringLiteral("/tmp/early.vlm")));
    QVERIFY(first.isListening());
    QTRY_COMPARE(handed.size(), 1);
    QCOMPARE(handed.first().first().toString(), QStringLiteral("/tmp/early.vlm"));
}

void TestSingleInstance::socketIsTheUsersAlone()
{
    // Outside a runtime folder (in /tmp, without XDG_RUNTIME_DIR) the folder does not keep other
    // users out: the socket itself does.
    const QString lock = m_folder.filePath(QStringLiteral("private.lock"));
    SingleInstance first(lock);
    QVERIFY(first.acquire());
    first.listen();
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(first.socketPath()).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

void TestSingleInstance::brokenHandOverLeavesTheListener_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("gone before the line ends") << QByteArray("/tmp/half.vl") << false;
    QTest::newRow("an empty line") << QByteArray("\n") << false;
    QTest::newRow("longer than any path, no line feed") << QByteArray(70 * 1024, 'x') << true;
    QTest::newRow("connected, nothing sent") << QByteArray() << false;
}

void TestSingleInstance::brokenHandOverLeavesTheListener()
{
    // A connection that does not hand a path over as a second copy does opens nothing, and the
    // copy goes on taking the files that come after it.
    QFETCH(QByteArray, sent);
    QFETCH(bool, staysOpen);
    const QString lock = m_folder.filePath(QStringLiteral("broken.lock"));
    SingleInstance first(lock);
    QVERIFY(first.acquire());
    first.listen();
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(first.socketPath()).constData(), sizeof address.sun_path);
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Written from another thread: a long line fills the socket's buffer until the copy reads.
    auto written = std::async(std::launch::async, [&] {
        qsizetype done = 0;
        while (done < sent.size()) {
            const ssize_t n = ::send(fd, sent.constData() + done, size_t(sent.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += n;
        }
        if (!staysOpen)
            ::shutdown(fd, SHUT_WR);
    });
    while (written.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    // The copy hangs up: a connection that never ends its line does not hold it for good.
    QTRY_VERIFY(hungUp(fd));
    ::close(fd);
    QCOMPARE(handed.size(), 0);

    SingleInstance second(lock);
    QVERIFY(handOverFromAnotherThread(second, QStringLiteral("/tmp/after.vlm")));
    QTRY_COMPARE(handed.size(), 1);
    QCOMPARE(handed.first().first().toString(), QStringLiteral("/tmp/after.vlm"));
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
    first.listen();
    QVERIFY(first.isListening());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    QVERIFY(handOverFromAnotherThread(second, QStringLiteral("/tmp/a.vlm")));
    QTRY_COMPARE(handed.size(), 1);
}

void TestSingleInstance::copyWithoutTheLockNeverListens()
{
    // A second copy must not take the running copy's socket for one left behind.
    const QString lock = m_folder.filePath(QStringLiteral("taken.lock"));
    SingleInstance first(lock);
    QVERIFY(first.acquire());
    first.listen();
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    SingleInstance second(lock);
    QVERIFY(!second.acquire());
    second.listen();
    QVERIFY(!second.isListening());

    SingleInstance third(lock);
    QVERIFY(handOverFromAnotherThread(third, QStringLiteral("/tmp/b.vlm")));
    QTRY_COMPARE(handed.size(), 1);
}

void TestSingleInstance::endedCopyTakesItsSocketAway()
{
    // A copy that ends in order leaves neither its socket nor its lock: the next start is the
    // first copy again, and listens.
    const QString lock = m_folder.filePath(QStringLiteral("ended.lock"));
    QString socketPath;
    {
        SingleInstance first(lock);
        QVERIFY(first.acquire());
        first.listen();
        socketPath = first.socketPath();
        QVERIFY(QFileInfo::exists(socketPath));
    }
    QVERIFY(!QFileInfo::exists(socketPath));
    SingleInstance next(lock);
    QVERIFY(next.acquire());
    next.listen();
    QVERIFY(next.isListening());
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
