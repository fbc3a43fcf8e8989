#pragma once

#include "numerology/NumerologyChart.h"
#include "richtext/TextRuns.h"

#include <QString>

namespace velmora {

// The workings of the numerology chart written out for the reader, in the manner of
// WorkingText.h: short lines, the numbers in bold, the number itself on the last line. A number
// the name or the date does not give is explained in a sentence that says why there is none.

// The titles of the workings, which are the captions of the buttons that open them as well.
QString heartsDesireWorkingTitle(); // "How the Heart's Desire Number is worked out"
QString personalityWorkingTitle();
QString birthdayWorkingTitle();
QString maturityWorkingTitle();
QString karmicWorkingTitle(); // "How the Karmic Debt and Lessons are found"
QString pinnaclesWorkingTitle(); // "How the Pinnacles and Challenges are worked out"

// The letters of the name, the rule of the vowels with each Y and why it counted as it did, the
// letters of the number's kind and their total, then its reduction.
TextRuns heartsDesireWorkingText(const NumerologyChart& chart);
TextRuns personalityWorkingText(const NumerologyChart& chart);
TextRuns birthdayWorkingText(const NumerologyChart& chart);
TextRuns maturityWorkingText(const NumerologyChart& chart);
// Each source of a Karmic Debt in turn, then the digits the letters are worth and those missing.
TextRuns karmicWorkingText(const NumerologyChart& chart);
// The three parts of the date, the four Pinnacles and Challenges, then the ages of the periods.
TextRuns pinnaclesWorkingText(const NumerologyChart& chart);

} // namespace velmora
