#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/inotify.h>
#include <unistd.h>

// Watches folders for anything opened or read in them, or the folders themselves being opened
// (inotify): the proof that code reading a deck never opens a file outside it.
class OpenWatch
{
public:
    explicit OpenWatch(const QStringList& folders)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders) {
            if (inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) < 0)
                m_valid = false;
        }
    }
    ~OpenWatch() { ::close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool isValid() const { return m_fd >= 0 && m_valid; }

    // What was opened or read since the last call: the name within a watched folder, or "." for
    // the folder itself.
    QStringList seen()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.append(event->len ? QFile::decodeName(event->name) : QStringLiteral("."));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
    bool m_valid = true;
};
