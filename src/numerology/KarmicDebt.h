#pragma once

#include "numerology/ChartWorking.h"

#include <QtGlobal>

namespace velmora {

// Whether a number is one of the Karmic Debt numbers 13, 14, 16 and 19.
bool isKarmicDebt(int number);

// The numbers a Karmic Debt is looked for in. A Life Path total or a day of 0 stands for a reading
// without a birth date: those two sources are then left out.
struct KarmicDebtTotals
{
    qint16 lifePath = 0; // the total of the Life Path's three parts
    qint16 letters = 0; // the Destiny's letter total
    qint16 vowels = 0; // the Heart's Desire's vowel total
    qint16 consonants = 0; // the Personality's consonant total
    int day = 0; // the day of birth
};

// The Karmic Debts, in the order of their sources: Life Path, Destiny, Heart's Desire,
// Personality, Birthday. Each source names one debt at most: its total when that is a debt,
// else, for the name's three totals, the digit sum of the total when that is.
KarmicDebtWorking karmicDebtWorking(const KarmicDebtTotals& totals);

} // namespace velmora
