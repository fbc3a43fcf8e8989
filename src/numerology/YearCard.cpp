/*
 * Works out the Year Card for a year of life. The card is bounded by the birthdays in two
 * consecutive calendar years, and its steps come from the Birth Cards' card arithmetic.
 * yearCardYearOn picks the year in force on a day so that yearCardsOn can build that card and the
 * one after it.
 */
#include "numerology/YearCard.h"

#include "numerology/BirthCards.h"

namespace velmora {

QDate birthdayIn(QDate birthDate, int year)
{
    if (!birthDate.isValid())
        return {};
    // Without this check, QDate(year, 2, 29) in a common year would be an invalid date.
    if (birthDate.month() == 2 && birthDate.day() == 29 && !QDate::isLeapYear(year))
        return QDate(year, 3, 1);
    return QDate(year, birthDate.month(), birthDate.day());
}

YearCardWorking yearCardWorking(QDate birthDate, int year)
{
    YearCardWorking working;
    working.birthDate = birthDate;
    working.year = year;
    // The card runs into the next year, so that year's birthday must be a date too.
    if (!countableDate(birthDate) || year < 1 || year > 9998)
        return working;
    working.from = birthdayIn(birthDate, year);
    // For a 29 February birth with year 2024, the card runs from 29 February 2024 to 28 February
    // 2025, the day before 1 March.
    working.until = birthdayIn(birthDate, year + 1).addDays(-1);
    working.steps = cardNumberSteps(birthDate.month(), birthDate.day(), year);
    working.card = working.steps.constLast().value;
    return working;
}

qint16 yearCard(QDate birthDate, int year)
{
    return yearCardWorking(birthDate, year).card;
}

int yearCardYearOn(QDate birthDate, QDate day)
{
    const QDate birthday = birthdayIn(birthDate, day.year());
    // Born 28 December, on 1 January 2026 the card of 2025 is still in force. For an invalid birth
    // date, the birthday is also invalid, so the day's own year is used.
    return birthday.isValid() && day < birthday ? day.year() - 1 : day.year();
}

YearCardsInForce yearCardsOn(QDate birthDate, QDate today)
{
    const int year = yearCardYearOn(birthDate, today);
    return {today, yearCardWorking(birthDate, year), yearCardWorking(birthDate, year + 1)};
}

} // namespace velmora
