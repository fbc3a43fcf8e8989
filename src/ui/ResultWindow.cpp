/*
 * Builds the result window entirely in code: menus, a fixed-size white client area with a tab bar,
 * three pages stacked in one rectangle (Life Path, Destiny, numerology spread), branding links,
 * and Save and Back buttons. Most controls only emit signals (backRequested, saveRequested,
 * aboutRequested, closedByUser) or open a web page by key. The two number pages' card-step
 * requests go to NextCard and PreviousCard with the matching view in the shared ReadingState.
 * TS_Click keeps one page shown, the one chosen by the current tab. Closing runs its teardown once
 * and reports whether the user closed the window or closeForBack did.
 */
#include "ResultWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "LinkLabel.h"
#include "NumberPage.h"
#include "SpreadPage.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "app/AppInfo.h"
#include "app/ReadingState.h"
#include "NumberProfileView.h"
#include "links/AutoUrlDetect.h"
#include "links/WebLinks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

namespace velmora {

namespace {

// The lambda keeps pageKey as a raw pointer, so it must point to storage that outlives the action;
// each call here passes a string literal. The key becomes a QLatin1String only when the action is
// triggered.
QAction* addPageAction(QMenu* menu, QObject* context, const char* name, const QString& text, const char* pageKey)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, context, [pageKey] { OpenWebPage(QLatin1String(pageKey)); });
    return action;
}

// Every link label gets the bold underlined link font, centred wrapped text and one click handler.
// The parent is the connection's context, so the handler is dropped when the parent is destroyed.
// As in addPageAction, pageKey must outlive the label.
LinkLabel* addLinkLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                        const QColor& colour, const char* pageKey)
{
    auto* label = new LinkLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    label->setGeometry(place);
    label->setFont(linkFont(8.25, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextColour(label, colour);
    QObject::connect(label, &LinkLabel::clicked, parent, [pageKey] { OpenWebPage(QLatin1String(pageKey)); });
    return label;
}

// Gives the keyboard focus to the first control of a page in the Tab order.
void focusFirstControl(QWidget* page)
{
    // Walks the focus chain from the widget after the page until it wraps back to the page. It
    // takes the first descendant that is visible within the page, enabled and accepts Tab focus.
    // If none does, the focus is left where it is.
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

// The window holds a reference to the state, so the ReadingState must outlive it. buildMenus and
// buildFrame must run before the connects below, because buildFrame creates the pages they use.
ResultWindow::ResultWindow(ReadingState& state, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmTarotNumerologyResult"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setFont(verdana(8.25));
    buildMenus();
    buildFrame();

    connect(m_lifePath, &NumberPage::nextCardRequested, this, [this] { NextCard(m_state.lifePathView, *m_lifePath); });
    connect(m_lifePath, &NumberPage::previousCardRequested, this,
            [this] { PreviousCard(m_state.lifePathView, *m_lifePath); });
    connect(m_destiny, &NumberPage::nextCardRequested, this, [this] { NextCard(m_state.destinyView, *m_destiny); });
    connect(m_destiny, &NumberPage::previousCardRequested, this,
            [this] { PreviousCard(m_state.destinyView, *m_destiny); });

    // Form_Load, in its order: link detection for the spread text, both card cursors at the start
    // of their sets, the Life Path page in front.
    EnableAutoUrlDetect(m_spread->textBox(), m_spread);
    m_state.lifePathView.cursor = 0;
    m_state.destinyView.cursor = 0;
    // Called directly because the first addTab made tab 0 current before currentChanged was
    // connected, so no signal arrives for it. This call raises and shows the Life Path page and
    // hides the other two.
    TS_Click();
    centreOnScreen(this);
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* back = file->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuBack"));
    connect(back, &QAction::triggered, this, &ResultWindow::backRequested);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Exit goes through closeEvent, where the flag from closeForBack is unset, so it ends in
    // closedByUser.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPageAction(help, this, "mnuOnline", QStringLiteral("&Online Help"), "help-web-page");
    addPageAction(help, this, "mnuVisit", QStringLiteral("&Visit Us Online"), "home-page");
    help->addSeparator();
    addPageAction(help, this, "mnuUpdate", QStringLiteral("Check for Software &Update"), "download-web-page");
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &ResultWindow::aboutRequested);

    QAction* donate = menuBar()->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [] { OpenWebPage(QStringLiteral("donate")); });
    // Part of the menu bar but never shown.
    QAction* makeMoney = menuBar()->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setVisible(false);
    connect(makeMoney, &QAction::triggered, this, [] { OpenWebPage(QStringLiteral("fully-branded")); });
}

void ResultWindow::buildFrame()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(twipsToPixels(11475), twipsToPixels(7875));
    setBackgroundColour(client, Qt::white);
    setCentralWidget(client);
    // With SetFixedSize the main window takes the client area's fixed size plus the menu bar, and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    addLinkLabel(client, "Label14", forumInvitation(), twips(1012, 0, 9450, 195), QColor(0, 64, 64), "home-page");

    m_tabs = new QTabBar(client);
    m_tabs->setObjectName(QStringLiteral("TS"));
    m_tabs->setFont(verdana(8.25, true));
    m_tabs->addTab(QStringLiteral("Tarot && Life Path Number"));
    m_tabs->addTab(QStringLiteral("Tarot && Destiny Number"));
    m_tabs->addTab(QStringLiteral("Numerology Spread"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    // The tab bar's height is the gap from 360 to 680 twips, so its lower edge meets the pages,
    // which start at 680.
    m_tabs->setGeometry(QRect(twipsToPixels(0), twipsToPixels(360), twipsToPixels(11500), twipsToPixels(680 - 360)));
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { TS_Click(); });

    m_lifePath = new NumberPage(NumberPage::Kind::LifePath, client);
    m_destiny = new NumberPage(NumberPage::Kind::Destiny, client);
    m_spread = new SpreadPage(client);
    // All three pages share one rectangle and are children of the same client; only TS_Click
    // decides which one is shown.
    for (QWidget* page : {static_cast<QWidget*>(m_lifePath), static_cast<QWidget*>(m_destiny),
                          static_cast<QWidget*>(m_spread)}) {
        page->setGeometry(twips(0, 680, 11500, 6500));
        setBackgroundColour(page, Qt::white);
    }

    auto* brand = new QFrame(client);
    brand->setObjectName(QStringLiteral("fraFullBrand"));
    brand->setGeometry(twips(0, 7200, 9105, 700));
    brand->setFrameShape(QFrame::Box);
    addLinkLabel(brand, "lblFullBrand",
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                "Get this software fully branded for your website. Click here for more details."),
                 twips(120, 30, 8865, 645), QColor(0, 0, 255), "fully-branded");
    addLinkLabel(brand, "lblCobrand",
                 QStringLiteral("Co-brand this software for your own site: put your site's name and link on every "
                                "reading. Click here for more info on co-branding."),
                 twips(120, 30, 8865, 645), QColor(0, 0, 255), "co-brand");

    auto* save = new QPushButton(QStringLiteral("&Save"), client);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setGeometry(twips(9240, 7320, 1000, 350));
    connect(save, &QPushButton::clicked, this, &ResultWindow::saveRequested);

    auto* back = new QPushButton(QStringLiteral("&Back"), client);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setGeometry(twips(10335, 7320, 1000, 350));
    connect(back, &QPushButton::clicked, this, &ResultWindow::backRequested);

    // Keys beside the mnemonics: Ctrl+S opens the report as Save does, and the usual keys of a
    // tab strip turn the pages from anywhere in the window, wrapping at the ends.
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, save, &QAbstractButton::click);
    // Adding the count before the modulo keeps the index non-negative. With 3 tabs, stepping -1
    // from 0 gives (0 - 1 + 3) % 3 = 2, and stepping +1 from 2 gives (2 + 1 + 3) % 3 = 0.
    const auto turnPages = [this](const QList<QKeySequence>& keys, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this,
                [this, step] { m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count()); });
    };
    turnPages({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    turnPages({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
               QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
              -1);
}

// Picks whichever of the three pages comes latest in the client's child list. raise() moves a
// widget to the end of that list, so this is the page raised last. It gives nullptr only if none
// of them is a child.
QWidget* ResultWindow::frontPage() const
{
    const QObjectList& stack = centralWidget()->children();
    QWidget* front = nullptr;
    qsizetype frontIndex = -1;
    for (QWidget* page : {static_cast<QWidget*>(m_lifePath), static_cast<QWidget*>(m_destiny),
                          static_cast<QWidget*>(m_spread)}) {
        const qsizetype index = stack.indexOf(page);
        if (index > frontIndex) {
            frontIndex = index;
            front = page;
        }
    }
    return front;
}

// Any index other than the two number tabs, including -1, selects the spread page.
void ResultWindow::TS_Click()
{
    QWidget* front = nullptr;
    switch (m_tabs->currentIndex()) {
    case LifePathTab:
        front = m_lifePath;
        break;
    case DestinyTab:
        front = m_destiny;
        break;
    default:
        front = m_spread;
        break;
    }
    front->raise();
    // Only the page in front is shown, so that Tab and screen readers never reach into the pages
    // hidden behind it. The keyboard focus inside a page that goes follows to the new page.
    QWidget* focus = QApplication::focusWidget();
    // Read before any page is hidden, because hiding the page that holds the focus makes Qt move
    // the focus elsewhere.
    const bool focusInAPage = focus && (m_lifePath->isAncestorOf(focus) || m_destiny->isAncestorOf(focus)
                                        || m_spread->isAncestorOf(focus));
    front->show();
    for (QWidget* page : {static_cast<QWidget*>(m_lifePath), static_cast<QWidget*>(m_destiny),
                          static_cast<QWidget*>(m_spread)}) {
        if (page != front)
            page->hide();
    }
    // Reads the focus again after the hiding. If it was in a page and has not landed inside the
    // new front page, the new page's first Tab control takes it, so the focus never rests outside
    // the pages.
    if (focusInAPage && !front->isAncestorOf(QApplication::focusWidget()))
        focusFirstControl(front);
}

void ResultWindow::closeForBack()
{
    // Set before close(), so that the closeEvent it triggers can tell a Back close from a user
    // close.
    m_closingForBack = true;
    close();
}

void ResultWindow::closeEvent(QCloseEvent* event)
{
    // Always accepted, so the window always closes. m_unloaded makes the teardown run only once,
    // even if close events repeat. DisableAutoUrlDetect undoes what the constructor enabled.
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    DisableAutoUrlDetect();
    if (!m_closingForBack)
        Q_EMIT closedByUser();
}

} // namespace velmora
