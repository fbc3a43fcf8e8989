#pragma once

#include "platform/Result.h"

#include <QString>

namespace velmora {

// Makes a folder that holds the user's private data (the journal, the settings) readable by the
// user alone: created 0700, or brought to 0700 where it is already there and can be, as the XDG base
// directory rules ask of a program's own folders. Missing folders above it (~/.local/share) are
// made as the umask says, and folders that are already there keep their modes.
Result<void> makePrivateFolder(const QString& path);

} // namespace velmora
