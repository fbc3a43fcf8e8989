#pragma once

#include "numerology/Working.h"

#include <QDate>
#include <QtGlobal>

namespace velmora {

// The Personal Year Number of a birth date for a calendar year: the birth month (October to
// December counting 1 to 3, as in the Life Path), the birth day and the calendar year, each
// reduced to one digit by digit sums, are added, and the sum is reduced to one digit, 1 to 9.
// 28 December 1999 in 2026: 3 + 1 + 1 = 5. A birth date that is not valid, or a year outside 1 to
// 9999, gives a working without steps and the number 0.
PersonalYearWorking personalYearWorking(QDate birthDate, int year);
qint16 personalYearNumber(QDate birthDate, int year);

// The Personal Year in force on a day: that of the day's calendar year, so it turns on 1 January,
// not on the birthday.
PersonalYearWorking personalYearOn(QDate birthDate, QDate today);

} // namespace velmora
