#pragma once

#include "numerology/Working.h"
#include "richtext/TextRuns.h"

#include <QString>

namespace velmora {

// The working of a number written out for the user, one short line per step, the numbers in
// bold: first what was counted (the birth date's parts, or the letters of the name), then the
// total and its reduction, then the number. Its plain text reads as well as the rich text.

// The titles of the two workings: "How your Life Path Number is worked out" and the Destiny's.
QString lifePathWorkingTitle();
QString destinyWorkingTitle();

TextRuns lifePathWorkingText(const LifePathWorking& working);
// A name without any letter A to Z is one sentence that says so.
TextRuns destinyWorkingText(const DestinyWorking& working);

} // namespace velmora
