#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace velmora {

class LocalSocket;

// Holds a lock file in the user's runtime folder while the program runs, so that a second copy
// can tell that one is running already. A copy that died without removing its lock (killed, or
// crashed) does not block the next start: the lock names a process that no longer exists and is
// taken over.
//
// The copy holding the lock also listens on a local socket beside it, through which a second
// copy started with a reading file hands that file over (fileHandedOver()) instead of opening it
// itself. It takes the lock at once but listens only once its first window is on the screen
// (listen()): a second copy that comes in between tries again until it listens. The runtime
// folder is the user's own, and the socket takes connections from that user only.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The lock file every copy of the program uses.
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy now holds the lock; false when another running copy holds it.
    bool acquire();
    // Holding the lock: listens for files handed over (a socket left behind by a killed copy is
    // replaced). Once is enough; a copy that cannot listen still runs, and says why on stderr.
    void listen();
    bool isListening() const { return m_listener != nullptr; }

    // In the second copy: hands a file's path to the copy holding the lock and waits, at most
    // timeoutMs, until it has taken it; while that copy does not listen yet, it tries again. False
    // when no copy took it (none listened in time, or it did not answer).
    bool handOver(const QString& filePath, int timeoutMs = 5000) const;

    // Where the copy holding the lock listens: the lock's path with ".socket" for ".lock".
    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    // A second copy handed this path over (as it was given; the second copy sends it absolute).
    void fileHandedOver(const QString& filePath);

private:
    void acceptHandOvers();

    std::unique_ptr<QLockFile> m_lock;
    QString m_socketPath;
    std::unique_ptr<LocalSocket> m_listener;
    // Declared after the socket it watches, so that it goes first.
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
    bool m_listenTried = false;
};

} // namespace velmora
