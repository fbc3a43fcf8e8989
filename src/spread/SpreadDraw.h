#pragma once

#include "platform/Result.h"
#include "spread/SpreadOrigin.h"
#include "tables/CartomancyTables.h"
#include "tables/CombinationRules.h"
#include "tables/TarotDeck.h"

#include <QList>
#include <QtGlobal>

namespace velmora {

class RandomGenerator;

// Draws cardCount pairwise different cards from the 78 of the deck, position 0 first.
// Before each position the generator is reseeded from the clock; the candidate is
// floor(r * 78) with r a single-precision value in [0, 1). A candidate equal to a card already
// placed is replaced by the next value (without reseeding) and compared again from position 0,
// so a clock that has not moved between two reseeds still gives a complete draw.
QList<qint16> drawCards(int cardCount, RandomGenerator& random);

// Runs every combination rule over the drawn cards (compared by exact name with the deck): slot r
// of the answer holds rule r's sentence when all its cards are in the draw, and is empty otherwise.
SpecialInterpretationResults combinationSentences(const QList<qint16>& draw, const TarotDeck& deck);

// A spread as a reading holds it: the deck and catalogue it was drawn from, the card at each
// position (position 0 first), the sentence of each combination rule that applied to them, and
// how the cards came (which the journal keeps with them).
struct DrawnSpread
{
    CartomancyTables tables;
    QList<qint16> cards;
    SpecialInterpretationResults results;
    SpreadOrigin origin = SpreadOrigin::drawnByVelmora;
};

// A whole draw for a catalogue slot, as a reading makes it: the built-in deck and catalogue, the
// slot's number of cards drawn, and the combination rules tested on them.
DrawnSpread drawSpreadCards(RandomGenerator& random, qint16 slot);

// The same with cards chosen before (a reading kept in the journal, or cards the reader drew and
// entered by hand): the built-in tables, the cards as given, how they came, and the combination
// rules tested on them. A card outside the deck stays as it is and shows as unknown. Fails, saying
// how many cards there were, unless there is one card for each position of the slot.
Result<DrawnSpread> placeSpreadCards(const QList<qint16>& cards, qint16 slot, SpreadOrigin origin);

} // namespace velmora
