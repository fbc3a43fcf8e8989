#pragma once

#include "numerology/NumerologyChart.h"
#include "richtext/TextRuns.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The numerology chart as the report writes it, with the cards and texts of its numbers.

// The marks of the chart section's paragraphs, for a reader of the report's document (as
// ReportMark marks the rest of the report): the heading, and the line of each number that shows a
// card, right after which the PDF puts the card's picture. A number without a card (0) leaves its
// line unmarked. They start at 100, clear of ReportMark's.
enum class ChartMark : int {
    heading = 100, // "The Numerology Chart"
    heartsDesire, // "Heart's Desire Number: 6"
    personality,
    birthday,
    maturity,
};

// The Major Arcana card of a number of the chart: the card whose printed number it is, as the
// Birth Cards count them (8 Strength, 11 Justice, 22 The Fool), given as the card's index in the
// deck. -1 for 0, which is no number and so shows no card (not The Fool).
int chartCardIndex(qint16 number);

// A number of the chart that shows its card.
struct ChartCard
{
    ChartMark mark; // the report's line of the number
    QString caption; // "Heart's Desire Number"
    qint16 number = 0; // 1 to 9, 11 or 22: the printed number of the card
    int cardIndex = -1; // the card in the deck's order
};

// The cards of the Heart's Desire, Personality, Birthday and Maturity numbers, in that order;
// a number of 0 has none.
QList<ChartCard> chartCards(const NumerologyChart& chart);

// The long texts of the chart's numbers, by role and number: "heartsdesire.6", "karmicdebt.14",
// "challenge.0" and so on.
enum class ChartRole {
    heartsDesire,
    personality,
    birthday,
    maturity,
    karmicDebt,
    karmicLesson,
    pinnacle,
    challenge,
};
QString chartText(ChartRole role, qint16 number);

// Why the chart has no Heart's Desire, Personality or Maturity Number (one of 0): "the name has
// no vowels", "the name has no consonants", "the name has no letters A to Z". Empty when it gives
// one.
QString whyNoChartNumber(ChartRole role, const NumerologyChart& chart);

// The ages of one of the four periods of a life, as the chart writes them: "from birth to age 31",
// "from age 31 to 40", "from age 49" (the fourth runs on: its end is 0).
QString lifePeriodAges(int fromAge, int toAge);
// "First" to "Fourth", the place of a period in a life (0 to 3).
QString lifePeriodOrdinal(qsizetype index);

// Where a Karmic Debt was found, as the chart names it: "Life Path", "Destiny", "Heart's
// Desire", "Personality", "Birthday".
QString karmicDebtSourceName(KarmicDebtSource source);
// The debts as the chart lists them: "14 (Life Path)", "13 (Destiny), 19 (Birthday)"; empty for
// none.
QString karmicDebtList(const KarmicDebtWorking& working);

// Appends the section "The Numerology Chart" after a blank line: a line for each of the Heart's
// Desire, Personality, Birthday and Maturity numbers, the Karmic Debt, the Karmic Lessons, and
// the four Pinnacles and Challenges with their ages ("First Pinnacle: 4, from birth to age 31"),
// each line followed by the text of its number (of each of its numbers, for the debts and
// lessons), the entries parted by blank lines. A number the name does not give is one line that
// says why, without a text: "Heart's Desire Number: none (the name has no vowels)", likewise for
// the consonants, and "(the name has no letters A to Z)" for a name without letters, which gives
// no Maturity Number and no Karmic Lessons either. "Karmic Debt: none" and "Karmic Lessons: none"
// (every digit is some letter's value) have no text. A chart without a birth date appends
// nothing, as the year-ahead section does.
void appendChartSection(TextRunWriter& writer, const NumerologyChart& chart);

} // namespace velmora
