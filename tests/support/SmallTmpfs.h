#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A real small disk for tests of what a full or read-only disk does: a tmpfs of its own, mounted
// on a folder. Mounting needs root (CI runs as root); a test calls SMALL_TMPFS_OR_SKIP, which
// skips it with the reason where it cannot mount. The disk is unmounted when the object goes.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString& folder, int sizeKb)
        : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_whyNot = "mounting a small tmpfs needs root";
            return;
        }
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k,mode=0755";
        if (::mount("velmora-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData())
            != 0) {
            m_whyNot = QByteArray("a small tmpfs cannot be mounted: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    const QByteArray& whyNot() const { return m_whyNot; }
    QString filler() const { return m_folder + QStringLiteral("/.filler"); }

    // Fills the disk until a write fails, then frees leaveKb of it again: 0 leaves it full.
    bool fillLeaving(int leaveKb)
    {
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        static const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) { }
        const bool full = errno == ENOSPC;
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const bool freed = ::ftruncate(fd, size > leaveKb * 1024 ? size - leaveKb * 1024 : 0) == 0;
        ::close(fd);
        return full && freed;
    }
    bool makeRoom() { return QFile::remove(filler()); }
    // Mounts the same disk read-only (or writable again).
    bool setReadOnly(bool readOnly)
    {
        return ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                   MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr)
            == 0;
    }

private:
    QString m_folder;
    QByteArray m_whyNot;
    bool m_mounted = false;
};

#define SMALL_TMPFS_OR_SKIP(disk)                                                                            \
    do {                                                                                                     \
        if (!(disk).mounted())                                                                               \
            QSKIP((disk).whyNot().constData());                                                              \
    } while (false)
