/*
 * Writes the numerology chart into the report through a TextRunWriter, and supplies the captions,
 * texts, cards and reasons that the section and other callers share. appendChartSection walks the
 * chart in a fixed order: four numbers, Karmic Debt, Karmic Lessons, then all Pinnacles and all
 * Challenges. Each line is built with appendLine, followed by its texts through appendTexts. A
 * number of 0 is the common signal for "no number". It gives a "none" line with a reason from
 * whyNoChartNumber, no mark, no text, and no card in chartCards.
 */
#include "report/ChartSection.h"

#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

#include <array>
#include <tuple>

namespace velmora {

namespace {

// Shared by whyNoChartNumber and the Karmic Lessons line, so both give the same reason.
const QString noLetters = QStringLiteral("the name has no letters A to Z");

// A line of the section: the caption in bold dark cyan, the value in black, optionally marked.
void appendLine(TextRunWriter& w, const QString& caption, const QString& value, ChartMark mark = {})
{
    // The mark is set before the caption is appended, so the marked block is the caption's line.
    // ChartMark{} is 0, which no enumerator uses, so the default leaves the line unmarked.
    w.bold(true).colour(palette::darkCyan);
    if (mark != ChartMark{})
        w.markBlock(int(mark));
    w.append(caption + QStringLiteral(": "));
    w.bold(false).colour(palette::black).append(value + lineBreak);
}

// The texts of an entry, each a paragraph of its own, parted by blank lines.
void appendTexts(TextRunWriter& w, ChartRole role, const QList<qint16>& numbers)
{
    // Each text after the first gets a leading break. For numbers {13, 14} the output is text 13,
    // a break, then a blank line and text 14.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        w.append((i > 0 ? lineBreak : QString()) + chartText(role, numbers.at(i)) + lineBreak);
}

// A number of the chart with its text, or "none" with the reason there is none.
void appendNumber(TextRunWriter& w, const QString& caption, qint16 number, ChartRole role, ChartMark mark,
    const QString& whyNone)
{
    // Zero takes the "none" path before the mark, so a number without a card never carries a mark.
    if (number == 0) {
        appendLine(w, caption, QStringLiteral("none (%1)").arg(whyNone));
        return;
    }
    appendLine(w, caption, QString::number(number), mark);
    appendTexts(w, role, {number});
}

} // namespace

QString whyNoChartNumber(ChartRole role, const NumerologyChart& chart)
{
    // Tells the two reasons apart: with letters the missing kind is named, and without any letters
    // the one shared reason is used.
    const bool lettered = !chart.letters.letters.isEmpty();
    switch (role) {
    case ChartRole::heartsDesire:
        if (chart.heartsDesire.result == 0)
            return lettered ? QStringLiteral("the name has no vowels") : noLetters;
        break;
    case ChartRole::personality:
        if (chart.personality.result == 0)
            return lettered ? QStringLiteral("the name has no consonants") : noLetters;
        break;
    case ChartRole::maturity:
        if (chart.maturity.result == 0)
            return lettered ? QStringLiteral("the birth date gives no Life Path Number") : noLetters;
        break;
    // The birthday and every other role have no reason to give, so they return empty.
    default:
        break;
    }
    return {};
}

QString lifePeriodAges(int fromAge, int toAge)
{
    if (fromAge == 0)
        return QStringLiteral("from birth to age %1").arg(toAge);
    if (toAge == 0)
        return QStringLiteral("from age %1").arg(fromAge);
    return QStringLiteral("from age %1 to %2").arg(fromAge).arg(toAge);
}

QString lifePeriodOrdinal(qsizetype index)
{
    // The index must be 0 to 3; std::array::at throws for anything else.
    static const std::array<const char*, 4> places{"First", "Second", "Third", "Fourth"};
    return QLatin1String(places.at(index));
}

int chartCardIndex(qint16 number)
{
    // Zero is caught here and never reaches majorArcanaIndex.
    return number == 0 ? -1 : majorArcanaIndex(number);
}

QList<ChartCard> chartCards(const NumerologyChart& chart)
{
    const std::array<ChartCard, 4> numbers{{
        {ChartMark::heartsDesire, QStringLiteral("Heart's Desire Number"), chart.heartsDesire.result},
        {ChartMark::personality, QStringLiteral("Personality Number"), chart.personality.result},
        {ChartMark::birthday, QStringLiteral("Birthday Number"), chart.birthday.result},
        {ChartMark::maturity, QStringLiteral("Maturity Number"), chart.maturity.result},
    }};
    QList<ChartCard> cards;
    // Each card is a copy, so cardIndex is set on the copy. Cards left at -1 are dropped, which
    // leaves zero to four cards in the fixed order.
    for (ChartCard card : numbers) {
        card.cardIndex = chartCardIndex(card.number);
        if (card.cardIndex >= 0)
            cards.append(card);
    }
    return cards;
}

QString chartText(ChartRole role, qint16 number)
{
    // Indexed by the role's integer value, so the order must follow ChartRole. For example,
    // personality with 7 gives the key "personality.7".
    static const std::array<const char*, 8> keys{"heartsdesire", "personality", "birthday", "maturity",
        "karmicdebt", "karmiclesson", "pinnacle", "challenge"};
    return contentText(QLatin1String(keys.at(int(role))) + u'.' + QString::number(number));
}

QString karmicDebtSourceName(KarmicDebtSource source)
{
    // Indexed by the source's integer value, so this order must follow KarmicDebtSource.
    static const std::array<const char*, 5> names{
        "Life Path", "Destiny", "Heart's Desire", "Personality", "Birthday"};
    return QLatin1String(names.at(int(source)));
}

QString karmicDebtList(const KarmicDebtWorking& working)
{
    QStringList debts;
    for (const KarmicDebtCheck& debt : working.debts)
        debts << QStringLiteral("%1 (%2)").arg(debt.debt).arg(karmicDebtSourceName(debt.source));
    return debts.join(QStringLiteral(", "));
}

void appendChartSection(TextRunWriter& w, const NumerologyChart& chart)
{
    // The whole section depends on a birth date; without one nothing is written, not even the
    // blank line.
    if (!chart.hasBirthDate())
        return;
    using namespace palette;
    const bool lettered = !chart.letters.letters.isEmpty();
    // The blank line is written in plain black before the heading style is switched on.
    w.bold(false).colour(black).append(lineBreak);
    w.bold(true).colour(darkMagenta).markBlock(int(ChartMark::heading));
    w.append(QStringLiteral("The Numerology Chart") + lineBreak);

    // Each number is written the same way, followed by a blank line that parts it from the next
    // entry.
    for (const auto& [caption, number, role, mark] : {
             std::tuple{QStringLiteral("Heart's Desire Number"), chart.heartsDesire.result,
                 ChartRole::heartsDesire, ChartMark::heartsDesire},
             std::tuple{QStringLiteral("Personality Number"), chart.personality.result,
                 ChartRole::personality, ChartMark::personality},
             std::tuple{QStringLiteral("Birthday Number"), chart.birthday.result, ChartRole::birthday,
                 ChartMark::birthday},
             std::tuple{QStringLiteral("Maturity Number"), chart.maturity.result, ChartRole::maturity,
                 ChartMark::maturity},
         }) {
        appendNumber(w, caption, number, role, mark, whyNoChartNumber(role, chart));
        w.append(lineBreak);
    }

    // The list keeps every finding with its source, so a number found in two places appears twice
    // here, while its text below appears once.
    const QString debts = karmicDebtList(chart.karmicDebt);
    appendLine(w, QStringLiteral("Karmic Debt"), debts.isEmpty() ? QStringLiteral("none") : debts);
    QList<qint16> debtNumbers;
    for (const KarmicDebtCheck& debt : chart.karmicDebt.debts) {
        // A debt found twice is read once.
        if (!debtNumbers.contains(debt.debt))
            debtNumbers.append(debt.debt);
    }
    appendTexts(w, ChartRole::karmicDebt, debtNumbers);
    w.append(lineBreak);

    const QList<qint16>& lessons = chart.karmicLessons.lessons;
    QStringList lessonList;
    for (qint16 lesson : lessons)
        lessonList << QString::number(lesson);
    // A name without letters wins over an empty list, so "none" alone means that every digit is
    // some letter's value.
    appendLine(w, QStringLiteral("Karmic Lessons"),
        !lettered               ? QStringLiteral("none (%1)").arg(noLetters)
            : lessons.isEmpty() ? QStringLiteral("none")
                                : lessonList.join(QStringLiteral(", ")));
    appendTexts(w, ChartRole::karmicLesson, lessons);

    // All four Pinnacles come first and the Challenges follow in a second pass. Both use the same
    // ordinals and ages, which limits the periods to four through lifePeriodOrdinal.
    for (qsizetype i = 0; i < chart.pinnacles.periods.size(); ++i) {
        const LifePeriod& period = chart.pinnacles.periods.at(i);
        w.append(lineBreak);
        appendLine(w, lifePeriodOrdinal(i) + QStringLiteral(" Pinnacle"),
            QStringLiteral("%1, %2").arg(period.pinnacle).arg(lifePeriodAges(period.fromAge, period.toAge)));
        appendTexts(w, ChartRole::pinnacle, {period.pinnacle});
    }
    for (qsizetype i = 0; i < chart.pinnacles.periods.size(); ++i) {
        const LifePeriod& period = chart.pinnacles.periods.at(i);
        w.append(lineBreak);
        appendLine(w, lifePeriodOrdinal(i) + QStringLiteral(" Challenge"),
            QStringLiteral("%1, %2")
                .arg(period.challenge.value)
                .arg(lifePeriodAges(period.fromAge, period.toAge)));
        appendTexts(w, ChartRole::challenge, {period.challenge.value});
    }
}

} // namespace velmora
