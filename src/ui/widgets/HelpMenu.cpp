/*
 * Builds the Help menu as a child of the menu bar and inserts it there: three of its actions each
 * open one fixed page through openWebPage, and the About action is returned unconnected, for the
 * window to wire to its own request.
 */
#include "ui/widgets/HelpMenu.h"

#include "links/WebLinks.h"

#include <QMenuBar>

namespace velmora {

QAction* addWebPageAction(QMenu* menu, const char* objectName, const char* text, WebPage page)
{
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QLatin1String(objectName));
    // The page is captured by value, and the menu is the connection's context, so the connection
    // ends when the menu is deleted.
    QObject::connect(action, &QAction::triggered, menu, [page] { openWebPage(page); });
    return action;
}

QAction* addHelpMenu(QMenuBar* menuBar, QAction* before)
{
    auto* help = new QMenu(QStringLiteral("&Help"), menuBar);
    help->setObjectName(QStringLiteral("mnuHelp"));
    addWebPageAction(help, "mnuOnline", "&Online Help", WebPage::OnlineHelp);
    addWebPageAction(help, "mnuVisit", "&Visit Us Online", WebPage::Home);
    help->addSeparator();
    addWebPageAction(help, "mnuUpdate", "Check for Software &Update", WebPage::Download);
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    menuBar->insertMenu(before, help);
    return about;
}

} // namespace velmora
