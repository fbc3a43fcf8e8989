#pragma once

#include <functional>

class QWidget;

namespace velmora {

// Runs a piece of work once the widget has been painted for the first time, right after that
// paint: for what a window does not need in order to appear, so that it appears sooner.
void afterFirstPaint(QWidget* widget, std::function<void()> work);

} // namespace velmora
