/*
 * Builds the program's 78 cards once, on the first call, from the deck table: each gets its number
 * within its group, the number its face shows and a picture key made of that number padded to two
 * digits and the card's name.
 */
#include "CardOrder.h"

#include "tables/TarotDeck.h"

namespace velmora::deckpack {

const QList<ProgramCard>& programCards()
{
    static const QList<ProgramCard> cards = [] {
        QList<ProgramCard> list;
        for (int index = 0; index < tarotDeckSize; ++index) {
            const QString name = tarotCardName(index).toString();
            // Past the Major Arcana each suit takes 14 places. Index 36 gives (36 - 22) % 14 = 0,
            // an Ace, whose face number is then 0 + 1 = 1.
            const int number = index < 22 ? index : (index - 22) % 14;
            // The two cards whose older names the program's picture keys still carry.
            QString keyName = name;
            if (index == 1)
                keyName = QStringLiteral("The Magician or Juggler");
            else if (index == 2)
                keyName = QStringLiteral("The High Priestess or Popess");
            list.append({index, number, index < 22 ? number : number + 1, name,
                QStringLiteral("%1 %2").arg(number, 2, 10, QChar(u'0')).arg(keyName)});
        }
        return list;
    }();
    return cards;
}

} // namespace velmora::deckpack
