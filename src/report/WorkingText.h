#pragma once

#include "numerology/Working.h"
#include "richtext/TextRuns.h"

#include <QString>

namespace velmora {

// The working of a number written out for the user, one short line per step, the numbers in
// bold: first what was counted (the birth date's parts, or the letters of the name), then the
// total and its reduction, then the number. Its plain text reads as well as the rich text.

// The titles of the workings, which name the buttons that open them as well: "How the Birth and
// Year Cards are found", and for a number "How the <number> is worked out", as in "How the Life
// Path Number is worked out".
QString numberWorkingTitle(const QString& numberName);
QString lifePathWorkingTitle();
QString destinyWorkingTitle();
QString birthAndYearCardsWorkingTitle();
QString personalYearWorkingTitle();

TextRuns lifePathWorkingText(const LifePathWorking& working);
// A name without any letter A to Z is one sentence that says so.
TextRuns destinyWorkingText(const DestinyWorking& working);
// The Birth Cards, then the Year Card in force and the next one, each ending on a line that names
// its cards. A birth date that is not valid is one sentence that says so.
TextRuns birthAndYearCardsWorkingText(const BirthCardsWorking& birthCards, const YearCardsInForce& yearCards);
// The same for the Personal Year Number of a calendar year.
TextRuns personalYearWorkingText(const PersonalYearWorking& working);

} // namespace velmora
