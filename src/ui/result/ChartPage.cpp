/*
 * Builds the chart page from a NumerologyChart worked out for a name and birth date. showFor keeps
 * the inputs and the chart, and build replaces the whole scrolling content: the four ringed
 * numbers (addNumber), the karmic section (addKarmic) and the periods with their LifeTimeline
 * (addPinnacles). Each ring and working button is stored in m_workingButtons under its Working and
 * relays a press as workingRequested, which the window answers with workingTitle and workingText
 * for the chart shown. Card pictures and the timeline are kept so that they can be reached from
 * outside, and they are cleared before each rebuild because the old content is deleted with them.
 */
#include "ui/result/ChartPage.h"

#include "reading/ReadingPages.h"
#include "report/ChartSection.h"
#include "report/ChartTimeline.h"
#include "report/ChartWorkingText.h"
#include "report/YearAhead.h"
#include "ui/result/LifeTimeline.h"
#include "ui/result/PageParts.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/NumberRing.h"
#include "ui/widgets/ValueLabel.h"

#include <QBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace velmora {

namespace {

// Six, one slot per Working, so the button list can be indexed by any Working once build has
// resized it.
constexpr int workingCount = int(ChartPage::Working::Pinnacles) + 1;
// A number's ring stands in a square of 30 pixels, its line inside it, as the Personal Year's does.
constexpr int ringSize = 30;

// The four numbers in rings, as the page names them and their controls.
struct RingedNumber
{
    ChartRole role;
    const char* objectName; // "HeartsDesire": "cmdHeartsDesireWorking", "lblHeartsDesire"
    const char* name; // "Heart's Desire": the caption "Heart's Desire Number:", the value "Heart's
                      // Desire number", the picture "Heart's Desire card: The Lovers"
};

// The default case answers for Maturity; build calls addNumber only with the four ringed Workings.
RingedNumber ringedNumber(ChartPage::Working working)
{
    switch (working) {
    case ChartPage::Working::HeartsDesire:
        return {ChartRole::heartsDesire, "HeartsDesire", "Heart's Desire"};
    case ChartPage::Working::Personality:
        return {ChartRole::personality, "Personality", "Personality"};
    case ChartPage::Working::Birthday:
        return {ChartRole::birthday, "Birthday", "Birthday"};
    default:
        return {ChartRole::maturity, "Maturity", "Maturity"};
    }
}

qint16 numberOf(const NumerologyChart& chart, ChartRole role)
{
    switch (role) {
    case ChartRole::heartsDesire:
        return chart.heartsDesire.result;
    case ChartRole::personality:
        return chart.personality.result;
    case ChartRole::birthday:
        return chart.birthday.result;
    default:
        return chart.maturity.result;
    }
}

// The row is added to the box before it is filled, so it stands after whatever the box already
// holds.
QHBoxLayout* captionRow(QVBoxLayout* box)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    box->addLayout(row);
    return row;
}

// The value beside a caption that has no ring, as the ring's number is shown: bold, in the
// numbers' colour.
ValueLabel* valueBeside(QLabel* caption, const QString& accessibleName, const QString& value)
{
    auto* label = new ValueLabel(accessibleName, value);
    label->setFont(verdana(9, true));
    label->setWordWrap(true);
    setTextColour(label, Colour::NumberValue);
    // Makes the caption the value's buddy, so the caption labels it.
    caption->setBuddy(label);
    return label;
}

// A number of the page's texts: "Karmic Lesson 3", "Pinnacle 4" and its text under it, if any.
void addNumberText(QVBoxLayout* box, const QString& title, const QString& text)
{
    auto* heading = new QLabel(title);
    heading->setFont(verdana(8.25, true));
    setTextColour(heading, Colour::NumberValue);
    box->addWidget(heading);
    // An empty text leaves the heading alone; addPinnacles relies on this for numbers that point
    // back to an earlier period.
    if (!text.isEmpty())
        box->addWidget(textLabel(text, Colour::ProfileValue));
}

// Gives "none (…)" when the name has no letters to count, "none" when there are letters but no
// lessons, and otherwise the lessons joined, e.g. 3 and 5 as "3, 5".
QString lessonList(const NumerologyChart& chart)
{
    if (chart.letters.letters.isEmpty())
        return QStringLiteral("none (the name has no letters A to Z)");
    QStringList lessons;
    for (qint16 lesson : chart.karmicLessons.lessons)
        lessons << QString::number(lesson);
    return lessons.isEmpty() ? QStringLiteral("none") : lessons.join(QStringLiteral(", "));
}

} // namespace

ChartPage::ChartPage(QWidget* parent)
    : QWidget(parent)
{
    // m_content stays null here, so the first showFor always builds.
    setObjectName(QStringLiteral("picChart"));
    // The four numbers, the karmic lines and the timeline are taller than the page.
    m_scroll = makeScrollingPage(this, pageTitle(ReadingPage::Chart), QStringLiteral("scrChart"));
}

void ChartPage::showFor(const QString& name, QDate birthDate, QDate today)
{
    // A null m_content means nothing has been built yet, so the first call always builds; after
    // that the page is rebuilt only when the name, the birth date or the day differs.
    if (m_content && name == m_name && birthDate == m_birthDate && today == m_today)
        return;
    m_name = name;
    m_birthDate = birthDate;
    m_today = today;
    // The chart is worked out again before build, which reads only m_chart, m_birthDate and
    // m_today.
    m_chart = numerologyChart(name, birthDate);
    build();
}

QString ChartPage::workingTitle(Working working)
{
    switch (working) {
    case Working::HeartsDesire:
        return heartsDesireWorkingTitle();
    case Working::Personality:
        return personalityWorkingTitle();
    case Working::Birthday:
        return birthdayWorkingTitle();
    case Working::Maturity:
        return maturityWorkingTitle();
    case Working::Karmic:
        return karmicWorkingTitle();
    case Working::Pinnacles:
        // Pinnacles falls through to the return after the switch, which also gives a result for
        // any value outside the enum.
        break;
    }
    return pinnaclesWorkingTitle();
}

TextRuns ChartPage::workingText(Working working) const
{
    switch (working) {
    case Working::HeartsDesire:
        return heartsDesireWorkingText(m_chart);
    case Working::Personality:
        return personalityWorkingText(m_chart);
    case Working::Birthday:
        return birthdayWorkingText(m_chart);
    case Working::Maturity:
        return maturityWorkingText(m_chart);
    case Working::Karmic:
        return karmicWorkingText(m_chart);
    case Working::Pinnacles:
        break;
    }
    return pinnaclesWorkingText(m_chart);
}

QPushButton* ChartPage::workingButton(Working working) const
{
    // QList::value gives nullptr for an index it does not hold, so this is null before the first
    // build and after a build for a birth date that is not a date.
    return m_workingButtons.value(int(working));
}

void ChartPage::build()
{
    // The pictures, buttons and timeline belong to the content that setWidget will delete, so
    // their pointers are dropped first.
    m_pictures.clear();
    m_workingButtons.clear();
    m_timeline = nullptr;
    QVBoxLayout* page = newScrollingContent(&m_content);

    if (!m_chart.hasBirthDate()) {
        page->addWidget(
            textLabel(QStringLiteral("The birth date is not a date of the calendar, so there is no chart."),
                Colour::ProfileValue));
        page->addStretch();
        // The buttons list stays empty on this path, so workingButton answers nullptr for every
        // Working.
        m_scroll->setWidget(m_content); // the earlier content goes with it
        return;
    }

    // Fills every slot with nullptr so addNumber and addWorkingButton can store their buttons by
    // index in any order.
    m_workingButtons.resize(workingCount);
    for (Working working :
        {Working::HeartsDesire, Working::Personality, Working::Birthday, Working::Maturity})
        addNumber(page, working);
    addKarmic(page);
    addPinnacles(page);
    page->addStretch();
    m_scroll->setWidget(m_content);

    // Tab runs top to bottom: the page, the four rings, the karmic working, the timeline, the
    // Pinnacles' working.
    QList<QWidget*> order{m_scroll};
    // Indices 0 to 4 are the four ring buttons and the karmic working button, in the enum's order.
    for (int i = 0; i <= int(Working::Karmic); ++i)
        order.append(m_workingButtons.at(i));
    order << m_timeline << m_workingButtons.at(int(Working::Pinnacles));
    // Chains each widget to the next, so Tab runs from the scroll area through the list in order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// The number's caption and ring, then its card with its name and the number's text; a number the
// chart does not have keeps its ring empty, and a line says why.
void ChartPage::addNumber(QVBoxLayout* page, Working working)
{
    const RingedNumber shown = ringedNumber(working);
    const qint16 number = numberOf(m_chart, shown.role);
    const QString name = QLatin1String(shown.objectName);
    QVBoxLayout* box = framedSection(Colour::CardAreaFrame, page);

    QHBoxLayout* row = captionRow(box);
    const QString numberName = QLatin1String(shown.name);
    QLabel* caption = addSectionCaption(row, numberName + QStringLiteral(" Number:"));
    // The ring is drawn one pixel smaller than its 30-pixel square, leaving room for its line.
    auto* ring = new NumberRing(ringSize - 1, numberName + QStringLiteral(" number"), workingTitle(working));
    ring->setFixedSize(ringSize, ringSize);
    QPushButton* button = ring->button();
    button->setObjectName(QStringLiteral("cmd%1Working").arg(name));
    // The lambda captures the Working, so every ring's press reports which number it belongs to.
    connect(ring, &NumberRing::workingRequested, this, [this, working] { Q_EMIT workingRequested(working); });
    m_workingButtons[int(working)] = button;
    QLabel* value = ring->number();
    value->setObjectName(QStringLiteral("lbl%1").arg(name));
    // A number of 0 means the chart has none; its ring keeps no text.
    if (number != 0)
        value->setText(QString::number(number));
    caption->setBuddy(value);
    row->addWidget(ring);
    row->addStretch();

    if (number == 0) {
        QLabel* why = textLabel(
            QStringLiteral("None: %1.").arg(whyNoChartNumber(shown.role, m_chart)), Colour::ProfileValue);
        why->setObjectName(QStringLiteral("lbl%1None").arg(name));
        box->addWidget(why);
        return;
    }
    auto* cardRow = new QHBoxLayout;
    cardRow->setSpacing(12);
    // The picture list is handed to pictureWithName, so pictures are listed in the order the
    // numbers are added.
    cardRow->addWidget(
        pictureWithName(number, QStringLiteral("%1 card: %2").arg(numberName, majorArcanaName(number)),
            QStringLiteral("img%1Card").arg(name), m_pictures),
        0, Qt::AlignTop);
    // The text takes the stretch, so it fills the width left beside the top-aligned picture.
    cardRow->addWidget(textLabel(chartText(shown.role, number), Colour::ProfileValue), 1);
    box->addLayout(cardRow);
}

// The debts and the lessons, each as a line with the text of each of its numbers.
void ChartPage::addKarmic(QVBoxLayout* page)
{
    QVBoxLayout* box = framedSection(Colour::ProfileAreaFrame, page);

    QHBoxLayout* debtRow = captionRow(box);
    QLabel* debtCaption = addSectionCaption(debtRow, QStringLiteral("Karmic Debt:"));
    // An empty list of debts is shown as "none".
    const QString debts = karmicDebtList(m_chart.karmicDebt);
    ValueLabel* debtValue = valueBeside(
        debtCaption, QStringLiteral("Karmic Debt"), debts.isEmpty() ? QStringLiteral("none") : debts);
    debtValue->setObjectName(QStringLiteral("lblKarmicDebt"));
    debtRow->addWidget(debtValue, 1);
    QList<qint16> shownDebts;
    // shownDebts keeps the order met, e.g. debts 13, 16, 13 give the texts of 13 and of 16, once
    // each.
    for (const KarmicDebtCheck& debt : m_chart.karmicDebt.debts) {
        // A debt found twice is read once.
        if (shownDebts.contains(debt.debt))
            continue;
        shownDebts.append(debt.debt);
        addNumberText(box, QStringLiteral("Karmic Debt %1").arg(debt.debt),
            chartText(ChartRole::karmicDebt, debt.debt));
    }

    QHBoxLayout* lessonRow = captionRow(box);
    QLabel* lessonCaption = addSectionCaption(lessonRow, QStringLiteral("Karmic Lessons:"));
    ValueLabel* lessonValue
        = valueBeside(lessonCaption, QStringLiteral("Karmic Lessons"), lessonList(m_chart));
    lessonValue->setObjectName(QStringLiteral("lblKarmicLessons"));
    lessonRow->addWidget(lessonValue, 1);
    // Lessons are written each in turn, as the chart lists them.
    for (qint16 lesson : m_chart.karmicLessons.lessons)
        addNumberText(
            box, QStringLiteral("Karmic Lesson %1").arg(lesson), chartText(ChartRole::karmicLesson, lesson));

    addWorkingButton(box, Working::Karmic, QStringLiteral("cmdKarmicWorking"));
}

// The timeline of the periods, then each period with the texts of its Pinnacle and Challenge.
void ChartPage::addPinnacles(QVBoxLayout* page)
{
    QVBoxLayout* box = framedSection(Colour::CardAreaFrame, page);
    addSectionCaption(box, QStringLiteral("Pinnacles and Challenges:"));
    // The timeline is built from the chart's pinnacles, the birth date and the day the page counts
    // from.
    const ChartTimeline timeline = chartTimeline(m_chart.pinnacles, m_birthDate, m_today);
    // Kept so that build can place it in the Tab order between the karmic and the Pinnacles'
    // working buttons.
    m_timeline = new LifeTimeline(timeline);
    box->addWidget(m_timeline);
    // A number met again in a later period points back to its text rather than repeating it.
    QHash<qint16, qsizetype> pinnaclesRead;
    // Pinnacles and Challenges are tracked apart, so a Challenge with the same number as an
    // earlier Pinnacle still gets its own text.
    QHash<qint16, qsizetype> challengesRead;
    const auto addPeriodNumber = [box](const QString& kind, qint16 number, ChartRole role,
                                     QHash<qint16, qsizetype>& read, qsizetype period) {
        const QString title = QStringLiteral("%1 %2").arg(kind).arg(number);
        // On a repeat, e.g. Pinnacle 5 in the first and third periods, the third shows only the
        // heading with the first period's ordinal in lower case, and no text.
        if (const auto first = read.constFind(number); first != read.cend()) {
            addNumberText(box,
                title + QStringLiteral(", as in the %1 period").arg(lifePeriodOrdinal(*first).toLower()), {});
            return;
        }
        // Records the period where the number was first read, for later repeats to point back to.
        read.insert(number, period);
        addNumberText(box, title, chartText(role, number));
    };
    for (qsizetype i = 0; i < timeline.periods.size(); ++i) {
        const TimelinePeriod& period = timeline.periods.at(i);
        // Each period is headed by its ordinal, its span of ages and its calendar years.
        box->addWidget(titleLabel(QStringLiteral("%1 period, %2, %3")
                                      .arg(lifePeriodOrdinal(i), lifePeriodAges(period.fromAge, period.toAge),
                                          timelineYears(period))));
        addPeriodNumber(QStringLiteral("Pinnacle"), period.pinnacle, ChartRole::pinnacle, pinnaclesRead, i);
        addPeriodNumber(
            QStringLiteral("Challenge"), period.challenge, ChartRole::challenge, challengesRead, i);
    }
    addWorkingButton(box, Working::Pinnacles, QStringLiteral("cmdPinnaclesWorking"));
}

QPushButton* ChartPage::addWorkingButton(QVBoxLayout* layout, Working working, const QString& objectName)
{
    auto* button = new QPushButton(workingTitle(working));
    button->setObjectName(objectName);
    button->setAccessibleName(workingTitle(working));
    button->setFont(verdana(8.25, true));
    // Reports its Working like a ring does, so both kinds of control lead to the same working.
    connect(button, &QPushButton::clicked, this, [this, working] { Q_EMIT workingRequested(working); });
    layout->addWidget(button, 0, Qt::AlignLeft);
    // Overwrites the slot build resized, so workingButton finds this button.
    m_workingButtons[int(working)] = button;
    return button;
}

} // namespace velmora
