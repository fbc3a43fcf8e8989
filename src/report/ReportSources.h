#pragma once

#include "report/Report.h"

namespace velmora {

struct ReadingState;

// A number page's profile as the result window shows it: the number's profile once it is
// written, or, for a number without one (the Destiny number 0), the captions the page starts with.
DisplayedProfile profileAsShown(qint16 number, bool lifePath);

// The report's sources for a reading: its details, the profiles of its numbers as the result
// window shows them, its card sets and its spread. The report window and the command line's PDF
// both compose the report from these.
ReportSources reportSources(const ReadingState& state);

} // namespace velmora
