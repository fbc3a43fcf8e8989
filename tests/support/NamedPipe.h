#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe (FIFO) at a path, for tests of code that must refuse to read one. Opening a pipe
// for reading waits until some writer opens it, so a reader that forgets the pipe would hang the
// test. A watcher thread keeps opening the writing end without waiting and closes it at once:
// such a reader is let go with nothing to read, and the test fails on what it sees instead of
// hanging.
class NamedPipe
{
public:
    explicit NamedPipe(QString path)
        : m_path(std::move(path))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        if (m_made)
            m_watcher = std::thread([this] { letReadersGo(); });
    }
    ~NamedPipe()
    {
        m_stop = true;
        if (m_watcher.joinable())
            m_watcher.join();
        if (m_made)
            QFile::remove(m_path);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool isValid() const { return m_made; }
    const QString& path() const { return m_path; }

private:
    void letReadersGo()
    {
        const QByteArray name = QFile::encodeName(m_path);
        while (!m_stop) {
            // Without a reader this fails at once (ENXIO); with one waiting it lets it go.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
