#pragma once

#include "numerology/ChartWorking.h"

#include <QStringView>
#include <QtGlobal>

namespace velmora {

// The numbers of the chart that come from the letters of a name. The letters are those the
// Destiny number counts (A to Z once upper-cased, up to its total's limit of 32,767), so the
// three numbers of a name always agree on what a letter is and what it is worth.

// Whether a character is one of A, E, I, O and U once upper-cased.
bool isPlainVowel(char32_t character);

// The counted letters of a name, each sorted as a vowel or a consonant (see SortedLetter).
NameLettersWorking nameLettersWorking(const DestinyWorking& destiny);

// The Heart's Desire Number, from the vowels, and the Personality Number, from the consonants:
// 0 for a name without letters of that kind.
LetterSumWorking heartsDesireWorking(const NameLettersWorking& letters);
LetterSumWorking personalityWorking(const NameLettersWorking& letters);

// The Karmic Lessons of a name's letters.
KarmicLessonsWorking karmicLessonsWorking(const NameLettersWorking& letters);

} // namespace velmora
