#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

// The personal details and the two numbers of the reading on screen. One instance lives for the
// whole run; only a successful reading start writes it and nothing ever clears it, so after Back
// it still holds the last reading. No sex or gender is asked for or stored.
struct CurrentReading
{
    QString name; // the typed name without leading and trailing blanks; may be empty
    QString day; // "1" to "31"
    QString month; // "January" to "December"
    QString year; // "1900" to "2050"
    QString birthDate; // day, month and year joined by one blank each: "5 March 1980"
    qint16 lifePathNumber = 0; // 1 to 9, 11, 22
    qint16 destinyNumber = 0; // 1 to 9, 11, 22, or 0 for a name without letters
};

// Fills a reading from the texts of the details form: trims blanks (spaces only) from every text,
// composes the birth date and computes both numbers.
CurrentReading makeReading(
    const QString& typedName, const QString& day, const QString& month, const QString& year);

// Removes leading and trailing space characters, and nothing else: a tab or a line break typed
// into the name stays part of it.
QString trimBlanks(const QString& text);

} // namespace velmora
