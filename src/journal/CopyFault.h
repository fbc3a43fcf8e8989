#pragma once

namespace velmora {

// Whose fault it was that a copy of the journal (an export or a backup) could not be written:
// the file to be written (its name or ending, a missing folder, a full disk, a file or folder that
// cannot be written, the journal's own name) or the journal (it cannot be read). The command line
// tells them apart by its exit status.
enum class CopyFault { Target, Journal };

} // namespace velmora
