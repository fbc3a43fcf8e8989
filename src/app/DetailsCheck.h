#pragma once

#include <QString>

namespace velmora {

// What keeps the personal details from being used for a reading, in the order they are checked.
enum class DetailsProblem {
    None,
    MissingName, // the name box is exactly empty (blanks count as a name)
    ImpossibleFebruaryDay, // 29 February outside a leap year, or 30 or 31 February
    ThirtyFirstOfShortMonth, // 31 April, June, September or November
};

// Gregorian leap years: every fourth year, except the centuries not divisible by 400, so 1900
// is not a leap year and 2000 is.
bool isLeapYear(int year);

// Checks the details as the form holds them: the untrimmed name, the day (1 to 31), the month
// (1 to 12) and the year.
DetailsProblem checkDetails(const QString& typedName, int day, int month, int year);

} // namespace velmora
