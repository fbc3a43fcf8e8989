#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace velmora {

// Holds a lock file in the user's runtime folder while the program runs, so that a second copy
// can tell that one is running already. A copy that died without removing its lock (killed, or
// crashed) does not block the next start: the lock names a process that no longer exists and is
// taken over.
class SingleInstance
{
public:
    // The lock file every copy of the program uses.
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    // True when this copy now holds the lock; false when another running copy holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace velmora
