#pragma once

#include <QIcon>

namespace velmora {

// The program's icon for its windows: the PNGs of 16 to 64 pixels rendered at build time from
// share/icons/velmora.svg, the same pictures the desktop entry's icon installs.
QIcon applicationIcon();

} // namespace velmora
