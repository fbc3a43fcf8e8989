#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace velmora {

// One card of the deck: its name, its keyword line and its description.
struct TarotCard
{
    QString name;
    QString keywords;
    QString description;
};

// The 78 cards addressed by cardIndex: 0 to 21 the Major Arcana (Justice 8, Strength 11), then the
// Minor Arcana, suits Wands, Cups, Swords, Pentacles of fourteen cards each, Ace to King
// (cardIndex 22 + 14 * suit + rank). The same order holds for texts and pictures.
using TarotDeck = QList<TarotCard>;

constexpr qint16 tarotDeckSize = 78;

// The deck as it is built in: constant names and keywords, descriptions from the content.
TarotDeck builtInTarotDeck();

// The card at an index of the deck. An index outside 0 to 77 (a journal edited by hand) gives a
// card named "Unknown card" without keywords or description, so that the rest of a spread still
// shows.
TarotCard deckCard(const TarotDeck& deck, int cardIndex);
QString unknownCardName();

// A card's name and keywords by index without building the deck; empty views outside 0 to 77.
QStringView tarotCardName(int cardIndex);
QStringView tarotCardKeywords(int cardIndex);
// The index of a card name, or -1 for a name that is not in the deck (names compare exactly).
int tarotCardIndex(QStringView name);

// The Major Arcana by the number printed on the card: 0 The Fool, 1 The Magician ... 8 Strength
// ... 11 Justice ... 21 The World, and 22 The Fool again, as the birth and year cards count. The
// deck keeps its own order (Justice 8, Strength 11), so a printed number is not a cardIndex: this
// gives the cardIndex of the card, or -1 for a number outside 0 to 22.
int majorArcanaIndex(int printedNumber);
// The card itself; a number outside 0 to 22 gives the "Unknown card", as deckCard() does.
TarotCard majorArcanaCard(const TarotDeck& deck, int printedNumber);

} // namespace velmora
