#pragma once

#include "numerology/ChartWorking.h"

#include <QtGlobal>

namespace velmora {

// The Birthday Number of a day of birth, 1 to 31: 11 and 22 stay as they are; otherwise the digit
// sum, which stays when it is 11 (the 29th), and becomes its first plus its last digit when it is
// 10 or more (the 19th gives 10, then 1). The 28th gives 1, the 29th 11, the 31st 4. A day outside
// 1 to 31 gives a working without steps and the number 0.
BirthdayWorking birthdayWorking(int day);

} // namespace velmora
