/*
 * Implements the digit arithmetic behind the chart's numbers. Each helper builds a WorkingStep
 * that records the digits it used, and the plain forms read that step's value. digitSumsWhileAbove
 * chains digit sums, and reducedToOneDigit wraps that chain, with a limit of 9, into a
 * ReducedPart.
 */
#include "numerology/DigitHelpers.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {
constexpr int maxValue = std::numeric_limits<qint16>::max();

int magnitude(qint16 number)
{
    // The value is widened to int before it is negated, so -32,768 becomes 32,768 instead of
    // overflowing qint16.
    return number < 0 ? -int(number) : int(number);
}
} // namespace

WorkingStep digitSumStep(QStringView text)
{
    WorkingStep step{WorkingStep::Kind::DigitSum, {}, 0};
    int sum = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            step.terms.append(qint16(digit));
            // The sum is clamped at each digit, so the qint16 cast below cannot overflow however
            // long the text is.
            sum = std::min(maxValue, sum + digit);
        }
    }
    step.value = qint16(sum);
    return step;
}

qint16 digitSum(QStringView text)
{
    return digitSumStep(text).value;
}

WorkingStep digitSumStep(qint16 number)
{
    WorkingStep step{WorkingStep::Kind::DigitSum, {}, 0};
    int rest = magnitude(number);
    int sum = 0;
    // A do-while loop, so that 0 still gives one term, 0, and a sum of 0.
    do {
        step.terms.prepend(qint16(rest % 10));
        sum += rest % 10;
        rest /= 10;
    } while (rest > 0);
    step.value = qint16(sum);
    return step;
}

qint16 digitSum(qint16 number)
{
    return digitSumStep(number).value;
}

WorkingStep firstPlusLastStep(qint16 number)
{
    int rest = magnitude(number);
    const int last = rest % 10;
    // For 1,234, last is 4 and this loop leaves 1, so the step is 1 + 4 = 5.
    while (rest >= 10)
        rest /= 10;
    return WorkingStep{WorkingStep::Kind::FirstPlusLast, {qint16(rest), qint16(last)}, qint16(rest + last)};
}

qint16 firstPlusLast(qint16 number)
{
    return firstPlusLastStep(number).value;
}

QList<WorkingStep> digitSumsWhileAbove(qint16 number, qint16 limit)
{
    QList<WorkingStep> steps;
    // A digit sum is smaller than its number from 10 on, so this ends whatever the limit.
    qint16 value = number;
    while (value > limit && value >= 10) {
        steps.append(digitSumStep(value));
        value = steps.constLast().value;
    }
    return steps;
}

ReducedPart reducedToOneDigit(int number)
{
    ReducedPart part;
    part.number = qint16(number);
    part.steps = digitSumsWhileAbove(part.number, 9);
    part.value = part.steps.isEmpty() ? part.number : part.steps.constLast().value;
    return part;
}

} // namespace velmora
