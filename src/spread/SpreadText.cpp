#include "spread/SpreadText.h"

#include "links/WebLinks.h"

namespace velmora {

namespace {
// Underlined blanks draw a rule across the text box; the box ends the rule at its edge.
const QString ruleOfBlanks(512, u' ');
const QString& crlf = lineBreak;
} // namespace

void appendSpreadPosition(
    TextRunWriter& w, int position, const QString& meaning, const TarotCard& card, int lineBreaksAfter)
{
    using namespace palette;
    w.colour(darkCyan).bold(true);
    w.append(crlf + QStringLiteral("Position ") + QString::number(position) + QStringLiteral(": ") + crlf);
    w.colour(black).bold(false);
    w.append(meaning);
    w.colour(darkCyan).bold(true);
    w.append(crlf + QStringLiteral("Card Name: ") + crlf);
    w.colour(black).bold(false);
    w.append(card.name);
    w.colour(darkCyan).bold(true);
    w.append(crlf + QStringLiteral("Keywords: "));
    w.colour(black).bold(false);
    w.append(crlf + card.keywords);
    w.colour(darkCyan).bold(true);
    w.append(crlf + QStringLiteral("Description: "));
    w.colour(black).bold(false);
    w.append(crlf + card.description + crlf.repeated(lineBreaksAfter));
}

TextRuns spreadTextRuns(const QList<qint16>& draw, const TarotDeck& deck, const SpreadEntry& numerologySpread,
    const SpecialInterpretationResults& results)
{
    using namespace palette;
    TextRunWriter w;

    // The header.
    w.colour(darkRed).bold(true);
    w.append(forumName()
        + QStringLiteral(
            " the most popular online discussion forum. A place to learn, to share and to make new "
            "friends.")
        + crlf + crlf);
    w.colour(black).bold(true).alignment(Qt::AlignHCenter);
    w.append(QStringLiteral("Visit ") + crlf);
    w.append(siteAddress() + u' ' + crlf);
    w.append(QStringLiteral("Now ") + crlf);
    w.alignment(Qt::AlignLeft).bold(false).underline(true);
    w.append(ruleOfBlanks + crlf);
    w.underline(false).colour(darkCyan).bold(true);
    w.append(crlf + QStringLiteral("Spread Name: ") + crlf);
    w.colour(darkMagenta).bold(true);
    w.append(QStringLiteral("Numerology Grid") + crlf);
    w.colour(darkMagenta).bold(false);
    w.append(numerologySpread.description + crlf + crlf);

    // One block per position, in the order of the grid frames.
    for (int k = 0; k < draw.size(); ++k)
        appendSpreadPosition(w, k + 1, numerologySpread.positions.value(k), deckCard(deck, draw.at(k)), 2);

    // The sentences of the rules that applied, numbered without gaps.
    const bool anyApplied
        = std::any_of(results.begin(), results.end(), [](const QString& s) { return !s.isEmpty(); });
    if (anyApplied) {
        w.colour(darkMagenta).bold(true);
        w.append(QStringLiteral("Special Interpretation(s): ") + crlf);
        w.bold(false);
        int number = 0;
        for (const QString& sentence : results) {
            if (sentence.isEmpty())
                continue;
            w.append(crlf);
            w.colour(darkCyan).bold(true);
            w.append(QString::number(++number) + QStringLiteral(". "));
            w.colour(black).bold(false);
            w.append(sentence + crlf);
        }
    }

    // The closing rule and the thank-you line.
    w.underline(true);
    w.append(crlf + ruleOfBlanks + crlf);
    w.underline(false).bold(true).colour(darkRed);
    w.append(crlf
        + QStringLiteral("Thank You for using Velmora Software. Come spend some time with us online at ")
        + siteAddress() + QStringLiteral(". The best online discussion forum for every esoteric."));
    w.colour(black).bold(false);
    return w.runs();
}

} // namespace velmora
