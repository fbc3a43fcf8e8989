#include "platform/SingleInstance.h"

#include "platform/LocalSocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <functional>

namespace velmora {

namespace {

// One path per connection, in UTF-8 and percent-encoded (a file name may hold a line feed), ended
// by a line feed; the copy that takes it answers with one line feed. A path longer than this is no
// path a file manager hands over.
constexpr qsizetype maxHandOverBytes = 64 * 1024;
constexpr char endOfLine = '\n';

QString socketPathFor(const QString& lockPath)
{
    QString path = lockPath;
    if (path.endsWith(QStringLiteral(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

// One second copy's connection, in the copy that listens: its line is read as it arrives, then
// answered, and the connection closes.
class HandOverReader : public QObject
{
public:
    HandOverReader(LocalSocket socket, QObject* parent, std::function<void(const QString&)> deliver)
        : QObject(parent)
        , m_socket(std::move(socket))
        , m_notifier(std::make_unique<QSocketNotifier>(m_socket.descriptor(), QSocketNotifier::Read))
        , m_deliver(std::move(deliver))
    {
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &HandOverReader::read);
        // What came with the connection is there already.
        read();
    }

private:
    void read()
    {
        if (m_done)
            return;
        const bool open = m_socket.receiveAvailable(m_received, maxHandOverBytes);
        const qsizetype end = m_received.indexOf(endOfLine);
        if (end < 0) {
            // Gone before its line ended, or a line longer than any path: nothing to open.
            if (!open || m_received.size() >= maxHandOverBytes)
                finish();
            return;
        }
        const QByteArray line = m_received.left(end);
        // Answered before the file opens: opening it may show a message that waits for the user,
        // while the second copy only needs to know that the path arrived. One byte always fits
        // into the empty buffer of a new connection.
        (void)m_socket.sendAll(QByteArray(1, endOfLine), QDeadlineTimer(0));
        finish();
        if (!line.isEmpty())
            m_deliver(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
    }

    void finish()
    {
        m_done = true;
        m_notifier->setEnabled(false);
        deleteLater();
    }

    LocalSocket m_socket;
    // Declared after the socket it watches, so that it goes first.
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(const QString&)> m_deliver;
    QByteArray m_received;
    bool m_done = false;
};

} // namespace

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/velmora.lock");
}

SingleInstance::SingleInstance(const QString& lockPath, QObject* parent)
    : QObject(parent)
    , m_lock(std::make_unique<QLockFile>(lockPath))
    , m_socketPath(socketPathFor(lockPath))
{
    // The lock is held for the whole run, so it must never be taken for stale while we live.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // A copy that ends in order takes its socket away before its lock goes; a killed one leaves
    // both behind, for the next start to replace.
    if (m_listener) {
        m_listenerNotifier.reset();
        m_listener.reset();
        QFile::remove(m_socketPath);
    }
}

bool SingleInstance::acquire()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

void SingleInstance::listen()
{
    if (m_listenTried || !m_lock->isLocked())
        return;
    m_listenTried = true;
    // Holding the lock, this copy is the only one that may listen: a socket still there was left
    // by a copy that was killed, and nobody answers on it.
    QFile::remove(m_socketPath);
    Result<LocalSocket> listener = LocalSocket::listenAt(m_socketPath);
    // Without the socket the program still runs; a second copy then shows its message instead.
    if (!listener) {
        qWarning("velmora: cannot listen for files from other starts at %s: %s", qPrintable(m_socketPath),
            qPrintable(listener.reason()));
        return;
    }
    m_listener = std::make_unique<LocalSocket>(std::move(listener).value());
    m_listenerNotifier = std::make_unique<QSocketNotifier>(m_listener->descriptor(), QSocketNotifier::Read);
    connect(m_listenerNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptHandOvers);
}

void SingleInstance::acceptHandOvers()
{
    while (true) {
        LocalSocket connection = m_listener->accept();
        if (!connection.isOpen())
            return;
        new HandOverReader(std::move(connection), this,
            [this](const QString& filePath) { Q_EMIT fileHandedOver(filePath); });
    }
}

bool SingleInstance::handOver(const QString& filePath, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The running copy listens once its first window is on the screen, a moment after it took the
    // lock: a start in that moment tries again until the deadline.
    Result<LocalSocket> socket = LocalSocket::connectTo(m_socketPath);
    while (!socket) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(ulong(qBound(qint64(0), deadline.remainingTime(), qint64(50))));
        socket = LocalSocket::connectTo(m_socketPath);
    }
    if (!socket->sendAll(filePath.toUtf8().toPercentEncoding() + endOfLine, deadline))
        return false;
    QByteArray answer;
    while (!answer.contains(endOfLine)) {
        if (!socket->waitForReadable(deadline))
            return false;
        if (!socket->receiveAvailable(answer, 16) && !answer.contains(endOfLine))
            return false;
    }
    return true;
}

} // namespace velmora
