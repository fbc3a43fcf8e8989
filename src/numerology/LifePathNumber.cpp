#include "numerology/LifePathNumber.h"

#include "numerology/DigitHelpers.h"
#include "numerology/Months.h"

#include <array>

namespace velmora {

namespace {

// One reduction step: a value of 10 or more becomes its first digit plus its last digit.
qint16 reduceOnce(qint16 value)
{
    return value >= 10 ? firstPlusLast(value) : value;
}

} // namespace

qint16 monthNumber(QStringView month)
{
    // January to September count 1 to 9; October to December enter already reduced, as 1 to 3.
    static constexpr std::array<qint16, 12> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    const int month1to12 = monthOfYear(month);
    return month1to12 == 0 ? 0 : values[month1to12 - 1];
}

qint16 lifePathNumber(QStringView day, QStringView month, QStringView year)
{
    const int total = reduceOnce(digitSum(day)) + monthNumber(month) + reduceOnce(digitSum(year));
    if (total == 11 || total == 22)
        return qint16(total);
    return reduceOnce(digitSum(qint16(total)));
}

} // namespace velmora
