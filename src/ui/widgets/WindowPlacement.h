#pragma once

#include <QSize>

class QWidget;

namespace velmora {

// Moves a window so that it opens centred on the screen it will appear on.
void centreOnScreen(QWidget* window);

// Gives a window that can grow its preferred size, within nine tenths of the screen's room, and
// centres it: adjustSize() would keep to its layout's least height and two thirds of the screen.
void placeOnScreen(QWidget* window, const QSize& preferred);

} // namespace velmora
