#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace velmora {

// One end of a Unix-domain stream socket, closed when it goes: all that the hand-over of a reading
// file between two starts of the program needs. It stands in for Qt Network's QLocalSocket and
// QLocalServer because linking Qt Network makes every start load it and what it links (Kerberos,
// libproxy), which costs the first window about a tenth of its time; Qt Core's QSocketNotifier
// tells the listening copy when to read.
//
// Every socket is non-blocking and closed on exec; the calls that wait take a deadline.
class LocalSocket
{
public:
    LocalSocket() = default;
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    ~LocalSocket();

    // Listens at path, where nothing may be yet. The socket file is made for its owner alone
    // before it takes any connection.
    static Result<LocalSocket> listenAt(const QString& path);
    // Connects to whoever listens at path. Fails at once when nobody does: no file there, or a
    // socket left behind with nobody listening on it.
    static Result<LocalSocket> connectTo(const QString& path);

    bool isOpen() const { return m_descriptor >= 0; }
    // For QSocketNotifier.
    int descriptor() const { return m_descriptor; }

    // On a listening socket: the next connection waiting, or a closed socket when none waits.
    LocalSocket accept() const;

    // Sends all of bytes before the deadline. False when the other end is gone or the deadline
    // passes first.
    bool sendAll(const QByteArray& bytes, QDeadlineTimer deadline) const;
    // Appends what has arrived to buffer without waiting, at most up to limit bytes in all. False
    // once the other end has closed, or on an error; true while more may come.
    bool receiveAvailable(QByteArray& buffer, qsizetype limit) const;
    // Waits until something arrives (or the other end closes) before the deadline.
    bool waitForReadable(QDeadlineTimer deadline) const;

private:
    explicit LocalSocket(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

} // namespace velmora
