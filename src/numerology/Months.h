#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velmora {

// The twelve month names, "January" to "December": the entries of the details form's month list,
// the month of a reading file and the month the Life Path number counts. One list for all three.
const QStringList& monthNames();

// The month of a name, 1 to 12; 0 for any text that is not exactly one of the names (case
// included).
int monthOfYear(QStringView name);

// The date of the texts of the three date lists ("28", "December", "1999"); an invalid date when
// they name none, as for 31 February.
QDate dateOf(QStringView day, QStringView month, QStringView year);

// A date written as the reading writes a birth date, "28 December 2025", whatever the locale.
// An empty text for an invalid date.
QString writtenDate(QDate date);

} // namespace velmora
