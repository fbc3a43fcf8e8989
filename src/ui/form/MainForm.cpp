#include "ui/form/MainForm.h"

#include "deck/DeckChoice.h"
#include "deck/DeckLibrary.h"
#include "links/WebLinks.h"
#include "numerology/Months.h"
#include "platform/AppInfo.h"
#include "reading/DetailsLists.h"
#include "reading/ReadingProblem.h"
#include "ui/form/ProblemMessage.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/HelpMenu.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_MainForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QShortcut>

namespace velmora {

namespace {

void selectEntry(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}
} // namespace

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainForm)
{
    // The window's font first, so that the controls take it as they are made, instead of each of
    // them laying itself out again when it changes.
    setFont(verdana(8.25));
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setBackgroundColour(m_ui->centralWidget, Colour::Background);
    applyLook();
    fillLists();
    connectLinks();
    m_ui->Label14->setText(forumSlogan());
    m_ui->Label3->setText(siteInvitation());
    showCobrandLabel();

    // The name box and the three lists share one dark look. Palettes, not style sheets: a style
    // sheet would cost the start-up its own style engine.
    for (QWidget* entry : {static_cast<QWidget*>(m_ui->txtName), static_cast<QWidget*>(m_ui->cboDate),
             static_cast<QWidget*>(m_ui->cboMonth), static_cast<QWidget*>(m_ui->cboYear)}) {
        for (QPalette::ColorRole role :
            {QPalette::Base, QPalette::Button, QPalette::Window, QPalette::HighlightedText})
            setPaletteColour(entry, role, Colour::EntryBackground);
        for (QPalette::ColorRole role :
            {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::Highlight})
            setPaletteColour(entry, role, Colour::EntryText);
    }
    setPaletteColour(m_ui->cmdProceed, QPalette::Button, Colour::ButtonFace);
    setPaletteColour(m_ui->cmdProceed, QPalette::ButtonText, Colour::ButtonText);

    connect(m_ui->cmdProceed, &QPushButton::clicked, this, &MainForm::readingRequested);
    // Return in the name box, or on a date list that is not open, presses the Show button, so the
    // reading starts with the same checks. An open list takes Return to choose its entry.
    connect(m_ui->txtName, &QLineEdit::returnPressed, m_ui->cmdProceed, &QAbstractButton::click);
    for (QComboBox* list : {m_ui->cboDate, m_ui->cboMonth, m_ui->cboYear})
        list->installEventFilter(this);
    connect(m_ui->cmdOpen, &QPushButton::clicked, this, &MainForm::openReadingRequested);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuJournal, &QAction::triggered, this, &MainForm::journalRequested);
    addDeckMenu();
    QAction* about = addHelpMenu(m_ui->menuBar, m_ui->mnuDonate);
    connect(about, &QAction::triggered, this, &MainForm::aboutRequested);
    // Ctrl+O beside the button's mnemonic (Alt+O); Ctrl+Q is File, Exit (set in the layout). On
    // Linux a list's accessible name is its current entry, so each list also carries its purpose
    // as its description (set in the layout); the day list is labelled by "Birth Day" too.
    auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openKey, &QShortcut::activated, m_ui->cmdOpen, &QAbstractButton::click);

    m_ui->txtName->setFocus();
    centreOnScreen(this);
}

MainForm::~MainForm() = default;

void MainForm::addDeckMenu()
{
    m_deckMenu = new QMenu(QStringLiteral("D&eck"), m_ui->menuBar);
    m_deckMenu->setObjectName(QStringLiteral("mnuDeck"));
    m_ui->menuBar->insertMenu(m_ui->mnuDonate, m_deckMenu);
    // The deck folders are read when the menu opens, so that a deck installed while the program
    // runs is there, and the start-up reads none of them.
    connect(m_deckMenu, &QMenu::aboutToShow, this, &MainForm::fillDeckMenu);
}

void MainForm::fillDeckMenu()
{
    m_deckMenu->clear();
    auto* group = new QActionGroup(m_deckMenu);
    const QString chosen = chosenDeckId();
    for (const InstalledDeck& deck : installedDecks()) {
        QAction* action = m_deckMenu->addAction(deck.name);
        action->setObjectName(QStringLiteral("mnuDeck_") + deck.id);
        action->setCheckable(true);
        action->setChecked(deck.id == chosen);
        action->setActionGroup(group);
        // The id tells two decks of one name apart.
        action->setToolTip(deck.folder.isEmpty() ? QStringLiteral("Built into Velmora") : deck.folder);
        const QString id = deck.id;
        connect(action, &QAction::triggered, this, [this, id] { Q_EMIT deckChosen(id); });
    }
}

void MainForm::applyLook()
{
    setTextColour(m_ui->Label14, Colour::InvitationLink);
    setTextColour(m_ui->Label3, Colour::InvitationLink);
    setTextColour(m_ui->Label6, Colour::Heading);
    setTextColour(m_ui->Label4, Colour::Message);
    setTextColour(m_ui->fraDetails, Colour::DetailsTitle);
    setTextColour(m_ui->Label1, Colour::Text);
    setTextColour(m_ui->Label2, Colour::Text);
    setTextColour(m_ui->lblFullBrand, Colour::Link);
    setTextColour(m_ui->lblCobrand, Colour::Link);

    m_ui->Label14->setFont(linkFont(8.25, true));
    m_ui->Label3->setFont(linkFont(8.25, true));
    m_ui->Label6->setFont(verdana(12, true));
    m_ui->Label4->setFont(verdana(8.25, true));
    m_ui->fraDetails->setFont(verdana(8.25, true));
    for (QWidget* inner : m_ui->fraDetails->findChildren<QWidget*>())
        inner->setFont(verdana(8.25));
    m_ui->cmdOpen->setFont(verdana(9.75, true));
    m_ui->cmdProceed->setFont(verdana(8.25, true));
    m_ui->lblFullBrand->setFont(linkFont(8.25, true));
    m_ui->lblCobrand->setFont(linkFont(8.25, true));
}

void MainForm::fillLists()
{
    // Each list filled in one go: entry by entry, a list would update itself 151 times.
    m_ui->cboDate->addItems(dayEntries());
    m_ui->cboMonth->addItems(monthNames());
    m_ui->cboYear->addItems(yearEntries());
    showDetails(newFormDetails());
}

void MainForm::connectLinks()
{
    const auto open = [this](LinkLabel* label, WebPage page) {
        connect(label, &LinkLabel::clicked, this, [page] { openWebPage(page); });
    };
    open(m_ui->Label14, WebPage::Home);
    open(m_ui->Label3, WebPage::Home);
    open(m_ui->lblCobrand, WebPage::CoBrand);
    open(m_ui->lblFullBrand, WebPage::FullyBranded);
    connect(m_ui->mnuDonate, &QAction::triggered, this, [] { openWebPage(WebPage::Donate); });
}

ReadingDetails MainForm::details() const
{
    return {m_ui->txtName->text(), m_ui->cboDate->currentText(), m_ui->cboMonth->currentText(),
        m_ui->cboYear->currentText()};
}

void MainForm::showDetails(const ReadingDetails& details)
{
    m_ui->txtName->setText(details.name);
    selectEntry(m_ui->cboDate, details.day);
    selectEntry(m_ui->cboMonth, details.month);
    selectEntry(m_ui->cboYear, details.year);
}

void MainForm::showProblem(const ReadingProblem& problem)
{
    showReadingProblem(this, problem);
    if (problem.field == ReadingProblem::Field::Name)
        m_ui->txtName->setFocus();
}

void MainForm::showBrandLabel(BrandLabel label)
{
    if (label == BrandLabel::FullBrand)
        showFullBrandLabel();
    else
        showCobrandLabel();
}

void MainForm::showCobrandLabel()
{
    m_ui->lblCobrand->bringToFront();
}

void MainForm::showFullBrandLabel()
{
    m_ui->lblFullBrand->bringToFront();
}

bool MainForm::isCobrandLabelInFront() const
{
    const QObjectList& stack = m_ui->fraFullBrand->children();
    return stack.indexOf(m_ui->lblCobrand) > stack.indexOf(m_ui->lblFullBrand);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            m_ui->cmdProceed->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::closeForReading()
{
    m_closingForReading = true;
    close();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_closingForReading)
        Q_EMIT closedByUser();
}

} // namespace velmora
