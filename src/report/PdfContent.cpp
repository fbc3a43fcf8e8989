/*
 * Turns the reading on screen into the PDF's content: the person's details, the report document,
 * pictures of the Life Path and Destiny card sets, and each drawn card of the spread with its
 * position and grid number. The Life Path and Destiny workings always go in. The Birth and Year
 * Cards are those of the year ahead counted from the day the PDF is made, and they appear, with
 * their workings, only when that year gives Birth Cards.
 */
#include "report/PdfContent.h"

#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"
#include "numerology/Months.h"
#include "reading/ReadingState.h"
#include "report/WorkingText.h"
#include "report/YearAhead.h"
#include "spread/SpreadGrid.h"
#include "spread/SpreadText.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "tables/TarotDeck.h"

namespace velmora {

namespace {

// Each card of the number's set becomes a picture named by its title, with no caption or grid
// number. A number with no set gives an empty list, and the layout inserts no table for it.
QList<PdfCard> cardSetPictures(qint16 number)
{
    QList<PdfCard> cards;
    if (const auto set = cardSetFor(number)) {
        for (const NumberCard& card : set->cards)
            cards.append({numberCardPrintPicture(card.pictureKey.toString()), {}, card.title.toString(), {}});
    }
    return cards;
}

} // namespace

ReadingPdfContent readingPdfContent(const ReadingState& state, const QTextDocument* report, QDate madeOn)
{
    ReadingPdfContent content;
    content.name = state.current.name;
    content.birthDate = state.current.birthDate;
    content.madeOn = madeOn;
    content.report = report;
    content.lifePathCards = cardSetPictures(state.current.lifePathNumber);
    content.destinyCards = cardSetPictures(state.current.destinyNumber);
    // Position names count from 1, while the grid number is looked up by the card's index from 0.
    // So the card at index 0 takes position 1.
    for (int k = 0; k < state.spread.cards.size(); ++k) {
        const qint16 card = state.spread.cards.at(k);
        content.spread.append({deckPrintPicture(card), positionName(k + 1),
            deckCard(state.spread.tables.tarotDeck, card).name, QString::number(numerologyGridNumber(k))});
    }
    const CurrentReading& reading = state.current;
    content.workings = {
        {lifePathWorkingTitle(),
            lifePathWorkingText(lifePathWorking(reading.day, reading.month, reading.year))},
        {destinyWorkingTitle(), destinyWorkingText(destinyWorking(reading.name))},
    };
    // The Birth Cards and the year ahead as of the day the PDF is made, as the report counts them.
    const YearAhead ahead = yearAheadOn(dateOf(reading.day, reading.month, reading.year), madeOn);
    // With no Birth Cards, the PDF ends with the two workings above: it has no Birth or Year Cards
    // and no Personal Year working.
    if (ahead.birthCards.cards.isEmpty())
        return content;
    for (qint16 card : ahead.birthCards.cards)
        content.birthCards.append({deckPrintPicture(majorArcanaIndex(card)), {}, majorArcanaName(card), {}});
    // The current Year Card comes first, then the next one; the flag tells yearCardSpan which of
    // the two spans to use as the caption.
    for (const auto& [card, next] :
        {std::pair{&ahead.yearCards.current, false}, std::pair{&ahead.yearCards.next, true}}) {
        content.yearCards.append({deckPrintPicture(majorArcanaIndex(card->card)), yearCardSpan(*card, next),
            majorArcanaName(card->card), {}});
    }
    content.workings.append(
        {birthAndYearCardsWorkingTitle(), birthAndYearCardsWorkingText(ahead.birthCards, ahead.yearCards)});
    content.workings.append({personalYearWorkingTitle(), personalYearWorkingText(ahead.personalYear)});
    return content;
}

} // namespace velmora
