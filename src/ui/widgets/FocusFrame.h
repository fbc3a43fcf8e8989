#pragma once

namespace velmora {

// Draws a frame in the colour table's focus colour around whichever widget has the keyboard
// focus, in every window of the program: the read-only text boxes, the lists, the links and the
// buttons alike, whatever the style shows of its own. One QFocusFrame follows the focus from
// widget to widget; it lies just outside the widget, over its parent, and takes no clicks.
// Installed once, with the watcher of the colour scheme.
void followFocusWithFrame();

} // namespace velmora
