#pragma once

#include <QString>

namespace velmora {

// The pages a reading is shown on, in the order of the result window's tabs.
enum class ReadingPage { LifePath, Destiny, Spread, BirthYear };

// A page's title, as its tab shows it (with the tab's "&" doubled), screen readers name the page,
// and the report heads its section: "Tarot & Life Path Number", "Tarot & Destiny Number",
// "Numerology Spread", "Birth & Year Cards".
QString pageTitle(ReadingPage page);

} // namespace velmora
