#pragma once

#include "reading/CurrentReading.h"
#include "spread/SpreadDraw.h"

#include <QtGlobal>

namespace velmora {

// The state of one tab's card area, kept by its page of the result window: whose card set it
// shows, how many cards that set has, and the position of the card on screen.
struct CardViewState
{
    qint16 number = 0; // 0 until the first profile is shown
    qint16 cardCount = 0; // 0 until the first profile is shown
    qint16 cursor = 0; // the position of the card on screen (Next and Back move it)
};

// One whole reading: the personal details with both numbers, and the Numerology Spread with the
// deck and catalogue it was laid out from. It is made in one of the ways reading/MakeReading.h
// gives, and nothing else changes it; everything shown, printed, saved or kept of a reading is
// read from it.
struct ReadingState
{
    CurrentReading current;
    DrawnSpread spread;
};

} // namespace velmora
