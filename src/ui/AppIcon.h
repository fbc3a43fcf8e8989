#pragma once

#include <QIcon>

namespace velmora {

// The program's icon for its windows: the PNG sizes rendered at build time from
// share/icons/velmora.svg, the same pictures the desktop entry's icon installs.
QIcon applicationIcon();

} // namespace velmora
