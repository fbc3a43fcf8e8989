#include "reading/DetailsLists.h"

#include "numerology/Months.h"

namespace velmora {

namespace {

QStringList numbers(int first, int last)
{
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        texts.append(QString::number(n));
    return texts;
}

} // namespace

QStringList dayEntries()
{
    return numbers(1, 31);
}

QStringList yearEntries()
{
    return numbers(firstBirthYear, lastBirthYear);
}

ReadingDetails detailsAsANewFormTakesThem(const ReadingDetails& details)
{
    const auto entryOr = [](const QStringList& entries, const QString& text, const QString& first) {
        return entries.contains(text) ? text : first;
    };
    return {details.name, entryOr(dayEntries(), details.day, QStringLiteral("1")),
        entryOr(monthNames(), details.month, monthNames().constFirst()),
        entryOr(yearEntries(), details.year, QString::number(defaultBirthYear))};
}

} // namespace velmora
