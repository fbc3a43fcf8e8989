#pragma once

#include <QList>
#include <QString>

namespace velmora::deckpack {

// One card in the program's own deck order, with the key the program and its reading files call
// its picture by.
struct ProgramCard
{
    int index = 0; // 0..77: the 22 Major Arcana, then Wands, Cups, Swords, Pentacles
    int numberInGroup = 0; // 0..21 for the Major Arcana, 0 (Ace)..13 (King) within a suit
    int faceNumber = 0; // the number a plain face shows: 0..21, or 1 (Ace)..14 (King)
    QString name; // "Justice", "Page of Cups"
    QString pictureKey; // "08 Justice", "10 Page of Cups"
};

// The 78 cards in the program's order (tables/TarotDeck.h). This order differs from the usual
// Major Arcana numbering (Justice is 8 and Strength 11 here), which is why the deck folder's files
// are matched to cards by the deck's name table, never by their numbers alone.
const QList<ProgramCard>& programCards();

} // namespace velmora::deckpack
