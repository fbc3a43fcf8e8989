/*
 * Shows counted patterns of the journal's readings: a row of choices (whose readings, over what
 * period, only hand-entered ones), a summary line, and four tabs, each holding a chart beside a
 * table of the same figures. Every change of a choice runs showPatterns, which reads the figures
 * once into m_patterns through readPatterns. Each show method then refills its table and, when the
 * chart plugin loaded, its chart through the kit. When the plugin did not load, each chart's place
 * holds a label with Qt's reason, and the tables carry on alone. A palette change recolours the
 * charts, which the palette does not reach.
 */
#include "ui/patterns/PatternsWindow.h"

#include "journal/JournalStore.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"
#include "ui/patterns/ChartKit.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr QSize cardIconSize{36, 60}; // half the spread's 72 x 120

// Row k of the suits table pairs suitNames()[k] with m_patterns.suits[k] and deckCards(Suit(k)),
// all by position, so this order has to follow theirs.
const QStringList& suitNames()
{
    static const QStringList names{QStringLiteral("Major Arcana"), QStringLiteral("Wands"),
        QStringLiteral("Cups"), QStringLiteral("Swords"), QStringLiteral("Pentacles")};
    return names;
}

// Paired by position with m_patterns.kinds and CardKind(k), as the suits are.
const QStringList& kindNames()
{
    static const QStringList names{
        QStringLiteral("Major Arcana"), QStringLiteral("Court cards"), QStringLiteral("Number cards")};
    return names;
}

// Enabled and selectable but not editable, so rows can be selected while no figure can be changed.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* numberCell(const QString& text)
{
    return cell(text, Qt::AlignRight | Qt::AlignVCenter);
}

// A share as the window writes it: "28.2 %".
QString percentText(double percent)
{
    // The system locale writes the decimal separator, so 28.2 may appear as 28,2 where that is the
    // custom; there is one decimal place.
    return QLocale().toString(percent, 'f', 1) + QStringLiteral(" %");
}

// "22 of 78 cards: 28.2 %"
QString deckShareText(int cards)
{
    // With tarotDeckSize at 78, 22 cards give about 28.2 percent, written "28.2 % (22 of 78)";
    // each number is filled by its own arg call.
    return QStringLiteral("%1 (%2 of %3)")
        .arg(percentText(percentOf(cards, tarotDeckSize)))
        .arg(cards)
        .arg(tarotDeckSize);
}

QString monthText(const QDate& month)
{
    // Full month name and four-digit year, in the locale's language.
    return QLocale().toString(month, QStringLiteral("MMMM yyyy"));
}

ChartColours chartColours()
{
    // Read from the current scheme at each call, so charts drawn after a scheme change, and
    // colourCharts, pick up its colours.
    return {colour(Colour::Background), colour(Colour::Text), colour(Colour::ChartGrid),
        colour(Colour::ChartBar), colour(Colour::ChartDeckBar)};
}

// Where a chart would be when the chart plugin did not load: why, and where the figures are.
QWidget* missingChart(const QString& reason, QWidget* parent)
{
    auto* label = new QLabel(
        QStringLiteral("This chart cannot be drawn, as the program's chart plugin did not load:\n%1\n\n"
                       "The table beside it holds every figure. Installing Velmora again should bring "
                       "the charts back.")
            .arg(reason),
        parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Selectable, so the reason, and the plugin path it holds, can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

PatternsWindow::PatternsWindow(
    JournalStore& journal, const std::optional<JournalPerson>& person, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_journal(journal)
    , m_person(person)
{
    setObjectName(QStringLiteral("frmPatterns"));
    setWindowTitle(appTitle() + QStringLiteral(" Patterns"));
    // Qt::Window above makes this a top-level window despite its parent; deleting it on close
    // clears any QPointer held to it, such as the journal window's.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(verdana(8.25));
    // Fetched before any page is built: buildPage reads m_kit or m_kitProblem to choose between a
    // chart view and the label saying why there is none.
    const Result<const ChartKit*> kit = chartKit();
    if (kit)
        m_kit = *kit;
    else
        m_kitProblem = kit.reason();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildChoices());
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_summary->setFont(verdana(9, true));
    layout->addWidget(m_summary);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("tabPatterns"));
    m_pages->addTab(
        buildPage(m_cardsChart, m_cardsTable, QStringLiteral("cards"),
            {QStringLiteral("Card"), QStringLiteral("Times"), QStringLiteral("Share of Readings")}),
        QStringLiteral("Most &Frequent Cards"));
    // The suits and kinds pages share these four headers, because showShares fills both of them
    // the same way.
    const QStringList shareHeaders{QStringLiteral("Cards"), QStringLiteral("Count"),
        QStringLiteral("Share of Cards"), QStringLiteral("The Deck's Share")};
    m_pages->addTab(buildPage(m_suitsChart, m_suitsTable, QStringLiteral("suits"), shareHeaders),
        QStringLiteral("&Suits"));
    m_pages->addTab(buildPage(m_kindsChart, m_kindsTable, QStringLiteral("kinds"), shareHeaders),
        QStringLiteral("Major, &Court and Number"));
    m_pages->addTab(buildPage(m_monthsChart, m_monthsTable, QStringLiteral("months"),
                        {QStringLiteral("Month"), QStringLiteral("Readings")}),
        QStringLiteral("Readings per &Month"));
    // This can only run after buildPage has assigned m_cardsTable through its reference; rows are
    // 66 pixels high, the icon's 60 plus 6 to spare.
    m_cardsTable->setIconSize(cardIconSize);
    m_cardsTable->verticalHeader()->setDefaultSectionSize(cardIconSize.height() + 6);
    layout->addWidget(m_pages, 1);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    setBackgroundColour(this, Colour::Background);
    setTextColour(this, Colour::Text);
    // Runs last, once the choices, the summary and every page exist, because it reads the first
    // and writes to the others.
    showPatterns();
    placeOnScreen(this, sizeHint());
}

QWidget* PatternsWindow::buildChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* whoseLabel = new QLabel(QStringLiteral("&Readings of:"), row);
    m_whose = new QComboBox(row);
    m_whose->setObjectName(QStringLiteral("cboWhose"));
    m_whose->addItem(QStringLiteral("Everyone"));
    // Index 1 exists only when a person was given; choice() and showSummary read index 1 as that
    // person.
    if (m_person) {
        const QString born = m_person->birthDate();
        // A person without a birth date is shown by name alone.
        m_whose->addItem(
            born.isEmpty() ? m_person->name : QStringLiteral("%1, born %2").arg(m_person->name, born));
        m_whose->setCurrentIndex(1);
    }
    m_whose->setAccessibleDescription(QStringLiteral("Whose readings the figures count"));
    whoseLabel->setBuddy(m_whose);

    auto* periodLabel = new QLabel(QStringLiteral("&Period:"), row);
    m_period = new QComboBox(row);
    m_period->setObjectName(QStringLiteral("cboPeriod"));
    // Each period carries its PatternPeriod as item data, which choice() reads back.
    m_period->addItem(QStringLiteral("All time"), QVariant::fromValue(PatternPeriod::AllTime));
    m_period->addItem(QStringLiteral("The last 12 months"), QVariant::fromValue(PatternPeriod::Last12Months));
    m_period->addItem(QStringLiteral("The last 3 months"), QVariant::fromValue(PatternPeriod::Last3Months));
    m_period->addItem(QStringLiteral("The last 30 days"), QVariant::fromValue(PatternPeriod::Last30Days));
    m_period->setAccessibleDescription(
        QStringLiteral("The stretch of time up to now whose readings are counted"));
    periodLabel->setBuddy(m_period);

    m_handOnly = new QCheckBox(QStringLiteral("Only readings whose cards were entered by &hand"), row);
    m_handOnly->setObjectName(QStringLiteral("chkHandOnly"));

    layout->addWidget(whoseLabel);
    layout->addWidget(m_whose);
    layout->addSpacing(12);
    layout->addWidget(periodLabel);
    layout->addWidget(m_period);
    layout->addSpacing(12);
    layout->addWidget(m_handOnly);
    layout->addStretch(1);

    // Connected only after the items are in: adding the first item and moving to index 1 both
    // change the current index, and showPatterns must not run before the summary and the pages it
    // writes to exist.
    connect(m_whose, &QComboBox::currentIndexChanged, this, &PatternsWindow::showPatterns);
    connect(m_period, &QComboBox::currentIndexChanged, this, &PatternsWindow::showPatterns);
    connect(m_handOnly, &QCheckBox::toggled, this, &PatternsWindow::showPatterns);
    return row;
}

QWidget* PatternsWindow::buildPage(
    QWidget*& chart, QTableWidget*& table, const QString& name, const QStringList& headers)
{
    auto* page = new QSplitter(Qt::Horizontal, this);
    if (m_kit) {
        // The kit's view gets a new chart on each show call; the pointer is written into the
        // member the caller passed by reference.
        chart = m_kit->newChartView(page);
        chart->setAccessibleDescription(
            QStringLiteral("A chart; the table beside it holds the same figures"));
    } else {
        chart = missingChart(m_kitProblem, page);
    }
    chart->setObjectName(QStringLiteral("cht_") + name);
    chart->setMinimumWidth(380);
    // One column per header, so the four share headers give four columns.
    table = new QTableWidget(0, int(headers.size()), page);
    table->setObjectName(QStringLiteral("tbl_") + name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    page->addWidget(chart);
    page->addWidget(table);
    // Extra width is split 3 to 2, about three fifths of it to the chart.
    page->setStretchFactor(0, 3);
    page->setStretchFactor(1, 2);
    return page;
}

PatternChoice PatternsWindow::choice() const
{
    PatternChoice choice;
    // Otherwise person stays as PatternChoice starts it, which is what Everyone selects.
    if (m_whose->currentIndex() == 1)
        choice.person = m_person;
    choice.period = m_period->currentData().value<PatternPeriod>();
    choice.handEnteredOnly = m_handOnly->isChecked();
    return choice;
}

void PatternsWindow::showPatterns()
{
    // A closed journal is not read; it yields empty patterns, so the summary says no reading is
    // kept.
    const Result<JournalPatterns> read = m_journal.isOpen()
        ? readPatterns(m_journal, choice(), m_journal.clock().now())
        : Result<JournalPatterns>(JournalPatterns{});
    if (!read) {
        // On a failure the figures are cleared rather than kept, so the tables below do not go on
        // showing the previous choice's counts beside the message.
        m_patterns = {};
        MessageBox::critical(this, QStringLiteral("The patterns cannot be counted.\n%1").arg(read.reason()));
    } else {
        m_patterns = *read;
    }
    showSummary();
    showMostFrequent();
    showShares();
    showMonths();
}

void PatternsWindow::showSummary()
{
    const QLocale locale;
    // Reads m_person only when index 1 is chosen, and buildChoices adds index 1 only when there is
    // a person.
    const QString whose = m_whose->currentIndex() == 1 ? m_person->name : QStringLiteral("everyone");
    if (m_patterns.readings == 0) {
        m_summary->setText(QStringLiteral("No reading of %1 is kept in this period.").arg(whose));
        return;
    }
    // The span runs from the first to the last entry of m_patterns.months, in the order they are
    // listed; it is left out when there are none.
    QString span;
    if (!m_patterns.months.isEmpty())
        span = QStringLiteral(", %1 to %2")
                   .arg(monthText(m_patterns.months.constFirst().month),
                       monthText(m_patterns.months.constLast().month));
    // For 3 readings of everyone with 27 cards and no months, the text is "3 readings of everyone,
    // with 27 cards."; a single reading takes the singular.
    m_summary->setText(
        QStringLiteral("%1 %2 of %3, with %4 cards%5.")
            .arg(locale.toString(m_patterns.readings),
                m_patterns.readings == 1 ? QStringLiteral("reading") : QStringLiteral("readings"), whose,
                locale.toString(m_patterns.cards), span));
}

void PatternsWindow::showMostFrequent()
{
    // Rows are sized first so that setItem can fill every row; the table takes ownership of each
    // item.
    m_cardsTable->setRowCount(int(m_patterns.mostFrequent.size()));
    const qreal ratio = devicePixelRatioF();
    for (int row = 0; row < m_patterns.mostFrequent.size(); ++row) {
        const CardCount& card = m_patterns.mostFrequent.at(row);
        QTableWidgetItem* name = cell(tarotCardName(card.card).toString());
        QPixmap picture = deckPicture(card.card);
        if (!picture.isNull()) {
            // Scaled to the screen's pixels and then marked with the ratio: at a ratio of 2, the
            // 36 x 60 icon is drawn from a 72 x 120 picture, sharp on screen while still 36 x 60
            // in the layout.
            picture = picture.scaled(cardIconSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
            name->setIcon(QIcon(picture));
        }
        name->setToolTip(deckPictureAltText(card.card));
        m_cardsTable->setItem(row, 0, name);
        m_cardsTable->setItem(row, 1, numberCell(QLocale().toString(card.count)));
        // A share of readings: a card counted 3 times in 12 readings shows 25.0 %.
        m_cardsTable->setItem(row, 2, numberCell(percentText(percentOf(card.count, m_patterns.readings))));
    }
    if (m_kit) {
        // Same order as the table rows, which countsChart draws with the first at the top.
        QStringList names;
        QList<int> counts;
        for (const CardCount& card : m_patterns.mostFrequent) {
            names.append(tarotCardName(card.card).toString());
            counts.append(card.count);
        }
        m_kit->showCounts(m_cardsChart, names, counts, chartColours());
        m_cardsChart->setAccessibleName(QStringLiteral("Chart of the cards that came up most often"));
    }
}

void PatternsWindow::showShares()
{
    // Shared by the suits and kinds pages. Each row's share is of all the cards counted, and the
    // deck's share is of the whole deck. counts and deckCounts must hold at least as many entries
    // as names, because at() is used.
    const auto fill
        = [this](QTableWidget* table, QWidget* chart, const QStringList& names, const QList<int>& counts,
              const QList<int>& deckCounts, const QString& accessibleName) {
              table->setRowCount(int(names.size()));
              QList<double> shares;
              QList<double> deckShares;
              for (int row = 0; row < names.size(); ++row) {
                  shares.append(percentOf(counts.at(row), m_patterns.cards));
                  deckShares.append(percentOf(deckCounts.at(row), tarotDeckSize));
                  table->setItem(row, 0, cell(names.at(row)));
                  table->setItem(row, 1, numberCell(QLocale().toString(counts.at(row))));
                  // constLast is the share just appended for this row, so the table and the chart
                  // show one figure.
                  table->setItem(row, 2, numberCell(percentText(shares.constLast())));
                  table->setItem(row, 3, numberCell(deckShareText(deckCounts.at(row))));
              }
              if (m_kit) {
                  m_kit->showShares(chart, names, shares, deckShares, chartColours());
                  chart->setAccessibleName(accessibleName);
              }
          };
    // Copied into a QList for the lambda; position k is matched with the deck count of Suit(k)
    // built next.
    QList<int> suits(m_patterns.suits.begin(), m_patterns.suits.end());
    QList<int> deckSuits;
    for (int k = 0; k < suitCount; ++k)
        deckSuits.append(deckCards(Suit(k)));
    fill(m_suitsTable, m_suitsChart, suitNames(), suits, deckSuits,
        QStringLiteral("Chart of the suits' shares beside the deck's"));
    QList<int> kinds(m_patterns.kinds.begin(), m_patterns.kinds.end());
    QList<int> deckKinds;
    for (int k = 0; k < cardKindCount; ++k)
        deckKinds.append(deckCards(CardKind(k)));
    fill(m_kindsTable, m_kindsChart, kindNames(), kinds, deckKinds,
        QStringLiteral("Chart of the Major, court and number cards' shares beside the deck's"));
}

void PatternsWindow::showMonths()
{
    // The dates and counts are gathered in step with the rows, so the chart shows the same months
    // as the table.
    m_monthsTable->setRowCount(int(m_patterns.months.size()));
    QList<QDate> months;
    QList<int> readings;
    for (int row = 0; row < m_patterns.months.size(); ++row) {
        const MonthCount& month = m_patterns.months.at(row);
        m_monthsTable->setItem(row, 0, cell(monthText(month.month)));
        m_monthsTable->setItem(row, 1, numberCell(QLocale().toString(month.readings)));
        months.append(month.month);
        readings.append(month.readings);
    }
    if (m_kit) {
        m_kit->showMonths(m_monthsChart, months, readings, chartColours());
        m_monthsChart->setAccessibleName(QStringLiteral("Chart of the readings kept each month"));
    }
}

void PatternsWindow::colourCharts()
{
    if (!m_kit)
        return;
    // A view not yet assigned is skipped, so a palette change that arrives before the pages are
    // built recolours nothing.
    for (QWidget* view : {m_cardsChart, m_suitsChart, m_kindsChart, m_monthsChart}) {
        if (view)
            m_kit->colour(view, chartColours());
    }
}

void PatternsWindow::changeEvent(QEvent* event)
{
    // The charts paint with colours of their own, which the palette does not reach.
    if (event->type() == QEvent::PaletteChange)
        colourCharts();
    // The base class still handles every change, this one included.
    QWidget::changeEvent(event);
}

} // namespace velmora
