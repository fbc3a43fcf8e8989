/*
 * Maps month names to numbers through one static list, and turns the three date-list texts into a
 * QDate and back into written form.
 */
#include "numerology/Months.h"

namespace velmora {

const QStringList& monthNames()
{
    static const QStringList names{
        QStringLiteral("January"),
        QStringLiteral("February"),
        QStringLiteral("March"),
        QStringLiteral("April"),
        QStringLiteral("May"),
        QStringLiteral("June"),
        QStringLiteral("July"),
        QStringLiteral("August"),
        QStringLiteral("September"),
        QStringLiteral("October"),
        QStringLiteral("November"),
        QStringLiteral("December"),
    };
    return names;
}

int monthOfYear(QStringView name)
{
    const QStringList& names = monthNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The list position gives the month: index 0, January, returns 1.
        if (name == names.at(i))
            return int(i) + 1;
    }
    return 0;
}

QDate dateOf(QStringView day, QStringView month, QStringView year)
{
    bool dayRead = false;
    bool yearRead = false;
    const int dayOfMonth = day.toInt(&dayRead);
    const int yearNumber = year.toInt(&yearRead);
    // A day or year that is not a whole number gives an invalid date before the month is looked
    // up.
    if (!dayRead || !yearRead)
        return {};
    // QDate() takes an invalid day or month and makes an invalid date of it.
    return QDate(yearNumber, monthOfYear(month), dayOfMonth);
}

QString writtenDate(QDate date)
{
    if (!date.isValid())
        return {};
    // For a valid date, month() is 1 to 12, so the index is in range; the day has no leading zero,
    // as in "5 March 2001".
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(monthNames().at(date.month() - 1)).arg(date.year());
}

} // namespace velmora
