#pragma once

#include "platform/Result.h"

#include <QString>

class QFile;

namespace velmora {

// Opens a file for reading only when it is a regular file. The open never waits: a named pipe,
// which the usual open would wait on for a writer for good, is refused at once, like a device or
// a folder. On success file is open for reading; otherwise it stays closed and the result says
// why, for the caller's message.
Result<void> openRegularFile(QFile& file, const QString& path);

// The same for a descriptor already opened for reading with O_NONBLOCK: file takes it over when it
// is a regular file (reading then waits for the disk as usual); otherwise it is closed here.
Result<void> adoptRegularFile(QFile& file, int descriptor);

} // namespace velmora
