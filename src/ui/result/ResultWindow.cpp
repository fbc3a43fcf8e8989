#include "ui/result/ResultWindow.h"

#include "links/WebLinks.h"
#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"
#include "numerology/Months.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "reading/ReadingPages.h"
#include "reading/ReadingState.h"
#include "report/WorkingText.h"
#include "report/YearAhead.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/FittingTabBar.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/HelpMenu.h"
#include "ui/widgets/LinkDetector.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui/working/WorkingDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

namespace velmora {

namespace {

LinkLabel* addLinkLabel(
    QWidget* parent, const char* name, const QString& text, const QRect& place, Colour role, WebPage page)
{
    auto* label = new LinkLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    label->setGeometry(place);
    label->setFont(linkFont(8.25, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextColour(label, role);
    QObject::connect(label, &LinkLabel::clicked, parent, [page] { openWebPage(page); });
    return label;
}

} // namespace

ResultWindow::ResultWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTarotNumerologyResult"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setFont(verdana(8.25));
    buildMenus();
    buildFrame();

    connect(
        m_lifePath, &NumberPage::workingRequested, this, [this] { showWorking(NumberPage::Kind::LifePath); });
    connect(
        m_destiny, &NumberPage::workingRequested, this, [this] { showWorking(NumberPage::Kind::Destiny); });

    // The load step, in its order: link detection for the spread text, the Life Path page in
    // front. Each new page starts its card view at the start of its set.
    new LinkDetector(m_spread->textBox());
    m_tabs->setCurrentIndex(LifePathTab);
    centreOnScreen(this);
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::showReading(const ReadingState& state)
{
    m_reading = state.current;
    m_lifePath->showNumber(state.current.lifePathNumber);
    m_destiny->showNumber(state.current.destinyNumber);
    m_spread->showSpread(state);
    // The Birth & Year Cards and the chart pages are filled when they are first turned to; one in
    // front now shows the new reading at once.
    if (m_tabs->currentIndex() == BirthYearTab)
        fillBirthYearPage();
    else if (m_tabs->currentIndex() == ChartTab)
        fillChartPage();
}

void ResultWindow::showSpread(const ReadingState& state)
{
    m_spread->showSpread(state);
}

void ResultWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* keep = file->addAction(QStringLiteral("&Keep in Journal"));
    keep->setObjectName(QStringLiteral("mnuKeep"));
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(keep, &QAction::triggered, this, &ResultWindow::keepRequested);
    QAction* journal = file->addAction(QStringLiteral("&Journal…"));
    journal->setObjectName(QStringLiteral("mnuJournal"));
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(journal, &QAction::triggered, this, &ResultWindow::journalRequested);
    file->addSeparator();
    QAction* back = file->addAction(QStringLiteral("&Back"));
    back->setObjectName(QStringLiteral("mnuBack"));
    connect(back, &QAction::triggered, this, &ResultWindow::backRequested);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QAction* about = addHelpMenu(menuBar());
    connect(about, &QAction::triggered, this, &ResultWindow::aboutRequested);

    QAction* donate = menuBar()->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [] { openWebPage(WebPage::Donate); });
    // Part of the menu bar but never shown.
    QAction* makeMoney = menuBar()->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setVisible(false);
    connect(makeMoney, &QAction::triggered, this, [] { openWebPage(WebPage::FullyBranded); });
}

void ResultWindow::buildFrame()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(twipsToPixels(11475), twipsToPixels(7875));
    setBackgroundColour(client, Colour::Background);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    addLinkLabel(
        client, "Label14", forumInvitation(), twips(1012, 0, 9450, 195), Colour::ForumLink, WebPage::Home);
    // The rest in the order Tab visits it.
    buildPages(client);
    buildBrandFrame(client);
    buildButtons(client);
    addPageKeys();
}

void ResultWindow::buildPages(QWidget* client)
{
    // Five captions in the window's bold font are a little wider than the window: the strip
    // narrows their padding rather than hide the last tab behind scroll buttons.
    m_tabs = new FittingTabBar(client);
    m_tabs->setObjectName(QStringLiteral("TS"));
    m_tabs->setFont(verdana(8.25, true));
    // The tabs stand on the window's own background, so their captions take its text colour.
    setTextColour(m_tabs, Colour::TabText);
    // A tab's caption would take a lone "&" for a mnemonic; doubled, it shows as itself.
    for (ReadingPage page : {ReadingPage::LifePath, ReadingPage::Destiny, ReadingPage::Spread,
             ReadingPage::BirthYear, ReadingPage::Chart})
        m_tabs->addTab(pageTitle(page).replace(u'&', QStringLiteral("&&")));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    m_tabs->setGeometry(
        QRect(twipsToPixels(0), twipsToPixels(360), twipsToPixels(11500), twipsToPixels(680 - 360)));

    // The pages lie at one place and the tab strip chooses the one shown. A stacked widget hides
    // the others, so Tab and screen readers never reach into them, and it moves the keyboard focus
    // along when the page holding it goes.
    m_pages = new QStackedWidget(client);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setGeometry(twips(0, 680, 11500, 6500));
    m_lifePath = new NumberPage(NumberPage::Kind::LifePath);
    m_destiny = new NumberPage(NumberPage::Kind::Destiny);
    m_spread = new SpreadPage;
    connect(m_spread, &SpreadPage::ownCardsRequested, this, &ResultWindow::ownCardsRequested);
    connect(m_spread, &SpreadPage::drawAgainRequested, this, &ResultWindow::drawAgainRequested);
    m_birthYear = new BirthYearPage;
    connect(m_birthYear, &BirthYearPage::personalYearWorkingRequested, this,
        [this] { showBirthYearWorking(true); });
    connect(
        m_birthYear, &BirthYearPage::cardsWorkingRequested, this, [this] { showBirthYearWorking(false); });
    m_chart = new ChartPage;
    connect(m_chart, &ChartPage::workingRequested, this, &ResultWindow::showChartWorking);
    for (QWidget* page :
        {static_cast<QWidget*>(m_lifePath), static_cast<QWidget*>(m_destiny), static_cast<QWidget*>(m_spread),
            static_cast<QWidget*>(m_birthYear), static_cast<QWidget*>(m_chart)}) {
        setBackgroundColour(page, Colour::Background);
        m_pages->addWidget(page);
    }
    connect(m_tabs, &QTabBar::currentChanged, m_pages, [this](int index) {
        // Shown before the stack turns to it, the page is painted once. Turned to while hidden,
        // with the stack holding its updates as it hides the page before, it is painted twice.
        // The stack sizes a page only once the event loop turns; a page laid out by its own layout
        // takes the stack's size at once, so that it is laid out and painted at that size.
        m_pages->widget(index)->setGeometry(m_pages->rect());
        if (index == BirthYearTab)
            fillBirthYearPage();
        else if (index == ChartTab)
            fillChartPage();
        m_pages->widget(index)->show();
        m_pages->setCurrentIndex(index);
    });
}

void ResultWindow::buildBrandFrame(QWidget* client)
{
    auto* brand = new QFrame(client);
    brand->setObjectName(QStringLiteral("fraFullBrand"));
    brand->setGeometry(twips(0, 7200, 9105, 700));
    brand->setFrameShape(QFrame::Box);
    addLinkLabel(brand, "lblFullBrand",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website. Click here for more details."),
        twips(120, 165, 8865, 495), Colour::Link, WebPage::FullyBranded);
    LinkLabel* cobrand = addLinkLabel(brand, "lblCobrand",
        QStringLiteral("Co-brand this software for your own site: put your site's name and link on every "
                       "reading. Click here for more info on co-branding."),
        twips(120, 165, 8865, 495), Colour::Link, WebPage::CoBrand);
    cobrand->bringToFront();
}

void ResultWindow::buildButtons(QWidget* client)
{
    auto* save = new QPushButton(QStringLiteral("&Save"), client);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setGeometry(twips(9240, 7320, 1000, 350));
    connect(save, &QPushButton::clicked, this, &ResultWindow::saveRequested);

    auto* back = new QPushButton(QStringLiteral("&Back"), client);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setGeometry(twips(10335, 7320, 1000, 350));
    connect(back, &QPushButton::clicked, this, &ResultWindow::backRequested);

    // A key beside the mnemonic: Ctrl+S opens the report as Save does.
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, save, &QAbstractButton::click);
}

void ResultWindow::addPageKeys()
{
    // The usual keys of a tab strip turn the pages from anywhere in the window, wrapping at the ends.
    const auto turnPages = [this](const QList<QKeySequence>& keys, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
        });
    };
    turnPages({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    turnPages(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        -1);
}

void ResultWindow::showWorking(NumberPage::Kind kind)
{
    // The working of the reading's own details, by the rules that gave the numbers on the pages.
    const CurrentReading& reading = m_reading;
    auto* dialog = kind == NumberPage::Kind::LifePath
        ? new WorkingDialog(lifePathWorkingTitle(),
            lifePathWorkingText(lifePathWorking(reading.day, reading.month, reading.year)), this)
        : new WorkingDialog(destinyWorkingTitle(), destinyWorkingText(destinyWorking(reading.name)), this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

QDate ResultWindow::today() const
{
    static const SystemClock systemClock;
    return (m_clock ? m_clock : &systemClock)->now().date();
}

void ResultWindow::fillBirthYearPage()
{
    const CurrentReading& reading = m_reading;
    m_birthYear->showFor(dateOf(reading.day, reading.month, reading.year), today());
}

void ResultWindow::fillChartPage()
{
    const CurrentReading& reading = m_reading;
    m_chart->showFor(reading.name, dateOf(reading.day, reading.month, reading.year), today());
}

void ResultWindow::showChartWorking(ChartPage::Working working)
{
    // The working of the chart the page shows.
    auto* dialog = new WorkingDialog(ChartPage::workingTitle(working), m_chart->workingText(working), this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

void ResultWindow::showBirthYearWorking(bool personalYear)
{
    // The working of what the page shows: the same birth date, as of the same day.
    const CurrentReading& reading = m_reading;
    const YearAhead ahead
        = yearAheadOn(dateOf(reading.day, reading.month, reading.year), m_birthYear->shownOn());
    auto* dialog = personalYear
        ? new WorkingDialog(personalYearWorkingTitle(), personalYearWorkingText(ahead.personalYear), this)
        : new WorkingDialog(birthAndYearCardsWorkingTitle(),
            birthAndYearCardsWorkingText(ahead.birthCards, ahead.yearCards), this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

QWidget* ResultWindow::frontPage() const
{
    return m_pages->currentWidget();
}

void ResultWindow::closeForBack()
{
    m_closingForBack = true;
    close();
}

void ResultWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Link detection ends with the window's load.
    delete LinkDetector::of(m_spread->textBox());
    if (!m_closingForBack)
        Q_EMIT closedByUser();
}

} // namespace velmora
