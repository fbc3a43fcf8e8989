#pragma once

namespace velmora {

// Has every open window take the colours of the desktop's scheme whenever the application
// palette changes: the roles set through ui/widgets/Colours.h and the rich texts of the boxes
// written through ui/widgets/RichTextBox.h. Installed once, by the first window coloured, with the
// focus frame (ui/widgets/FocusFrame.h).
void watchColourScheme();

} // namespace velmora
