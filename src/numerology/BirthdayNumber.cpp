/*
 * Builds the Birthday Number working from a day of birth, recording each digit-sum and
 * first-plus-last step through the shared digit helpers.
 */
#include "numerology/BirthdayNumber.h"

#include "numerology/DigitHelpers.h"

namespace velmora {

BirthdayWorking birthdayWorking(int day)
{
    BirthdayWorking working;
    if (day < 1 || day > 31)
        return working;
    working.day = day;
    if (day == 11 || day == 22) {
        working.masterKept = true;
        working.result = qint16(day);
        return working;
    }
    working.steps.append(digitSumStep(qint16(day)));
    const qint16 sum = working.steps.constLast().value;
    // A 22 cannot arise here, because the largest digit sum of a day is 2 + 9 = 11.
    if (sum == 11)
        working.masterKept = true;
    else if (sum >= 10)
        working.steps.append(firstPlusLastStep(sum));
    working.result = working.steps.constLast().value;
    return working;
}

} // namespace velmora
