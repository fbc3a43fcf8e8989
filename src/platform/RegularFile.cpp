#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

Result<void> openRegularFile(QFile& file, const QString& path)
{
    // O_NONBLOCK lets the open of a pipe return at once; the type is then read from the open file
    // itself, so that nothing can be put in its place between the look and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure{qt_error_string(errno)};
    return adoptRegularFile(file, fd);
}

Result<void> adoptRegularFile(QFile& file, int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure{qt_error_string(error)};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure{S_ISDIR(info.st_mode) ? QStringLiteral("The path names a folder, not a file")
                                             : QStringLiteral("The path names no regular file")};
    }
    // A regular file is read as usual from here on: reads that wait for the disk.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        return Failure{qt_error_string(error)};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure{file.errorString()};
    }
    return {};
}

} // namespace velmora
