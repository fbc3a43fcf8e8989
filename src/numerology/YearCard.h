#pragma once

#include "numerology/Working.h"

#include <QDate>
#include <QtGlobal>

namespace velmora {

// The Year Card: the card of the month, the day and a calendar year Y, reduced as the first Birth
// Card is (22 stands for The Fool). It runs from the birthday in Y to the day before the birthday
// in Y + 1. The functions take the day they count from, so that the caller decides what today is
// (the program asks its Clock).

// The birthday in a calendar year: a 29 February birthday falls on 1 March in a common year.
// An invalid date for a birth date that is not valid.
QDate birthdayIn(QDate birthDate, int year);

// The Year Card that starts on the birthday in a calendar year. A birth date that is not valid,
// or a year outside 1 to 9998, gives a working without steps and card 0.
YearCardWorking yearCardWorking(QDate birthDate, int year);
qint16 yearCard(QDate birthDate, int year);

// The calendar year whose Year Card is in force on a day: the day's year from the birthday on,
// the year before until then. The day's year for a birth date that is not valid.
int yearCardYearOn(QDate birthDate, QDate day);

// The Year Card in force on a day, and the next one, which starts the day after it ends.
YearCardsInForce yearCardsOn(QDate birthDate, QDate today);

} // namespace velmora
