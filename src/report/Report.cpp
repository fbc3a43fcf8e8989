/*
 * Writes the whole reading as rich-text runs through one TextRunWriter that each helper appends to
 * in turn. The writer's bold and colour carry over from one call to the next, so each helper sets
 * them itself before writing. composeReport lays down the personal details, then the Life Path and
 * Destiny sections, the spread, the year-ahead section and the chart section. Along the way it
 * marks the paragraphs that readers of the finished document look up by ReportMark. footerLine and
 * printBufferText frame a report's plain text for printing.
 */
#include "report/Report.h"

#include "links/WebLinks.h"
#include "reading/ReadingPages.h"
#include "report/ChartSection.h"
#include "report/ReportSources.h"
#include "report/YearAhead.h"
#include "spread/SpreadText.h"
#include "tables/NumberCardSets.h"
#include "tables/NumberProfiles.h"

namespace velmora {

namespace {

// Writes one number section: the heading, the explanation, the number and its planet with their
// texts, the four lucky values, then the "Cards Use: " line marked cardSet and every card of the
// number's set. shown.values is read by position: 0 is the number, 1 the planet, and 2 to 5 the
// lucky values, each paired with captions[0] to captions[3].
void appendNumberSection(TextRunWriter& w, const QString& heading, const QString& explanation,
    const QString& numberCaption, const DisplayedProfile& shown, qint16 number)
{
    using namespace palette;
    w.bold(true).colour(darkMagenta).append(heading + lineBreak);
    w.bold(false).append(explanation + lineBreak);
    w.bold(true).colour(darkCyan).append(numberCaption);
    if (number == 0) {
        // The Destiny number of a name without letters: one line says so, and no profile or card
        // follows it.
        w.bold(false).colour(black).append(letterlessDestinyLine() + lineBreak + lineBreak);
        return;
    }
    w.bold(false).colour(black).append(shown.values[0] + lineBreak);
    w.append(shown.numberText + lineBreak);
    w.bold(true).colour(darkCyan).append(profileCaption::planet);
    w.bold(false).colour(black).append(shown.values[1] + lineBreak);
    w.append(shown.planetText + lineBreak);
    const auto& captions = profileCaption::luckyValues;
    // The last lucky value gets a second line break, which leaves an empty line before "Cards Use:
    // ".
    for (int i = 0; i < 4; ++i) {
        w.bold(true).colour(darkCyan).append(captions[i]);
        w.bold(false).colour(black).append(
            shown.values[2 + i] + lineBreak + (i == 3 ? lineBreak : QString()));
    }
    w.bold(true)
        .colour(darkCyan)
        .markBlock(int(ReportMark::cardSet))
        .append(QStringLiteral("Cards Use: ") + lineBreak);
    // The style is reset before the set is looked up, so the writer is left plain black whether or
    // not the number has a card set.
    w.bold(false).colour(black);
    const auto set = cardSetFor(number);
    if (!set)
        return;
    for (const NumberCard& card : set->cards) {
        w.bold(true).colour(darkGreen).append(QStringLiteral("Card Name: "));
        w.bold(false).colour(black).append(card.title.toString() + lineBreak);
        w.bold(true).colour(darkGreen).append(QStringLiteral("Card Description: "));
        w.bold(false).colour(black).append(card.description() + lineBreak);
        w.bold(true).colour(darkGreen).append(QStringLiteral("Card Keywords: "));
        w.bold(false).colour(black).append(card.keywords().toString() + lineBreak + lineBreak);
    }
}

// The Birth Cards with their texts, the Personal Year with its text, the Year Card in force with
// its text and the next one. A birth date that is not valid leaves the section out.
void appendYearAheadSection(TextRunWriter& w, QDate bornOn, QDate today)
{
    // An empty list of Birth Cards is the test for a birth date that is not valid.
    const YearAhead ahead = yearAheadOn(bornOn, today);
    if (ahead.birthCards.cards.isEmpty())
        return;
    using namespace palette;
    // An empty plain line separates the section from the spread's last position before the marked
    // heading.
    w.bold(false).colour(black).append(lineBreak);
    w.bold(true).colour(darkMagenta).markBlock(int(ReportMark::yearAheadHeading));
    w.append(QStringLiteral("Birth Cards and the Year Ahead") + lineBreak);
    // Still bold from the heading line; only the colour changes for the marked "Birth Cards: "
    // line.
    w.colour(darkCyan)
        .markBlock(int(ReportMark::birthCards))
        .append(QStringLiteral("Birth Cards: ") + lineBreak);
    for (qint16 card : ahead.birthCards.cards) {
        w.bold(true).colour(darkGreen).append(QStringLiteral("Card Name: "));
        w.bold(false).colour(black).append(majorArcanaName(card) + lineBreak);
        w.append(birthCardText(card) + lineBreak + lineBreak);
    }
    // The number holds for the calendar year, from 1 January, while the Year Card turns on the
    // birthday: the line names the year.
    w.bold(true).colour(darkCyan).append(
        QStringLiteral("Personal Year Number for %1: ").arg(ahead.personalYear.year));
    w.bold(false).colour(black).append(QString::number(ahead.personalYear.result) + lineBreak);
    w.append(personalYearText(ahead.personalYear.result) + lineBreak + lineBreak);
    w.bold(true).colour(darkCyan).markBlock(int(ReportMark::yearCards));
    w.append(QStringLiteral("Year Card: ") + lineBreak);
    const YearCardWorking& current = ahead.yearCards.current;
    const YearCardWorking& next = ahead.yearCards.next;
    w.bold(true).colour(darkGreen).append(yearCardSpan(current, false) + QStringLiteral(": "));
    w.bold(false).colour(black).append(majorArcanaName(current.card) + lineBreak);
    w.append(yearCardText(current.card) + lineBreak + lineBreak);
    // The next Year Card gets its span and its name only, with no text after it and no line break
    // to end it here.
    w.bold(true).colour(darkGreen).append(yearCardSpan(next, true) + QStringLiteral(": "));
    w.bold(false).colour(black).append(majorArcanaName(next.card) + lineBreak);
}

} // namespace

// The sections are written in a fixed order, and the block marks set along the way are what
// readers of the report search for. cardSet is marked once in each number section, Life Path
// first, so reordering the sections changes which one is found first.
TextRuns composeReport(const ReportSources& sources, QDate today)
{
    using namespace palette;
    TextRunWriter w;
    w.bold(true).colour(darkCyan).append(QStringLiteral("Name: "));
    w.bold(false).colour(black).append(sources.name + lineBreak + lineBreak);
    w.bold(true).colour(darkCyan).append(QStringLiteral("Date of Birth: "));
    w.bold(false).colour(black).append(sources.birthDate + lineBreak + lineBreak);

    appendNumberSection(w, pageTitle(ReadingPage::LifePath), lifePathExplanation(),
        profileCaption::lifePathNumber, sources.lifePath, sources.lifePathNumber);
    appendNumberSection(w, pageTitle(ReadingPage::Destiny), destinyExplanation(),
        profileCaption::destinyNumber, sources.destiny, sources.destinyNumber);

    w.bold(true).colour(darkMagenta).markBlock(int(ReportMark::spreadHeading));
    w.append(pageTitle(ReadingPage::Spread) + lineBreak);
    w.append(sources.numerologySpread.description + lineBreak);
    w.bold(false).markBlock(int(ReportMark::spreadPositions));
    // One position is written per drawn card, numbered from 1. positions.value(k) gives an empty
    // entry when the catalogue's spread lists fewer positions than cards were drawn.
    for (int k = 0; k < sources.spreadDraw.size(); ++k) {
        appendSpreadPosition(w, k + 1, sources.numerologySpread.positions.value(k),
            deckCard(sources.deck, sources.spreadDraw.at(k)), 1);
    }
    appendYearAheadSection(w, sources.bornOn, today);
    appendChartSection(w, sources.chart);
    return w.runs();
}

QString footerLine()
{
    return QStringLiteral("Report Generated By ") + siteAddress();
}

// The footer stands both first and last, each separated from the report by an empty line: footer,
// break, break, text, break, break, footer.
QString printBufferText(const QString& reportPlainText)
{
    return footerLine() + lineBreak + lineBreak + reportPlainText + lineBreak + lineBreak + footerLine();
}

} // namespace velmora
