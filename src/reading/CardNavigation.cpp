/*
 * Moves a tab's card cursor one card either way; at an end it leaves the cursor alone and reports
 * that end.
 */
#include "reading/CardNavigation.h"

namespace velmora {

CardStep stepToNextCard(CardViewState& view)
{
    // With cardCount 3, cursor 2 is the last card: 2 + 1 >= 3.
    if (view.cursor + 1 >= view.cardCount)
        return CardStep::LastRecord;
    ++view.cursor;
    return CardStep::Moved;
}

CardStep stepToPreviousCard(CardViewState& view)
{
    if (view.cursor <= 0 || view.cardCount == 0)
        return CardStep::FirstRecord;
    --view.cursor;
    return CardStep::Moved;
}

} // namespace velmora
