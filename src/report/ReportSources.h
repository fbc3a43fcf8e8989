#pragma once

#include "report/Report.h"

namespace velmora {

struct ReadingState;

// A number page's profile as the result window shows it: the number's profile, or for a number
// without one (the Destiny number 0 of a name without letters) empty values and, on the Destiny
// page, the text that says why there is no number.
DisplayedProfile profileAsShown(qint16 number, bool lifePath);

// What the reading says of a name without letters A to Z, whose Destiny number is 0: the report's
// value after "Destiny Number: " and the Destiny page's text about its number.
QString letterlessDestinyLine();
QString letterlessDestinyText();

// The report's sources for a reading: its details, the profiles of its numbers as the result
// window shows them, its card sets and its spread. The report window and the command line's PDF
// both compose the report from these.
ReportSources reportSources(const ReadingState& state);

} // namespace velmora
