#pragma once

#include "links/WebLinks.h"

class QAction;
class QMenu;
class QMenuBar;

namespace velmora {

// The Help menu that the personal details form and the result window both carry: Online Help,
// Visit Us Online, Check for Software Update (pages of the maker's site) and About Software.
// It is put into the menu bar before `before` (at the end when that is null). The window
// connects the returned About action to its own about request.
QAction* addHelpMenu(QMenuBar* menuBar, QAction* before = nullptr);

// A menu action that opens a page of the maker's site.
QAction* addWebPageAction(QMenu* menu, const char* objectName, const char* text, WebPage page);

} // namespace velmora
