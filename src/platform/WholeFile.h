#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace velmora {

// Writes a whole file: every byte, or nothing at all. The bytes go to a new temporary file beside
// the target, every write and the final flush to the disk are checked, and only then does the
// temporary file take the target's place in one rename. On any failure the temporary file is
// removed and a file already at the path stays byte for byte as it was; the reason is the
// system's own ("No space left on device").
//
// As the user's documents do, a new file gets the mode the umask leaves of 0666; a file being
// replaced keeps its permission bits. A symbolic link is followed: the file it names is replaced
// and the link stays.
Result<void> writeWholeFile(const QString& path, QByteArrayView bytes);

// The same promise for a file written in parts, or by someone else: the bytes given to write()
// (gathered into large writes), or whatever another writer such as SQLite puts into
// temporaryPath(), take the target's place only at commit(). Dropped before commit(), or after a
// failure, it removes the temporary file and leaves the target as it was.
class WholeFileWriter
{
public:
    enum class Mode {
        LikeDocuments, // as writeWholeFile: 0666 less the umask, or the replaced file's bits
        Private, // 0600 from the first byte, whatever the replaced file's bits were
    };

    enum class Links {
        Follow, // a symbolic link at the path has the file it names replaced, and stays
        Replace, // a symbolic link at the path is itself replaced
    };

    explicit WholeFileWriter(
        const QString& path, Mode mode = Mode::LikeDocuments, Links links = Links::Follow);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Checks the target (not a folder, writable where it exists) and makes the empty temporary file.
    Result<void> open();
    // The temporary file, once open() has made it.
    QString temporaryPath() const;
    // The file that commit() replaces: the path given, or the file a symbolic link there names.
    QString targetPath() const;
    Result<void> write(QByteArrayView bytes);
    // Writes what is gathered, makes sure every byte is on the disk, and renames the temporary file
    // into the target's place.
    Result<void> commit();

private:
    class Temporary;
    Result<void> flushGathered();

    QByteArray m_target;
    Mode m_mode;
    std::unique_ptr<Temporary> m_temporary;
    QByteArray m_gathered;
    // The first failure; every later call gives it again.
    Result<void> m_failure;
};

} // namespace velmora
