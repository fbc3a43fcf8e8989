#pragma once

#include "richtext/TextRuns.h"
#include "tables/SpreadCatalogue.h"
#include "tables/TarotDeck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace velmora {

// A number page as the result window shows it: the six values (number, planet, lucky day, best
// day, best colours, lucky stones) and the two texts. A page that no
// profile was written to holds its initial captions.
struct DisplayedProfile
{
    std::array<QString, 6> values;
    QString numberText;
    QString planetText;
};

// Everything the report is written from: nothing in it is computed anew.
struct ReportSources
{
    QString name;
    QString birthDate;
    QDate bornOn; // the same date, for the Birth Cards and the year ahead; invalid leaves them out
    DisplayedProfile lifePath;
    DisplayedProfile destiny;
    qint16 lifePathNumber = 0; // whose card set the Life Path section lists
    qint16 destinyNumber = 0; // likewise; a number without a set lists no cards
    QList<qint16> spreadDraw;
    TarotDeck deck;
    SpreadEntry numerologySpread;
};

// The places of the report a reader of its document finds by their block marks (appendRuns keeps
// them on the paragraphs), whatever their captions say.
enum class ReportMark : int {
    cardSet = 1, // the "Cards Use: " line of each number section, Life Path first
    spreadHeading, // the heading of the spread section
    spreadPositions, // the empty line between the spread's description and its first position
    yearAheadHeading, // the heading of the Birth Cards and the year ahead
    birthCards, // the "Birth Cards: " line of the year-ahead section
    yearCards, // its "Year Card: " line
};

// The whole reading as runs of rich text: the personal details, the Life Path and Destiny
// sections with every card of their sets, the nine cards of the spread with their positions, then
// the Birth Cards, the Personal Year and the Year Cards as of today (which the caller takes from
// its Clock). Only bold and colour change; every paragraph is left-aligned and nothing is
// underlined.
TextRuns composeReport(const ReportSources& sources, QDate today);

// What a printout holds: the footer line, the report's plain text and the footer line again.
QString footerLine();
QString printBufferText(const QString& reportPlainText);

} // namespace velmora
