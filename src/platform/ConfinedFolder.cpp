/*
 * Opens files and folder listings beneath one held folder descriptor. Each relative path is first
 * checked by its text alone. It is then resolved either by openat2 with RESOLVE_BENEATH or by
 * walking its names one at a time with openat and O_NOFOLLOW. An openat2 answer of ENOSYS is
 * remembered for the whole process, so later calls go straight to the walk.
 */
#include "platform/ConfinedFolder.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmora {

namespace {

// Set once a kernel has answered that it has no openat2 (before Linux 5.6, or where a sandbox's
// system call filter hides it); from then on every path is walked name by name.
std::atomic_bool kernelLacksOpenat2 = false;

Failure leadsOut()
{
    return Failure{QStringLiteral("A symbolic link on the way leads out of the folder")};
}

Failure linkNotFollowed()
{
    return Failure{QStringLiteral("A symbolic link on the way is not followed on this system")};
}

// The names of a path beneath the folder, or why it cannot be beneath it whatever the folder holds.
Result<QStringList> namesOf(const QString& relativePath)
{
    // This check must come before the split, which drops empty parts and would turn "/etc/x" into
    // the relative names "etc" and "x".
    if (relativePath.startsWith(u'/'))
        return Failure{QStringLiteral("An absolute path is not a path inside the folder")};
    // A null character would cut the encoded name short in the C calls, so a path other than the
    // one checked would be opened.
    if (relativePath.contains(QChar(u'\0')))
        return Failure{QStringLiteral("The path holds a null character")};
    // "a//b/" gives "a" and "b". An empty path gives no names, which stands for the folder itself.
    const QStringList names = relativePath.split(u'/', Qt::SkipEmptyParts);
    // Only a whole ".." name is refused; "..x" and "." pass as ordinary names.
    if (names.contains(QStringLiteral("..")))
        return Failure{QStringLiteral("The path climbs out of the folder with \"..\"")};
    return names;
}

} // namespace

ConfinedFolder::ConfinedFolder(std::shared_ptr<const int> descriptor, QString path, Resolution resolution)
    : m_descriptor(std::move(descriptor))
    , m_path(std::move(path))
    , m_resolution(resolution)
{
}

Result<ConfinedFolder> ConfinedFolder::open(const QString& path, Resolution resolution)
{
    // O_PATH gives a descriptor that serves only as the anchor for later *at calls, and
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failure{qt_error_string(errno)};
    // The deleter closes the descriptor once the last ConfinedFolder copy sharing it is gone.
    auto descriptor = std::shared_ptr<const int>(new int(fd), [](const int* owned) {
        ::close(*owned);
        delete owned;
    });
    return ConfinedFolder(std::move(descriptor), path, resolution);
}

Result<int> ConfinedFolder::openBeneath(const QString& relativePath, int flags) const
{
    const auto names = namesOf(relativePath);
    if (!names)
        return names.failure();
    if (m_resolution == Resolution::Kernel && !kernelLacksOpenat2) {
        // The path is rebuilt from the checked names, so doubled slashes are gone and "." names
        // the folder itself.
        const QByteArray path = names->isEmpty() ? QByteArray(".") : QFile::encodeName(names->join(u'/'));
        open_how how = {};
        how.flags = quint64(flags | O_CLOEXEC);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, *m_descriptor, path.constData(), &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        // EXDEV is the kernel's answer when resolving would leave the folder.
        if (errno == EXDEV)
            return leadsOut();
        // Only ENOSYS falls through to the walk; any other error is returned as it is.
        if (errno != ENOSYS)
            return Failure{qt_error_string(errno)};
        kernelLacksOpenat2 = true;
    }
    return openByComponents(*names, flags);
}

Result<int> ConfinedFolder::openByComponents(const QStringList& names, int flags) const
{
    // Each folder on the way is opened from the one before without following a link, so that no
    // name can be swapped for a link between a look and the open.
    int folder = ::openat(*m_descriptor, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Failure{qt_error_string(errno)};
    // The walk starts from a fresh copy of the folder's descriptor, so closing folder never closes
    // m_descriptor.
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QByteArray name = QFile::encodeName(names.at(k));
        const bool last = k + 1 == names.size();
        // Folders on the way open with O_PATH, and only the last name gets the caller's flags.
        // O_NOFOLLOW makes a symbolic link fail to open rather than be followed.
        const int next = last
            ? ::openat(folder, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC)
            : ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is saved here because the fstatat and close calls below may overwrite it.
        const int error = errno;
        if (next < 0) {
            struct stat info = {};
            // The failed name is examined without following it, so a link gets its own message and
            // anything else gets the saved error.
            const bool link = ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(info.st_mode);
            ::close(folder);
            return link ? linkNotFollowed() : Failure{qt_error_string(error)};
        }
        ::close(folder);
        // The previous folder is already closed at this point, so the walk holds one descriptor at
        // a time.
        folder = next;
    }
    if (names.isEmpty()) {
        // The folder itself, opened again with the caller's flags.
        const int self = ::openat(folder, ".", flags | O_CLOEXEC);
        const int error = errno;
        ::close(folder);
        if (self < 0)
            return Failure{qt_error_string(error)};
        return self;
    }
    return folder;
}

Result<void> ConfinedFolder::openFile(QFile& file, const QString& relativePath) const
{
    // O_NONBLOCK keeps the open from waiting for a writer on a named pipe.
    const auto fd = openBeneath(relativePath, O_RDONLY | O_NONBLOCK);
    if (!fd)
        return fd.failure();
    return adoptRegularFile(file, *fd);
}

Result<QStringList> ConfinedFolder::entries(const QString& relativePath) const
{
    const auto fd = openBeneath(relativePath, O_RDONLY | O_DIRECTORY);
    if (!fd)
        return fd.failure();
    // On success the DIR takes over the descriptor and closedir closes it; on failure the
    // descriptor is closed here instead.
    DIR* folder = ::fdopendir(*fd);
    if (!folder) {
        const int error = errno;
        ::close(*fd);
        return Failure{qt_error_string(error)};
    }
    QStringList names;
    while (const dirent* entry = ::readdir(folder)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(folder);
    // Sorting makes the result independent of the order readdir returns entries in.
    names.sort();
    return names;
}

} // namespace velmora
