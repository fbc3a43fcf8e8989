#pragma once

#include "numerology/ChartWorking.h"

#include <QDate>
#include <QtGlobal>

namespace velmora {

// The Pinnacles and Challenges of a birth date and the periods of life they hold for, which
// depend on the Life Path (1 to 9, 11 or 22). 28 December 1999 with Life Path 5: m 3, d 1, y 1;
// Pinnacles 4, 2, 6, 4; Challenges 2, 0, 2, 2; periods ending at ages 31, 40 and 49. A birth date
// that is not valid, or a Life Path of 0, gives a working without periods.
PinnaclesWorking pinnaclesWorking(QDate birthDate, qint16 lifePath);

} // namespace velmora
