#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QSaveFile is not used: Qt 6.4 counts a short write as a whole one, and QSaveFile::commit()
// ignores a final flush that failed, so on a full disk it renamed a cut-off file over the user's
// file and reported success. Here each system call is checked by hand.

namespace velmora {

namespace {

Failure systemFailure(int error)
{
    return {qt_error_string(error)};
}

// The file a save replaces: a symbolic link is followed to the file it names, so that saving
// through a link writes the linked file and leaves the link in place.
QString replacedPath(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Gathered before each write: few system calls for a file written a line at a time.
constexpr qsizetype gatherBytes = 1 << 20;

} // namespace

// A temporary file of its own beside the target. It is removed when it goes, unless it has taken
// the target's place.
class WholeFileWriter::Temporary
{
public:
    ~Temporary()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    // Creates target.XXXXXX with a fresh random ending. O_EXCL takes only a name no file (nor a
    // link someone planted) has, so nothing else is ever written through it. The mode is applied
    // by the kernel, through the umask and any default ACL of the folder.
    Result<void> create(const QByteArray& target, mode_t mode)
    {
        static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = target + '.';
            for (int i = 0; i < 6; ++i)
                name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
            m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd >= 0) {
                m_name = name;
                return {};
            }
            if (errno != EEXIST)
                return systemFailure(errno);
        }
        return systemFailure(EEXIST);
    }

    int fd() const { return m_fd; }
    QString name() const { return QFile::decodeName(m_name); }

    Result<void> write(QByteArrayView bytes)
    {
        const char* next = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            // A write may take fewer bytes than it was given; the rest is written again, and it is
            // the write after a short one that reports the full disk.
            const ssize_t written = ::write(m_fd, next, size_t(std::min<qsizetype>(left, 1 << 30)));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return systemFailure(errno);
            }
            if (written == 0)
                return Failure{QStringLiteral("The file system took no more bytes")};
            next += written;
            left -= written;
        }
        return {};
    }

    // Makes sure the bytes are on the disk, then closes the file; either may report the failure of
    // a write the system had put off (a full disk on a network share, say).
    Result<void> finish()
    {
        int synced;
        do
            synced = ::fsync(m_fd);
        while (synced != 0 && errno == EINTR);
        // A file system that keeps nothing to flush says so with EINVAL; that is no failure.
        if (synced != 0 && errno != EINVAL)
            return systemFailure(errno);
        const int closed = ::close(m_fd);
        const int error = errno;
        m_fd = -1;
        // Linux has let the descriptor go even when close() is interrupted, and the bytes are
        // already on the disk, so EINTR loses nothing.
        if (closed != 0 && error != EINTR)
            return systemFailure(error);
        return {};
    }

    Result<void> renameTo(const QByteArray& target)
    {
        if (::rename(m_name.constData(), target.constData()) != 0)
            return systemFailure(errno);
        m_name.clear();
        return {};
    }

private:
    int m_fd = -1;
    QByteArray m_name;
};

Result<void> writeWholeFile(const QString& path, QByteArrayView bytes)
{
    WholeFileWriter file(path);
    if (Result<void> opened = file.open(); !opened)
        return opened;
    if (Result<void> written = file.write(bytes); !written)
        return written;
    return file.commit();
}

WholeFileWriter::WholeFileWriter(const QString& path, Mode mode, Links links)
    : m_target(QFile::encodeName(links == Links::Follow ? replacedPath(path) : path))
    , m_mode(mode)
{
}

WholeFileWriter::~WholeFileWriter() = default;

Result<void> WholeFileWriter::open()
{
    // lstat: with Links::Replace a link is what is replaced (with Follow, m_target is no link).
    struct stat existing = {};
    const bool exists = ::lstat(m_target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return m_failure = systemFailure(errno);
    if (exists && S_ISDIR(existing.st_mode))
        return m_failure = Failure{QStringLiteral("The path names a folder, not a file")};
    // A file this user may not write is not replaced, though the folder would allow it.
    if (exists && !S_ISLNK(existing.st_mode) && ::access(m_target.constData(), W_OK) != 0)
        return m_failure = systemFailure(errno);

    auto temporary = std::make_unique<Temporary>();
    // A file being replaced keeps its permission bits; until it has them, only its owner can
    // read the temporary file.
    const bool privateFile = m_mode == Mode::Private;
    if (Result<void> created = temporary->create(m_target, exists || privateFile ? 0600 : 0666); !created)
        return m_failure = created;
    // A file system without modes (FAT) may refuse the change; the file then has the mode that
    // file system gives every file, which is no reason to fail the save.
    if (exists && !privateFile && !S_ISLNK(existing.st_mode))
        (void)::fchmod(temporary->fd(), existing.st_mode & 0777);
    m_temporary = std::move(temporary);
    return {};
}

QString WholeFileWriter::temporaryPath() const
{
    return m_temporary ? m_temporary->name() : QString();
}

QString WholeFileWriter::targetPath() const
{
    return QFile::decodeName(m_target);
}

Result<void> WholeFileWriter::write(QByteArrayView bytes)
{
    if (!m_failure)
        return m_failure;
    if (!m_temporary)
        return m_failure = Failure{QStringLiteral("The file is not open")};
    if (m_gathered.size() + bytes.size() > gatherBytes) {
        if (Result<void> flushed = flushGathered(); !flushed)
            return flushed;
        // A large piece goes as it is, without a copy.
        if (bytes.size() > gatherBytes) {
            if (Result<void> written = m_temporary->write(bytes); !written)
                return m_failure = written;
            return {};
        }
    }
    m_gathered.append(bytes);
    return {};
}

Result<void> WholeFileWriter::flushGathered()
{
    if (m_gathered.isEmpty())
        return {};
    if (Result<void> written = m_temporary->write(m_gathered); !written)
        return m_failure = written;
    m_gathered.clear();
    return {};
}

Result<void> WholeFileWriter::commit()
{
    if (!m_failure)
        return m_failure;
    if (!m_temporary)
        return m_failure = Failure{QStringLiteral("The file is not open")};
    if (Result<void> flushed = flushGathered(); !flushed)
        return flushed;
    if (Result<void> finished = m_temporary->finish(); !finished)
        return m_failure = finished;
    if (Result<void> renamed = m_temporary->renameTo(m_target); !renamed)
        return m_failure = renamed;
    m_temporary.reset();
    return {};
}

} // namespace velmora
