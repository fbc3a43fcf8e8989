/*
 * Turns the details form's texts into a reading. Each text is trimmed of spaces, the birth date is
 * joined from the trimmed parts, and both numbers are computed.
 */
#include "reading/CurrentReading.h"

#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"

namespace velmora {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    // Only the space character is stripped; an all-space text moves first up to end, and the
    // result is empty.
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.mid(first, end - first);
}

CurrentReading makeReading(
    const QString& typedName, const QString& day, const QString& month, const QString& year)
{
    CurrentReading reading;
    reading.name = trimBlanks(typedName);
    reading.day = trimBlanks(day);
    reading.month = trimBlanks(month);
    reading.year = trimBlanks(year);
    // Joined after trimming, so a day typed as " 5 " still gives "5 March 1980".
    reading.birthDate = reading.day + u' ' + reading.month + u' ' + reading.year;
    // Both numbers are given the trimmed texts, not the ones typed.
    reading.lifePathNumber = lifePathNumber(reading.day, reading.month, reading.year);
    reading.destinyNumber = destinyNumber(reading.name);
    return reading;
}

} // namespace velmora
