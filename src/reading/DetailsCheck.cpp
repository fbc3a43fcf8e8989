#include "reading/DetailsCheck.h"

#include <QDate>

namespace velmora {

DetailsProblem checkDetails(const QString& typedName, int day, int month, int year)
{
    if (typedName.isEmpty())
        return DetailsProblem::MissingName;
    if (QDate::isValid(year, month, day))
        return DetailsProblem::None;
    // The lists offer only days 1 to 31, so a date that does not exist is a day past the end of
    // February or the 31st of a thirty-day month; each has its own message.
    return month == 2 ? DetailsProblem::ImpossibleFebruaryDay : DetailsProblem::ThirtyFirstOfShortMonth;
}

} // namespace velmora
