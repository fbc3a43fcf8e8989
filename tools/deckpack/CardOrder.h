#pragma once

#include <QList>
#include <QString>

namespace velmora::deckpack {

// One card in the program's own deck order. The name is what the card is matched by in a deck
// folder; the picture key is what the program and its reading files call the picture.
struct ProgramCard
{
    int index = 0; // 0..77: the 22 Major Arcana, then Wands, Cups, Swords, Pentacles
    int numberInGroup = 0; // 0..21 for the Major Arcana, 0 (Ace)..13 (King) within a suit
    int faceNumber = 0; // the number a plain face shows: 0..21, or 1 (Ace)..14 (King)
    QString name; // "Justice", "Page of Cups"
    QString pictureKey; // "08 Justice", "10 Page of Cups"
};

// The 78 cards in the program's order. This order differs from the usual Major Arcana numbering
// (Justice is 8 and Strength 11 here), which is why cards are never matched by file number.
const QList<ProgramCard>& programCards();

// The form of a card name used for matching: lower case, single blanks, and a leading "the "
// dropped, so that "the seven of swords", "Seven of Swords" and "Magician" all find their card.
QString matchingName(const QString& name);

} // namespace velmora::deckpack
