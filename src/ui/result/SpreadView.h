#pragma once

#include <QList>
#include <QtGlobal>

namespace velmora {

class RandomGenerator;
class ResultWindow;
struct ReadingState;

// Draws the cards of a spread slot into the reading's spread draw, tests the combination rules
// and fills the Numerology Spread page: the nine pictures and the spread text.
void drawSpread(ResultWindow& window, ReadingState& state, RandomGenerator& random, qint16 slot);

// The same with cards drawn before (a reading from the journal), position 0 first: they become the
// reading's spread draw, and the rules and the page follow as after a draw. A card outside the
// deck shows as unknown.
void showKeptSpread(ResultWindow& window, ReadingState& state, const QList<qint16>& cards);

// Fills the Numerology Spread page from the reading's draw: each frame's picture, and the
// spread text in an emptied box.
void showNumerologySpread(ResultWindow& window, const ReadingState& state);

} // namespace velmora
