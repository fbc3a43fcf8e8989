/*
 * Holds the fixed cards linked to each number and answers a number with its set as a view into
 * that one table. A card's keywords and description come from other tables: the keywords from the
 * deck card it names, and the description from the content texts under a key built from the card.
 */
#include "tables/NumberCardSets.h"

#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

#include <array>

namespace velmora {

namespace {

// Set after set, each in its order, each with the deck card whose keywords it shows (a rank of the
// Minor Arcana shows those of the suit card of its picture). The High Priestess belongs to the
// sets of 2 and of 5.
constexpr std::array<NumberCard, 31> cards{{
    {1, 0, u"The Magician - Major Arcana", 1, u"magician"},
    {1, 1, u"The Sun - Major Arcana", 19, u"the sun"},
    {1, 2, u"Wheel of Fortune - Major Arcana", 10, u"wheel of fortune"},
    {1, 3, u"The Aces - Minor Arcana", 36, u"ace of cups"},
    {2, 0, u"Judgement - Major Arcana", 20, u"judgement"},
    {2, 1, u"The High Priestess - Major Arcana", 2, u"the high priestess"},
    {2, 2, u"The Knights - Minor Arcana", 46, u"page of cups"},
    {3, 0, u"The Empress - Major Arcana", 3, u"the empress"},
    {3, 1, u"The Hanged Man - Major Arcana", 12, u"the hanged man"},
    {3, 2, u"The World - Major Arcana", 21, u"the world"},
    {3, 3, u"The Queens - Minor Arcana", 48, u"the queen of cups"},
    {4, 0, u"Death - Major Arcana", 13, u"death"},
    {4, 1, u"The Emperor - Major Arcana", 4, u"the emperor"},
    {4, 2, u"The Kings - Minor Arcana", 49, u"king of cups"},
    {5, 0, u"Temperance - Major Arcana", 14, u"temperance"},
    {5, 1, u"The High Priestess - Major Arcana", 2, u"the high priestess"},
    {5, 2, u"The Fives - Minor Arcana", 40, u"five of cups"},
    {6, 0, u"The Devil - Major Arcana", 15, u"the devil"},
    {6, 1, u"The Lovers - Major Arcana", 6, u"the lovers"},
    {6, 2, u"The Sixs - Minor Arcana", 69, u"six of pentacles"},
    {7, 0, u"The Chariot - Major Arcana", 7, u"the chariot"},
    {7, 1, u"The Tower - Major Arcana", 16, u"the tower"},
    {7, 2, u"The Sevens - Minor Arcana", 56, u"the seven of swords"},
    {8, 0, u"Strength - Major Arcana", 11, u"strength"},
    {8, 1, u"The Star - Major Arcana", 17, u"the star"},
    {8, 2, u"The Eights - Minor Arcana", 29, u"eight of wands"},
    {9, 0, u"The Hermit - Major Arcana", 9, u"the hermit"},
    {9, 1, u"The Moon - Major Arcana", 18, u"the moon"},
    {9, 2, u"The Nines - Minor Arcana", 44, u"nine of cups"},
    {11, 0, u"Justice - Major Arcana", 8, u"justice"},
    {22, 0, u"The Fool - Major Arcana", 0, u"the fool"},
}};

constexpr QStringView majorSuffix = u" - Major Arcana";

} // namespace

// Takes the keywords of deckCard, not of the card's own title, so a Minor Arcana rank shows the
// keywords of its one suit card.
QStringView NumberCard::keywords() const
{
    return tarotCardKeywords(deckCard);
}

QString NumberCard::description() const
{
    // The title's suffix decides which key is used. Temperance (deckCard 14) reads "deck.14",
    // while The Fives (number 5, position 2) reads "cardset.5.2".
    if (title.endsWith(majorSuffix))
        return contentText(QStringLiteral("deck.%1").arg(deckCard));
    return contentText(QStringLiteral("cardset.%1.%2").arg(number).arg(position));
}

std::optional<NumberCardSet> cardSetFor(qint16 number)
{
    qsizetype first = -1;
    qsizetype count = 0;
    // The subspan taken below relies on each number's cards standing next to each other in the
    // table. Here only the first index and the count are gathered, so a number whose cards were
    // split apart would take in foreign cards.
    for (qsizetype i = 0; i < qsizetype(cards.size()); ++i) {
        if (cards[i].number != number)
            continue;
        if (first < 0)
            first = i;
        ++count;
    }
    // A number with no cards, such as 10 or 0, has no set.
    if (first < 0)
        return std::nullopt;
    // For 5 the scan finds first = 14 and count = 3, giving Temperance, The High Priestess and The
    // Fives. The span points into the static table and stays valid for the run.
    return NumberCardSet{number, std::span<const NumberCard>(cards).subspan(first, count)};
}

std::span<const NumberCard> allNumberCards()
{
    return cards;
}

} // namespace velmora
