#pragma once

#include <functional>

class QObject;
class QWidget;

namespace velmora {

// Runs a piece of work once the widget has been painted for the first time, right after that
// paint: for what a window does not need in order to appear, so that it appears sooner.
void afterFirstPaint(QWidget* widget, std::function<void()> work);

// The same for whichever window of the program is painted first (at start-up, a question asked
// before the main window is built counts too). The work is dropped if context goes first.
void afterFirstWindowPaint(QObject* context, std::function<void()> work);

} // namespace velmora
