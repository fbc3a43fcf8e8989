#pragma once

#include "numerology/Working.h"

#include <QStringView>
#include <QtGlobal>

namespace velmora {

// Value of one character in the Destiny number: 1 to 9 for the letters A to Z (after the
// character is upper-cased), 0 for every other character, accented letters included.
qint16 letterValue(char32_t character);

// Reduction of a letter total: 11 and 22 are kept as they are and when the digit sum is 11 or
// 22; otherwise up to two first-plus-last steps follow, and an 11 that the first step makes
// is reduced again to 2.
qint16 reduceNumber(qint16 total);
// The same reduction step by step: none when the total is 11 or 22, else its digit sum and the
// first-plus-last steps that follow it. The last step's value, or the total when there are no
// steps, is reduceNumber()'s result.
QList<WorkingStep> reductionSteps(qint16 total);

// The Destiny number of a name: 1 to 9, 11, 22, or 0 for a name without any letter A to Z.
// The letter total stops at 32,767: a letter that would carry it further adds nothing.
qint16 destinyNumber(QStringView name);

// The same rule, step by step: destinyNumber() is the result of this working.
DestinyWorking destinyWorking(QStringView name);

} // namespace velmora
