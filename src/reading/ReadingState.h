#pragma once

#include "reading/CurrentReading.h"
#include "tables/CartomancyTables.h"
#include "tables/CombinationRules.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace velmora {

// The state of one tab's card area, kept by its page of the result window: whose card set it
// shows, how many cards that set has, and the position of the card on screen.
struct CardViewState
{
    qint16 number = 0; // 0 until the first profile is shown
    qint16 cardCount = 0; // 0 until the first profile is shown
    qint16 cursor = 0; // the position of the card on screen (Next and Back move it)
};

// Program-wide state of the reading, living for the whole run; each reading overwrites it.
struct ReadingState
{
    CurrentReading current;
    // The card drawn for each spread position, position 0 first; each a deck index 0 to 77.
    QList<qint16> spreadDraw;
    // One slot per combination rule: the rule's sentence when it applied to the draw, else empty.
    SpecialInterpretationResults specialInterpretationResults;
    // The deck and catalogue the draw uses, put in place again by every draw.
    CartomancyTables tables;
};

} // namespace velmora
