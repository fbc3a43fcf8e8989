#include "numerology/DestinyNumber.h"

#include "numerology/DigitHelpers.h"

#include <QChar>
#include <QList>
#include <limits>

namespace velmora {

qint16 letterValue(char32_t character)
{
    const char32_t upper = QChar::toUpper(character);
    if (upper < U'A' || upper > U'Z')
        return 0;
    // A J S = 1, B K T = 2, ... I R = 9: the alphabet laid out in rows of nine.
    return qint16((upper - U'A') % 9 + 1);
}

qint16 reduceNumber(qint16 total)
{
    if (total == 11 || total == 22)
        return total;
    const qint16 sum = digitSum(total);
    if (sum == 11 || sum == 22)
        return sum;
    const qint16 once = sum >= 10 ? firstPlusLast(sum) : sum;
    return once >= 10 ? firstPlusLast(once) : once;
}

qint16 destinyNumber(QStringView name)
{
    constexpr int maxTotal = std::numeric_limits<qint16>::max();
    int total = 0;
    for (char32_t character : name.toUcs4()) {
        const int value = letterValue(character);
        if (total + value <= maxTotal)
            total += value;
    }
    return reduceNumber(qint16(total));
}

} // namespace velmora
