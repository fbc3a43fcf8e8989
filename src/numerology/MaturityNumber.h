#pragma once

#include "numerology/ChartWorking.h"

#include <QtGlobal>

namespace velmora {

// The Maturity Number: the Life Path and Destiny numbers as the reading shows them, added, and the
// sum reduced as the Destiny number reduces its letter total (5 + 8 = 13 gives 4; 11 + 11 = 22 is
// kept). Without a Destiny number (a name without letters A to Z) or a Life Path, there is no
// Maturity Number: the working has no steps and the number is 0, never the other number alone.
MaturityWorking maturityWorking(qint16 lifePath, qint16 destiny);

} // namespace velmora
