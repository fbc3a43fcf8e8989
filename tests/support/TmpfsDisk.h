#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small real disk for tests of saves on a full disk: a tmpfs mounted on a temporary folder,
// filled by a filler file until only a given amount is free. Mounting needs root; where it cannot
// be done, isMounted() is false and skipReason() says why, for QSKIP. The disk is unmounted when
// the object goes.
class TmpfsDisk
{
public:
    explicit TmpfsDisk(qint64 sizeKb)
    {
        if (::geteuid() != 0) {
            m_skipReason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        if (!m_folder.isValid()) {
            m_skipReason = QStringLiteral("no temporary folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k,mode=755";
        if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData())
            != 0) {
            m_skipReason = QStringLiteral("a tmpfs could not be mounted: ") + qt_error_string(errno);
            return;
        }
        m_mounted = true;
    }
    ~TmpfsDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    TmpfsDisk(const TmpfsDisk&) = delete;
    TmpfsDisk& operator=(const TmpfsDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    const QString& skipReason() const { return m_skipReason; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    qint64 freeBytes() const
    {
        struct statvfs info = {};
        if (::statvfs(QFile::encodeName(m_folder.path()).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Lets the filler take all but freeKb of the free space; true when exactly that is left.
    bool fillTo(qint64 freeKb)
    {
        const QByteArray filler = QFile::encodeName(filePath(QStringLiteral("filler")));
        ::unlink(filler.constData());
        const qint64 take = freeBytes() - freeKb * 1024;
        if (take < 0)
            return false;
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool filled = take == 0 || ::posix_fallocate(fd, 0, take) == 0;
        ::close(fd);
        return filled && freeBytes() == freeKb * 1024;
    }

private:
    QTemporaryDir m_folder;
    QString m_skipReason;
    bool m_mounted = false;
};
