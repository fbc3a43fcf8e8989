#pragma once

#include "files/ReadingFile.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <optional>
#include <sys/stat.h>

// Puts at a path what a test of opening a file names: "file" (a saved reading of Bea, 2 June
// 1985), "folder", "pipe" (a named pipe that lives as long as the MadePath), or "" (nothing).
// Returns false when it could not be made.
class MadePath
{
public:
    bool make(const QString& kind, const QString& path)
    {
        if (kind == QLatin1String("file"))
            return velmora::writeReadingFile(path, velmora::ReadingDetails{"Bea", "2", "June", "1985"}).ok();
        if (kind == QLatin1String("folder"))
            return QDir().mkpath(path);
        if (kind == QLatin1String("pipe"))
            return m_pipe.emplace(path).isValid();
        return kind.isEmpty();
    }

private:
    std::optional<NamedPipe> m_pipe;
};

// Writes the bytes as the whole file; false when the file could not be written.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The whole file; for a file that cannot be read, a marker no test writes, so that a missing file
// never passes for an empty one.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A file's permission bits, as ls shows them in octal; -1 when there is no such file.
inline int modeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}
