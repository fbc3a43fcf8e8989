#include "ui/widgets/HelpMenu.h"

#include "links/WebLinks.h"

#include <QMenuBar>

namespace velmora {

QAction* addWebPageAction(QMenu* menu, const char* objectName, const char* text, const char* pageKey)
{
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QLatin1String(objectName));
    QObject::connect(action, &QAction::triggered, menu, [pageKey] { openWebPage(QLatin1String(pageKey)); });
    return action;
}

QAction* addHelpMenu(QMenuBar* menuBar, QAction* before)
{
    auto* help = new QMenu(QStringLiteral("&Help"), menuBar);
    help->setObjectName(QStringLiteral("mnuHelp"));
    addWebPageAction(help, "mnuOnline", "&Online Help", "help-web-page");
    addWebPageAction(help, "mnuVisit", "&Visit Us Online", "home-page");
    help->addSeparator();
    addWebPageAction(help, "mnuUpdate", "Check for Software &Update", "download-web-page");
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    menuBar->insertMenu(before, help);
    return about;
}

} // namespace velmora
