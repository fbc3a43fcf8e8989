#pragma once

#include <QString>

namespace velmora {

// The pages a reading is shown on, in the order of the result window's tabs.
enum class ReadingPage { LifePath, Destiny, Spread, BirthYear };

// A page's title: its tab's caption (where a tab writes "&" doubled), its name for screen readers
// and the report's heading of its section. "Tarot & Life Path Number", "Tarot & Destiny Number",
// "Numerology Spread", "Birth & Year Cards".
QString pageTitle(ReadingPage page);

} // namespace velmora
