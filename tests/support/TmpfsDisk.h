#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small real disk for tests of what a full or read-only disk does: a tmpfs of its own, mounted
// on a temporary folder or on a folder the test names (made if missing), filled by a filler file
// until only a given amount is free. Mounting needs root (CI runs as root); where it cannot be
// done, a test calls TMPFS_DISK_OR_SKIP, which skips it with the reason. The disk is unmounted
// when the object goes.
class TmpfsDisk
{
public:
    // On a temporary folder of its own.
    explicit TmpfsDisk(qint64 sizeKb)
        : m_own(std::make_unique<QTemporaryDir>())
    {
        if (!m_own->isValid()) {
            m_skipReason = QStringLiteral("no temporary folder to mount on");
            return;
        }
        mount(m_own->path(), sizeKb);
    }
    // On the given folder, such as the one the journal lives in.
    TmpfsDisk(const QString& folder, qint64 sizeKb)
    {
        QDir().mkpath(folder);
        mount(folder, sizeKb);
    }
    ~TmpfsDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    TmpfsDisk(const TmpfsDisk&) = delete;
    TmpfsDisk& operator=(const TmpfsDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    const QString& skipReason() const { return m_skipReason; }
    const QString& path() const { return m_folder; }
    QString filePath(const QString& name) const { return m_folder + u'/' + name; }

    qint64 freeBytes() const
    {
        struct statvfs info = {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Lets the filler take all but freeKb of the free space (0 leaves the disk full); true when
    // exactly that is left.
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
    // Takes the filler away again.
    bool makeRoom() { return QFile::remove(filePath(QStringLiteral("filler"))); }
    // Mounts the same disk read-only (or writable again).
    bool setReadOnly(bool readOnly)
    {
        return ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                   MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr)
            == 0;
    }

private:
    void mount(const QString& folder, qint64 sizeKb)
    {
        m_folder = folder;
        if (::geteuid() != 0) {
            m_skipReason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k,mode=755";
        if (::mount("velmora-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData())
            != 0) {
            m_skipReason = QStringLiteral("a tmpfs could not be mounted: ") + qt_error_string(errno);
            return;
        }
        m_mounted = true;
    }

    std::unique_ptr<QTemporaryDir> m_own;
    QString m_folder;
    QString m_skipReason;
    bool m_mounted = false;
};

#define TMPFS_DISK_OR_SKIP(disk)                                                                             \
    do {                                                                                                     \
        if (!(disk).isMounted())                                                                             \
            QSKIP(qPrintable((disk).skipReason()));                                                          \
    } while (false)
