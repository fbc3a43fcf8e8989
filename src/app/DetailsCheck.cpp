/*
 * Checks a reading's personal details in a fixed order and returns the first problem found, so an
 * empty name is reported even when the date is also impossible.
 */
#include "DetailsCheck.h"

namespace velmora {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

DetailsProblem checkDetails(const QString& typedName, int day, int month, int year)
{
    if (typedName.isEmpty())
        return DetailsProblem::MissingName;
    // For example, 29 February 2023 fails, 29 February 2024 passes, and 30 February fails in any
    // year.
    if (month == 2 && day > (isLeapYear(year) ? 29 : 28))
        return DetailsProblem::ImpossibleFebruaryDay;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        return DetailsProblem::ThirtyFirstOfShortMonth;
    return DetailsProblem::None;
}

} // namespace velmora
