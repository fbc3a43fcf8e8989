#include "numerology/LifePathNumber.h"

#include "numerology/DigitHelpers.h"
#include "numerology/Months.h"

#include <array>

namespace velmora {

namespace {

// One reduction step: a value of 10 or more becomes its first digit plus its last digit.
void reduceOnce(QList<WorkingStep>& steps)
{
    const qint16 value = steps.constLast().value;
    if (value >= 10)
        steps.append(firstPlusLastStep(value));
}

// The day or the year: the digit sum of its text, reduced once.
LifePathPart datePart(QStringView text)
{
    LifePathPart part;
    part.text = text.toString();
    part.steps.append(digitSumStep(text));
    reduceOnce(part.steps);
    part.value = part.steps.constLast().value;
    return part;
}

} // namespace

qint16 monthNumber(QStringView month)
{
    // January to September count 1 to 9; October to December enter already reduced, as 1 to 3.
    static constexpr std::array<qint16, 12> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    const int month1to12 = monthOfYear(month);
    return month1to12 == 0 ? 0 : values[month1to12 - 1];
}

LifePathWorking lifePathWorking(QStringView day, QStringView month, QStringView year)
{
    LifePathWorking working;
    working.day = datePart(day);
    working.month = month.toString();
    working.monthOfYear = monthOfYear(month);
    working.monthValue = monthNumber(month);
    working.year = datePart(year);

    const qint16 total = qint16(working.day.value + working.monthValue + working.year.value);
    working.totalSteps.append(WorkingStep{
        WorkingStep::Kind::Addition, {working.day.value, working.monthValue, working.year.value}, total});
    if (total == 11 || total == 22) {
        working.masterKept = true;
    } else {
        working.totalSteps.append(digitSumStep(total));
        reduceOnce(working.totalSteps);
    }
    working.result = working.totalSteps.constLast().value;
    return working;
}

qint16 lifePathNumber(QStringView day, QStringView month, QStringView year)
{
    return lifePathWorking(day, month, year).result;
}

} // namespace velmora
