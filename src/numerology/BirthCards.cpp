/*
 * Works out a date's Major Arcana cards. cardNumberSteps adds the month, day and year and reduces
 * the total by digit sums to at most 22. birthCardsWorking then reduces on below 10, and takes as
 * a card each value from the card number's step onward.
 */
#include "numerology/BirthCards.h"

#include "numerology/DigitHelpers.h"

namespace velmora {

bool countableDate(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

QList<WorkingStep> cardNumberSteps(int month, int day, int year)
{
    const qint16 total = qint16(month + day + year);
    QList<WorkingStep> steps{
        WorkingStep{WorkingStep::Kind::Addition, {qint16(month), qint16(day), qint16(year)}, total}};
    steps.append(digitSumsWhileAbove(total, highestCardNumber));
    return steps;
}

BirthCardsWorking birthCardsWorking(QDate birthDate)
{
    BirthCardsWorking working;
    working.birthDate = birthDate;
    if (!countableDate(birthDate))
        return working;
    working.steps = cardNumberSteps(birthDate.month(), birthDate.day(), birthDate.year());
    // This is the index of the card number's step. For 5 March 1980, the total 1988 reduces to 26
    // and then 8, so this step is the third and the only card is 8.
    working.firstCardStep = working.steps.size() - 1;
    // Each further card is the digit sum of a two-digit card, down to one digit.
    working.steps.append(digitSumsWhileAbove(working.steps.constLast().value, 9));
    for (qsizetype i = working.firstCardStep; i < working.steps.size(); ++i)
        working.cards.append(working.steps.at(i).value);
    return working;
}

QList<qint16> birthCards(QDate birthDate)
{
    return birthCardsWorking(birthDate).cards;
}

} // namespace velmora
