#pragma once

#include <QUrl>

class QTextEdit;
class QWidget;

namespace velmora {

// Makes the web addresses in one rich-text box clickable while a result window exists: addresses
// are recognised in the box's text as it is written, and a press of the left mouse button on one
// opens it in the default browser. Releases, moves, the right button and plain text open nothing;
// a double click opens once, through its first press. Only http and https addresses are handed to
// the desktop (a "www." address opens as https); nothing else in the box can open anything.

// Turns detection on for a box; the parent is the window that owns it. A second call while
// detection is on is ignored, so the first box stays the one in use.
void EnableAutoUrlDetect(QTextEdit* richText, QWidget* parent);
// Turns detection off again; without detection on it does nothing.
void DisableAutoUrlDetect();
bool isAutoUrlDetectEnabled();

// The address a recognised link opens, or an empty URL for text that may not be opened.
QUrl linkTarget(const QString& linkText);

} // namespace velmora
