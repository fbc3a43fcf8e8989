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
        if (name == names.at(i))
            return int(i) + 1;
    }
    return 0;
}

} // namespace velmora
