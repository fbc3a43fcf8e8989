/*
 * Wraps one Unix-domain stream descriptor per object, which can be moved but never copied and is
 * closed by the object that holds it when that object is destroyed or assigned over. Every
 * descriptor is non-blocking, so the send and receive loops treat EAGAIN as nothing for now and
 * wait with poll against a QDeadlineTimer. A listener is bound, narrowed to its owner and only
 * then set listening. A peer connects and sends with sendAll, and the listener accepts and drains
 * with receiveAvailable.
 */
#include "platform/LocalSocket.h"

#include <QFile>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

Result<sockaddr_un> addressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The name and its closing zero must fit.
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path))
        return Failure{QStringLiteral("The socket's path is too long: %1").arg(path)};
    // The address was zeroed when it was declared, so the closing zero is already in place after
    // the copy.
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    return address;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for one of events on the socket until the deadline; false when it passed first.
bool waitFor(int descriptor, short events, QDeadlineTimer deadline)
{
    pollfd watched = {descriptor, events, 0};
    while (true) {
        const qint64 remaining = deadline.remainingTime();
        // A deadline that never expires reports -1, and poll then waits without limit; other
        // remaining times are capped so that they fit in an int.
        const int ready = ::poll(&watched, 1, remaining < 0 ? -1 : int(qMin<qint64>(remaining, 1 << 30)));
        if (ready > 0)
            return true;
        // After an interruption, the loop recomputes the remaining time and polls again. A timeout
        // or any other error gives false.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed before the other object's descriptor is taken,
        // which leaves the other object closed.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

LocalSocket::~LocalSocket()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Result<LocalSocket> LocalSocket::listenAt(const QString& path)
{
    const Result<sockaddr_un> address = addressOf(path);
    if (!address)
        return address.failure();
    // Once the descriptor is owned by socket, every failure return below closes it through the
    // destructor.
    LocalSocket socket(newSocket());
    if (!socket.isOpen())
        return Failure{qt_error_string(errno)};
    // bind creates the socket file and fails when anything already exists at the path.
    if (::bind(socket.m_descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Failure{qt_error_string(errno)};
    // Nobody can connect before listen(), so the file is private before anyone could use it.
    const QByteArray name = QFile::encodeName(path);
    // If chmod or listen fails, the file that bind made is removed so that a later attempt can
    // bind again.
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.m_descriptor, SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        return Failure{qt_error_string(error)};
    }
    return socket;
}

Result<LocalSocket> LocalSocket::connectTo(const QString& path)
{
    const Result<sockaddr_un> address = addressOf(path);
    if (!address)
        return address.failure();
    LocalSocket socket(newSocket());
    if (!socket.isOpen())
        return Failure{qt_error_string(errno)};
    // A Unix-domain connect completes at once or fails at once: a listener with a full backlog
    // answers EAGAIN, which the caller treats like nobody listening yet.
    if (::connect(socket.m_descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Failure{qt_error_string(errno)};
    return socket;
}

LocalSocket LocalSocket::accept() const
{
    // When no connection is waiting, accept4 returns -1 and the result is a closed socket. The
    // accepted descriptor is given its own non-blocking and close-on-exec flags.
    return LocalSocket(::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

bool LocalSocket::sendAll(const QByteArray& bytes, QDeadlineTimer deadline) const
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL: a reader that went away is an error here, not a SIGPIPE ending the program.
        const ssize_t written
            = ::send(m_descriptor, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            // A partial send advances the offset, and the rest is sent on the next pass.
            sent += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full send buffer waits for room until the deadline, then the send is tried again.
            if (!waitFor(m_descriptor, POLLOUT, deadline))
                return false;
        } else {
            // A zero-byte send or any other error, such as EPIPE from a peer that left, ends the
            // send with false.
            return false;
        }
    }
    return true;
}

bool LocalSocket::receiveAvailable(QByteArray& buffer, qsizetype limit) const
{
    char chunk[4096];
    while (buffer.size() < limit) {
        // The request is trimmed so the buffer never grows past limit: with a limit of 10000 and
        // 8000 bytes held, at most 2000 are asked for.
        const size_t wanted = size_t(qMin<qsizetype>(qsizetype(sizeof chunk), limit - buffer.size()));
        const ssize_t received = ::recv(m_descriptor, chunk, wanted, 0);
        // A recv of 0 means the peer closed. EAGAIN means everything available has been read, and
        // EINTR tries again.
        if (received > 0)
            buffer.append(chunk, received);
        else if (received == 0)
            return false;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        else if (errno != EINTR)
            return false;
    }
    // Reaching the limit returns true, and any bytes beyond it stay unread in the socket.
    return true;
}

bool LocalSocket::waitForReadable(QDeadlineTimer deadline) const
{
    return waitFor(m_descriptor, POLLIN, deadline);
}

} // namespace velmora
