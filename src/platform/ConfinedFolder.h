#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <memory>

class QFile;

namespace velmora {

// A folder from which nothing outside can be read. Every path is resolved beneath it: a path that
// starts with "/", climbs out with "..", or passes a symbolic link that leads out of the folder is
// refused without anything outside being opened. The kernel does the resolving where it can
// (openat2 with RESOLVE_BENEATH); where it cannot, the path is walked one name at a time and every
// symbolic link is refused, even one that stays inside.
class ConfinedFolder
{
public:
    enum class Resolution {
        Kernel, // openat2, falling back to Components on a kernel without it
        Components, // one name at a time, no symbolic links at all
    };

    // Opens the folder itself; it may be reached through symbolic links of its own.
    static Result<ConfinedFolder> open(const QString& path, Resolution resolution = Resolution::Kernel);

    QString path() const { return m_path; }

    // Opens a regular file beneath the folder for reading, relativePath separated by "/". A pipe,
    // a device or a folder is refused at once, without waiting on it.
    Result<void> openFile(QFile& file, const QString& relativePath) const;
    // The names in a folder beneath it ("" for the folder itself), without "." and "..", in the
    // order of the code points of their names.
    Result<QStringList> entries(const QString& relativePath) const;

private:
    ConfinedFolder(std::shared_ptr<const int> descriptor, QString path, Resolution resolution);
    // A descriptor of the path beneath the folder, opened with flags, or why not.
    Result<int> openBeneath(const QString& relativePath, int flags) const;
    Result<int> openByComponents(const QStringList& names, int flags) const;

    std::shared_ptr<const int> m_descriptor; // of the folder, closed with the last copy
    QString m_path;
    Resolution m_resolution = Resolution::Kernel;
};

} // namespace velmora
