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

// Checks the details as the form holds them: the untrimmed name, the day (1 to 31), the month
// (1 to 12) and the year. The calendar is QDate's (Gregorian), so 1900 has no 29 February and
// 2000 has one.
DetailsProblem checkDetails(const QString& typedName, int day, int month, int year);

} // namespace velmora
