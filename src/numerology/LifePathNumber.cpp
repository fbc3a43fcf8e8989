#include "LifePathNumber.h"

#include "DigitHelpers.h"

#include <array>

namespace velmora {

namespace {

// One reduction step: a value of 10 or more becomes its first digit plus its last digit.
qint16 reduceOnce(qint16 value)
{
    return value >= 10 ? FirstPlusLast(value) : value;
}

} // namespace

qint16 MonthNumber(QStringView month)
{
    static constexpr std::array<std::pair<char16_t const*, qint16>, 12> months{{
        {u"January", 1},
        {u"February", 2},
        {u"March", 3},
        {u"April", 4},
        {u"May", 5},
        {u"June", 6},
        {u"July", 7},
        {u"August", 8},
        {u"September", 9},
        {u"October", 1},
        {u"November", 2},
        {u"December", 3},
    }};
    for (const auto& [name, value] : months) {
        if (month == QStringView(name))
            return value;
    }
    return 0;
}

qint16 Life_Path_Number(QStringView day, QStringView month, QStringView year)
{
    const int total = reduceOnce(DigitSum(day)) + MonthNumber(month) + reduceOnce(DigitSum(year));
    if (total == 11 || total == 22)
        return qint16(total);
    return reduceOnce(DigitSum(qint16(total)));
}

} // namespace velmora
