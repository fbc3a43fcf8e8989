/*
 * Computes the Personal Year: the month's Life Path value plus the day and the year, each reduced
 * to one digit, with that sum then reduced by digit sums.
 */
#include "numerology/PersonalYear.h"

#include "numerology/BirthCards.h"
#include "numerology/DigitHelpers.h"
#include "numerology/LifePathNumber.h"
#include "numerology/Months.h"

namespace velmora {

PersonalYearWorking personalYearWorking(QDate birthDate, int year)
{
    PersonalYearWorking working;
    working.birthDate = birthDate;
    working.year = year;
    // A date that does not count, or a year outside 1 to 9999, leaves the working empty with a
    // result of 0.
    if (!countableDate(birthDate) || year < 1 || year > 9999)
        return working;
    working.monthOfYear = birthDate.month();
    working.monthValue = monthNumber(monthNames().at(working.monthOfYear - 1));
    working.day = reducedToOneDigit(birthDate.day());
    working.yearPart = reducedToOneDigit(year);

    const qint16 total = qint16(working.monthValue + working.day.value + working.yearPart.value);
    working.totalSteps.append(WorkingStep{
        WorkingStep::Kind::Addition, {working.monthValue, working.day.value, working.yearPart.value}, total});
    // With 9 as the limit, no master number is kept. For 28 December and 2025, the parts are 3 + 1
    // + 9 = 13, which gives 4.
    working.totalSteps.append(digitSumsWhileAbove(total, 9));
    working.result = working.totalSteps.constLast().value;
    return working;
}

qint16 personalYearNumber(QDate birthDate, int year)
{
    return personalYearWorking(birthDate, year).result;
}

PersonalYearWorking personalYearOn(QDate birthDate, QDate today)
{
    return personalYearWorking(birthDate, today.year());
}

} // namespace velmora
