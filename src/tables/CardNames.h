#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace velmora {

// Card names as people and decks write them. Two names are the same card when they match without
// regard to case or to the blanks between words, with a leading "The" optional and "Judgment"
// taken for "Judgement": "the tower", "Tower" and "THE  TOWER" are all The Tower.

// The form names are compared in: case-folded, single blanks, without a leading "the", and
// "judgement" for "judgment".
QString comparableCardName(QStringView name);

// The card (0 to 77, in the deck's order) a name means, or -1 for a name that is no card's.
int cardIndexNamed(QStringView name);

// The cards a type-ahead query finds, in the deck's order. Every word of the query must begin a
// word of the card's name, each a different word and in any order, without regard to case:
// "qu sw" and "sw qu" find the Queen of Swords, "ace" the four Aces, "the" every card whose name
// has it. "Judgment" begins Judgement's name as "Judgement" does. A query without words finds
// every card.
QList<int> cardsMatching(QStringView query);

} // namespace velmora
