#pragma once

#include <QStringList>
#include <QStringView>

namespace velmora {

// The twelve month names, "January" to "December": the entries of the details form's month list,
// the month of a reading file and the month the Life Path number counts. One list for all three.
const QStringList& monthNames();

// The month of a name, 1 to 12; 0 for any text that is not exactly one of the names (case
// included).
int monthOfYear(QStringView name);

} // namespace velmora
