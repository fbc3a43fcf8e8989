#pragma once

#include "numerology/Working.h"

#include <QStringView>
#include <QtGlobal>

namespace velmora {

// The digit helpers shared by the Life Path and Destiny numbers. Numbers of a reading are
// 16-bit signed integers throughout, as the reading file and the tables expect. Each helper also
// comes as a step of the working, with the digits it added; the plain forms read their value.

// Sum of the decimal digits 0 to 9 among the characters of a text; other characters add nothing.
// The sum stops at 32,767.
qint16 digitSum(QStringView text);
WorkingStep digitSumStep(QStringView text);
// Digit sum of the decimal form of a number (its sign ignored).
qint16 digitSum(qint16 number);
WorkingStep digitSumStep(qint16 number);
// First decimal digit plus last decimal digit; the digits in between are ignored. Meant for
// numbers of 10 or more; a one-digit number gives itself twice.
qint16 firstPlusLast(qint16 number);
WorkingStep firstPlusLastStep(qint16 number);
// The digit sums of a number, each of the one before, for as long as the number is above the
// limit: none when it is not. With a limit of 9 this reduces a number to one digit.
QList<WorkingStep> digitSumsWhileAbove(qint16 number, qint16 limit);
// A number reduced to one digit by those digit sums: no steps when it has one digit already.
ReducedPart reducedToOneDigit(int number);

} // namespace velmora
