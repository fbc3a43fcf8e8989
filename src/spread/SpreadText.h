#pragma once

#include "richtext/TextRuns.h"
#include "tables/CombinationRules.h"
#include "tables/SpreadCatalogue.h"
#include "tables/TarotDeck.h"

#include <QList>

namespace velmora {

// The text of the Numerology Spread page: a header that leads to the maker's forum and site, the
// spread's name and description, then for each position its meaning and the drawn card's name,
// keywords and description, the sentences of the combination rules that applied (if any), and a
// closing rule and thank-you line. Positions are numbered 1 to 9 in the order of the grid frames.
TextRuns spreadTextRuns(const QList<qint16>& draw, const TarotDeck& deck, const SpreadEntry& numerologySpread,
    const SpecialInterpretationResults& results);

// A position of the spread as the windows and the PDF name it, "Position 3", and with the card
// drawn for it, "Position 3: The Star".
QString positionName(int position);
QString positionWithCard(int position, const QString& cardName);

// One position of a spread as the spread page and the report write it: "Position N: ", the
// position's meaning, then the card's name, keywords and description, each label on its own line,
// the description followed by lineBreaksAfter line breaks.
void appendSpreadPosition(
    TextRunWriter& w, int position, const QString& meaning, const TarotCard& card, int lineBreaksAfter);

} // namespace velmora
