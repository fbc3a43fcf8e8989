#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>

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

} // namespace velmora
