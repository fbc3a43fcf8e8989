#pragma once

class QWidget;

namespace velmora {

// Moves a window so that it opens centred on the screen it will appear on.
void centreOnScreen(QWidget* window);

} // namespace velmora
