/*
 * Writes the Numerology Spread page as text runs through one TextRunWriter: the header, the
 * spread's name and description, one block per drawn position, the sentences of the rules that
 * applied, and a closing rule and line. Each part sets its colour, boldness, underlining and
 * alignment just before its text. Because the writer's format stays in force, each append depends
 * on the setters before it, and moving a setter changes the look of all later text. positionName
 * and positionWithCard give the labels the windows and the PDF share.
 */
#include "spread/SpreadText.h"

#include "links/WebLinks.h"

namespace velmora {

namespace {
// Underlined blanks draw a rule across the text box; the box ends the rule at its edge.
const QString ruleOfBlanks(512, u' ');
} // namespace

QString positionName(int position)
{
    return QStringLiteral("Position %1").arg(position);
}

QString positionWithCard(int position, const QString& cardName)
{
    // Built on positionName, so the plain label and the label with a card always use the same
    // wording.
    return positionName(position) + QStringLiteral(": ") + cardName;
}

void appendSpreadPosition(
    TextRunWriter& w, int position, const QString& meaning, const TarotCard& card, int lineBreaksAfter)
{
    using namespace palette;
    w.colour(darkCyan).bold(true);
    // The break before the label separates this block from the one before it, and the break after
    // puts the meaning on a line of its own.
    w.append(lineBreak + positionName(position) + QStringLiteral(": ") + lineBreak);
    w.colour(black).bold(false);
    w.append(meaning);
    w.colour(darkCyan).bold(true);
    w.append(lineBreak + QStringLiteral("Card Name: ") + lineBreak);
    w.colour(black).bold(false);
    w.append(card.name);
    w.colour(darkCyan).bold(true);
    // Unlike the first two labels, Keywords and Description end without a break; instead the break
    // opens the black run that follows.
    w.append(lineBreak + QStringLiteral("Keywords: "));
    w.colour(black).bold(false);
    w.append(lineBreak + card.keywords);
    w.colour(darkCyan).bold(true);
    w.append(lineBreak + QStringLiteral("Description: "));
    w.colour(black).bold(false);
    // lineBreak.repeated(0) is empty, so a lineBreaksAfter of 0 ends the block right after the
    // description.
    w.append(lineBreak + card.description + lineBreak.repeated(lineBreaksAfter));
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
        + lineBreak + lineBreak);
    // Alignment is a paragraph setting, so the centring applies to the paragraphs these three runs
    // land in. It is set back to left before the rule.
    w.colour(black).bold(true).alignment(Qt::AlignHCenter);
    w.append(QStringLiteral("Visit ") + lineBreak);
    w.append(siteAddress() + u' ' + lineBreak);
    w.append(QStringLiteral("Now ") + lineBreak);
    w.alignment(Qt::AlignLeft).bold(false).underline(true);
    // When appendRuns puts this underlined all-blank line into a document, it becomes a rule
    // across the full width.
    w.append(ruleOfBlanks + lineBreak);
    w.underline(false).colour(darkCyan).bold(true);
    w.append(lineBreak + QStringLiteral("Spread Name: ") + lineBreak);
    w.colour(darkMagenta).bold(true);
    w.append(QStringLiteral("Numerology Grid") + lineBreak);
    w.colour(darkMagenta).bold(false);
    w.append(numerologySpread.description + lineBreak + lineBreak);

    // One block per position, in the order of the grid frames.
    for (int k = 0; k < draw.size(); ++k)
        appendSpreadPosition(w, k + 1, numerologySpread.positions.value(k), deckCard(deck, draw.at(k)), 2);

    // The sentences of the rules that applied, numbered without gaps.
    const bool anyApplied
        = std::any_of(results.begin(), results.end(), [](const QString& s) { return !s.isEmpty(); });
    // When no rule applied, the heading is left out along with the sentences.
    if (anyApplied) {
        w.colour(darkMagenta).bold(true);
        w.append(QStringLiteral("Special Interpretation(s): ") + lineBreak);
        w.bold(false);
        int number = 0;
        for (const QString& sentence : results) {
            if (sentence.isEmpty())
                continue;
            w.append(lineBreak);
            w.colour(darkCyan).bold(true);
            // number counts only the non-empty sentences, so if rules 2 and 5 apply, they are
            // numbered 1 and 2.
            w.append(QString::number(++number) + QStringLiteral(". "));
            w.colour(black).bold(false);
            w.append(sentence + lineBreak);
        }
    }

    // The closing rule and the thank-you line.
    w.underline(true);
    // The break before the closing rule keeps it off the line of the last text, and the rule then
    // forms an underlined line of its own.
    w.append(lineBreak + ruleOfBlanks + lineBreak);
    w.underline(false).bold(true).colour(darkRed);
    w.append(lineBreak
        + QStringLiteral("Thank You for using Velmora Software. Come spend some time with us online at ")
        + siteAddress() + QStringLiteral(". The best online discussion forum for every esoteric."));
    // No run follows this reset, because the writer applies a format only to text appended later.
    w.colour(black).bold(false);
    return w.runs();
}

} // namespace velmora
