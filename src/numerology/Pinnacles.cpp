/*
 * Builds the Pinnacles and Challenges working from a birth date and a Life Path. The month, day
 * and year are reduced once. Each of the four periods then takes a Pinnacle by adding two of those
 * values and a Challenge by their difference, and the third period takes both from the results of
 * the first two. The period ages are chained from the Life Path, each period starting where the
 * one before ends.
 */
#include "numerology/Pinnacles.h"

#include "numerology/BirthCards.h"
#include "numerology/DigitHelpers.h"
#include "numerology/LifePathNumber.h"
#include "numerology/Months.h"

namespace velmora {

namespace {

// A Pinnacle: the sum of two numbers, kept when it is 11 or 22, else reduced to one digit.
QList<WorkingStep> pinnacleSteps(qint16 first, qint16 second)
{
    const qint16 sum = qint16(first + second);
    QList<WorkingStep> steps{WorkingStep{WorkingStep::Kind::Addition, {first, second}, sum}};
    // A sum of 11 or 22 leaves the list with only the addition, so its last value is the kept
    // master number; otherwise the digit-sum steps follow, and callers read the Pinnacle from the
    // last step.
    if (sum != 11 && sum != 22)
        steps.append(digitSumsWhileAbove(sum, 9));
    return steps;
}

ChallengeStep challenge(qint16 first, qint16 second)
{
    // The absolute difference makes the order of the two arguments irrelevant: with m 3 and d 1
    // the result is 2, and equal values such as d 1 and y 1 give 0.
    return {first, second, qint16(qAbs(first - second))};
}

} // namespace

PinnaclesWorking pinnaclesWorking(QDate birthDate, qint16 lifePath)
{
    PinnaclesWorking working;
    // An invalid date or a Life Path of zero or less returns the default working, whose periods
    // list stays empty.
    if (!countableDate(birthDate) || lifePath <= 0)
        return working;
    working.monthOfYear = birthDate.month();
    // The month counts through its name so that it takes the same value as in the Life Path;
    // December gives 3.
    working.month = monthNumber(monthNames().at(working.monthOfYear - 1));
    working.day = reducedToOneDigit(birthDate.day());
    working.year = reducedToOneDigit(birthDate.year());
    // A master Life Path is reduced here too, so 11 counts as 2 and the first period then ends at
    // 34.
    working.lifePath = reducedToOneDigit(lifePath);
    const qint16 m = working.month;
    const qint16 d = working.day.value;
    const qint16 y = working.year.value;

    // The four entries must exist before the references below are taken, and nothing resizes the
    // list afterwards, so the references stay valid.
    working.periods.resize(4);
    LifePeriod& first = working.periods[0];
    LifePeriod& second = working.periods[1];
    LifePeriod& third = working.periods[2];
    LifePeriod& fourth = working.periods[3];
    first.pinnacleSteps = pinnacleSteps(m, d);
    second.pinnacleSteps = pinnacleSteps(d, y);
    first.pinnacle = first.pinnacleSteps.constLast().value;
    second.pinnacle = second.pinnacleSteps.constLast().value;
    // This line must run after the first two Pinnacles are set, because the third is built from
    // their final values.
    third.pinnacleSteps = pinnacleSteps(first.pinnacle, second.pinnacle);
    fourth.pinnacleSteps = pinnacleSteps(m, y);
    third.pinnacle = third.pinnacleSteps.constLast().value;
    fourth.pinnacle = fourth.pinnacleSteps.constLast().value;

    first.challenge = challenge(m, d);
    second.challenge = challenge(d, y);
    third.challenge = challenge(first.challenge.value, second.challenge.value);
    fourth.challenge = challenge(m, y);

    // The first period ends at 36 - L; the next two last nine years each; the fourth runs on.
    first.toAge = 36 - working.lifePath.value;
    // Each later period starts at the previous one's end, and all but the last get nine years.
    // With L 5 the starts are 31, 40 and 49, and the fourth period's toAge is left untouched.
    for (qsizetype i = 1; i < working.periods.size(); ++i) {
        working.periods[i].fromAge = working.periods[i - 1].toAge;
        if (i < working.periods.size() - 1)
            working.periods[i].toAge = working.periods[i].fromAge + 9;
    }
    return working;
}

} // namespace velmora
