#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace velmora {

namespace {

// One path per connection, in UTF-8 and percent-encoded (a file name may hold a line feed), ended
// by a line feed; the copy that takes it answers with one line feed. A path longer than this is no
// path a file manager hands over.
constexpr qint64 maxHandOverBytes = 64 * 1024;
constexpr char endOfLine = '\n';

QString socketPathFor(const QString& lockPath)
{
    QString path = lockPath;
    if (path.endsWith(QStringLiteral(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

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

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (!m_lock->tryLock(0))
        return false;
    if (m_server)
        return true;
    // Holding the lock, this copy is the only one that may listen: a socket still there was left
    // by a copy that was killed, and nobody answers on it.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readHandOver(socket); });
            readHandOver(socket);
        }
    });
    // Without the socket the program still runs; a second copy then shows its message instead.
    if (!m_server->listen(m_socketPath))
        qWarning("velmora: cannot listen for files from other starts at %s: %s", qPrintable(m_socketPath),
            qPrintable(m_server->errorString()));
    return true;
}

void SingleInstance::readHandOver(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxHandOverBytes)
            socket->abort();
        return;
    }
    QByteArray line = socket->readLine(maxHandOverBytes);
    line.chop(1);
    // Answered before the file opens: opening it may show a message that waits for the user,
    // while the second copy only needs to know that the path arrived.
    socket->write(QByteArray(1, endOfLine));
    socket->flush();
    socket->disconnectFromServer();
    if (!line.isEmpty())
        Q_EMIT fileHandedOver(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
}

bool SingleInstance::handOver(const QString& filePath, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy takes the lock a moment before it listens: a start in that moment tries
    // again until the deadline.
    while (true) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(filePath.toUtf8().toPercentEncoding() + endOfLine);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return true;
}

} // namespace velmora
