#pragma once

class QFrame;

namespace velmora {

// Draws the frame of a text box whole at fractional scale factors (125 %, 150 %). There the
// style's one-pixel frame lines fall between device pixels, and the top or left line is lost
// under the box's contents; the frame is then drawn on whole device pixels instead. At whole
// scale factors the style draws it exactly as before.
void keepFrameWhole(QFrame* box);

} // namespace velmora
