#pragma once

#include <QtGlobal>

namespace velmora {

class NumberPage;
class ResultWindow;
struct CardViewState;
struct ReadingState;

// Writing a number's profile and its cards into a page of the result window.

// Write the profile of the number into the Life Path or Destiny page and start that page's card
// view at the first card of the number's set. Each call sets the page and its view afresh: a
// number outside 1 to 9, 11, 22 (the Destiny number of a name without letters) has neither
// profile nor cards, so the page shows its initial captions and no card, and its view holds the
// number with no cards (Back and Next then find none).
void showLifePathProfile(ResultWindow& window, ReadingState& state, qint16 number);
void showDestinyProfile(ResultWindow& window, ReadingState& state, qint16 number);

// Points the view at the number's card set and shows its first card, or no card for a number
// without a set.
void startCardView(CardViewState& view, NumberPage& page, qint16 number);
// Shows the card at a position of the view's set; a position outside the set changes nothing.
void showCard(const CardViewState& view, NumberPage& page, int position);

// Next and Back of a page's card area, with the messages at the ends of the set.
void showNextCard(CardViewState& view, NumberPage& page);
void showPreviousCard(CardViewState& view, NumberPage& page);

} // namespace velmora
