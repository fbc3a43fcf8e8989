#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

Result<void> makePrivateFolder(const QString& path)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFileInfo folder(path);
    const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists()) {
        if (!QDir().mkpath(folder.absolutePath()) || !QDir().mkdir(folder.absoluteFilePath(), ownerOnly))
            return Failure{QStringLiteral("The folder %1 cannot be made.").arg(shown)};
        return {};
    }
    if (!folder.isDir())
        return Failure{QStringLiteral("The folder %1 cannot be made: a file has its name.").arg(shown)};
    // A folder an earlier version made readable to all is ours, so it is tightened; on a read-only
    // disk it cannot be, and the data in it can still be read.
    if ((folder.permissions() & ~ownerOnly).toInt() != 0)
        QFile::setPermissions(folder.absoluteFilePath(), ownerOnly);
    return {};
}

} // namespace velmora
