#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace velmora {

// A person the journal holds readings of: a name with a birth date, exactly as the readings keep
// them. Readings are of the same person when their names are the same, letter for letter and case
// for case, and so are their day, month and year (a part a reading lacks matching only its lack).
struct JournalPerson
{
    QString name;
    // As the journal holds them, for finding the readings again: the day and the year whole
    // numbers, the month a name; null where the readings hold none (written by another program).
    QVariant day;
    QVariant month;
    QVariant year;

    // As the form's lists give them ("5", "March", "1980"); empty where there is none.
    QString dayText() const { return textOf(day); }
    QString monthText() const { return textOf(month); }
    QString yearText() const { return textOf(year); }
    // Whether the journal holds a whole birth date for them: another program may have kept a
    // reading without one, which no reading can be made of.
    bool hasBirthDate() const { return !day.isNull() && !month.isNull() && !year.isNull(); }
    // "5 March 1980", of the parts there are.
    QString birthDate() const
    {
        QStringList parts{dayText(), monthText(), yearText()};
        parts.removeAll(QString());
        return parts.join(u' ');
    }

    friend bool operator==(const JournalPerson& a, const JournalPerson& b)
    {
        return a.name == b.name && a.day == b.day && a.month == b.month && a.year == b.year;
    }

private:
    static QString textOf(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }
};

} // namespace velmora
