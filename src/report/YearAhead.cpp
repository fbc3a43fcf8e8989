/*
 * Gathers the Birth Cards, the Personal Year and the Year Cards of a birth date as of a given day
 * into one YearAhead. It also looks up the card names, date spans and content texts that the page
 * and the report show for them. Card texts are keyed through printedKey, so both printed numbers
 * of the same card lead to one text.
 */
#include "report/YearAhead.h"

#include "numerology/BirthCards.h"
#include "numerology/Months.h"
#include "numerology/PersonalYear.h"
#include "numerology/YearCard.h"
#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

namespace velmora {

namespace {

// The texts are keyed by the number printed on the card, so 22 reads the text of The Fool, 0.
QString printedKey(qint16 printedNumber)
{
    return QString::number(printedNumber == highestCardNumber ? 0 : printedNumber);
}

} // namespace

YearAhead yearAheadOn(QDate birthDate, QDate today)
{
    // The three workings are computed side by side from the same two dates, and none of them uses
    // another's result.
    return {birthCardsWorking(birthDate), personalYearOn(birthDate, today), yearCardsOn(birthDate, today)};
}

QString majorArcanaName(qint16 printedNumber)
{
    return tarotCardName(majorArcanaIndex(printedNumber)).toString();
}

QString yearCardSpan(const YearCardWorking& card, bool next)
{
    QString span = QStringLiteral("From ") + writtenDate(card.from);
    // The next card has no end date, so only the card in force gets the " to " part.
    if (!next)
        span += QStringLiteral(" to ") + writtenDate(card.until);
    return span;
}

QString birthCardText(qint16 printedNumber)
{
    return contentText(QStringLiteral("birthcard.") + printedKey(printedNumber));
}

QString yearCardText(qint16 printedNumber)
{
    return contentText(QStringLiteral("yearcard.") + printedKey(printedNumber));
}

QString personalYearText(qint16 number)
{
    // The number is used as the key as it stands, without the card keys' mapping of the highest
    // number to 0.
    return contentText(QStringLiteral("personalyear.") + QString::number(number));
}

} // namespace velmora
