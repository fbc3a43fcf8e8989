#pragma once

#include "numerology/Working.h"

#include <QStringView>
#include <QtGlobal>

namespace velmora {

// The value a month name counts for in the Life Path number: "January" 1 to "September" 9,
// then "October" 1, "November" 2, "December" 3 (the last three enter already reduced).
// The name must match exactly, case included; any other text counts 0.
qint16 monthNumber(QStringView month);

// The Life Path number of a birth date given as the texts of the three date lists. Each part is
// reduced by a single first-plus-last step (so the year part may stay at 10) and the master
// numbers 11 and 22 are kept only when the total of the three parts is 11 or 22.
// With the lists' values the result is always one of 1 to 9, 11, 22.
qint16 lifePathNumber(QStringView day, QStringView month, QStringView year);

// The same rule, step by step: lifePathNumber() is the result of this working.
LifePathWorking lifePathWorking(QStringView day, QStringView month, QStringView year);

} // namespace velmora
