#pragma once

#include "report/Report.h"

namespace velmora {

struct ReadingState;

// A number page's profile as the result window shows it: the number's profile once it is
// written, or, for a number without one (the Destiny number 0), the captions the page starts with.
DisplayedProfile profileAsShown(qint16 number, bool lifePath);

// The report's sources for a reading made without the windows (the command line's PDF): the same
// values the result window would show for it.
ReportSources reportSources(const ReadingState& state);

} // namespace velmora
