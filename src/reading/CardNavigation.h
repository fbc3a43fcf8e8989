#pragma once

#include "reading/ReadingState.h"

namespace velmora {

// What a press of Next or Back on a tab's card area comes to.
enum class CardStep {
    Moved, // the cursor moved; show the card at the view's cursor
    LastRecord, // nothing further forward: "You Have Reached The Last Record"
    FirstRecord, // nothing further back: "You Have Reached The First Record"
};

// The cursor is the position of the card on screen. Next and Back move it one card and report
// the end of the set when there is no card further that way; at an end nothing changes. A tab
// whose number has no card set is at both ends at once.
CardStep stepToNextCard(CardViewState& view);
CardStep stepToPreviousCard(CardViewState& view);

} // namespace velmora
