#pragma once

#include <QString>

namespace velmora {

// A text made fit to be a file's name: every character a file name cannot hold, on Linux or on
// the desktops and file systems a file may travel to (/ \ : * ? " < > | and control characters),
// becomes "_", and leading dots, which would hide the file, are dropped.
QString safeFileName(const QString& text);

// The name offered when a reading is saved: "<name>.vlm", the name's runs of blanks made one
// and the name made safe as above ("reading.vlm" for a name that leaves nothing).
QString suggestedReadingFileName(const QString& name);

} // namespace velmora
