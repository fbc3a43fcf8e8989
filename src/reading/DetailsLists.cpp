/*
 * Builds the text lists that the birth-date fields offer and the details of a new form. It also
 * fits details from elsewhere onto those lists, keeping a date text only when it is exactly one of
 * the entries.
 */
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

ReadingDetails newFormDetails()
{
    return {
        QString(), dayEntries().constFirst(), monthNames().constFirst(), QString::number(defaultBirthYear)};
}

ReadingDetails detailsAsListsTakeThem(const ReadingDetails& details, const ReadingDetails& lists)
{
    // Matching is exact and case-sensitive: a day of "07" is no entry, so it takes lists.day
    // instead.
    const auto entryOr = [](const QStringList& entries, const QString& text, const QString& standing) {
        return entries.contains(text) ? text : standing;
    };
    return {details.name, entryOr(dayEntries(), details.day, lists.day),
        entryOr(monthNames(), details.month, lists.month), entryOr(yearEntries(), details.year, lists.year)};
}

} // namespace velmora
