#pragma once

#include "files/ReadingFile.h"

#include <QStringList>

namespace velmora {

// The birth date as the personal details form offers it: three lists, day 1 to 31, the month by
// name, the year 1900 to 2050, which a new form shows at 1 January 1970.
constexpr int firstBirthYear = 1900;
constexpr int lastBirthYear = 2050;
constexpr int defaultBirthYear = 1970;

QStringList dayEntries(); // "1" to "31"
QStringList yearEntries(); // "1900" to "2050"

// The details a new form holds: no name, and 1 January 1970.
ReadingDetails newFormDetails();

// Details given to the form (a reading file's) as its lists take them in when they stand at
// `lists`: the name as it is, and each date text that is no entry of its list leaving that list
// where it stands.
ReadingDetails detailsAsListsTakeThem(const ReadingDetails& details, const ReadingDetails& lists);

} // namespace velmora
