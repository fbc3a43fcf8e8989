#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace velmora {

// Holds a lock file in the user's runtime folder while the program runs, so that a second copy
// can tell that one is running already. A copy that died without removing its lock (killed, or
// crashed) does not block the next start: the lock names a process that no longer exists and is
// taken over.
//
// The copy holding the lock also listens on a local socket beside it, through which a second
// copy started with a reading file hands that file over (fileHandedOver()) instead of opening it
// itself. The runtime folder is the user's own, and the socket takes connections from that user
// only.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The lock file every copy of the program uses.
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy now holds the lock, and then listens for files handed over (a socket
    // left behind by a killed copy is replaced); false when another running copy holds it.
    bool acquire();

    // In the second copy: hands a file's path to the copy holding the lock and waits, at most
    // timeoutMs, until it has taken it. False when no copy took it (none listens, or it does not
    // answer).
    bool handOver(const QString& filePath, int timeoutMs = 5000) const;

    // Where the copy holding the lock listens: the lock's path with ".socket" for ".lock".
    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    // A second copy handed this path over (as it was given; the second copy sends it absolute).
    void fileHandedOver(const QString& filePath);

private:
    void readHandOver(QLocalSocket* socket);

    std::unique_ptr<QLockFile> m_lock;
    QString m_socketPath;
    QLocalServer* m_server = nullptr;
};

} // namespace velmora
