#include "numerology/DigitHelpers.h"

#include <limits>

namespace velmora {

namespace {
constexpr int maxValue = std::numeric_limits<qint16>::max();
}

qint16 digitSum(QStringView text)
{
    int sum = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            sum = std::min(maxValue, sum + (c.unicode() - u'0'));
    }
    return qint16(sum);
}

qint16 digitSum(qint16 number)
{
    int rest = number < 0 ? -int(number) : int(number);
    int sum = 0;
    while (rest > 0) {
        sum += rest % 10;
        rest /= 10;
    }
    return qint16(sum);
}

qint16 firstPlusLast(qint16 number)
{
    int rest = number < 0 ? -int(number) : int(number);
    const int last = rest % 10;
    while (rest >= 10)
        rest /= 10;
    return qint16(rest + last);
}

} // namespace velmora
