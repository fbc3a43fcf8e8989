#pragma once

#include "numerology/ChartWorking.h"

#include <QDate>
#include <QStringView>

namespace velmora {

// The whole numerology chart of a name and a birth date, each number with its working: the Life
// Path and Destiny numbers as the reading shows them, and from them and the name's letters the
// Heart's Desire, Personality, Birthday and Maturity numbers, the Karmic Debts and Lessons, and the
// Pinnacles and Challenges. Each of the chart's numbers is also the printed number of its Major
// Arcana card, as the Birth Cards count them (22 The Fool); 0 means no number and so no card.
struct NumerologyChart
{
    QDate birthDate;
    LifePathWorking lifePath;
    DestinyWorking destiny;
    NameLettersWorking letters;
    LetterSumWorking heartsDesire;
    LetterSumWorking personality;
    BirthdayWorking birthday;
    MaturityWorking maturity;
    KarmicDebtWorking karmicDebt;
    KarmicLessonsWorking karmicLessons;
    PinnaclesWorking pinnacles;

    // Whether the birth date is one the rules take (see countableDate()); without it the numbers
    // of the date are 0 and the Pinnacles have no periods.
    bool hasBirthDate() const { return birthday.day != 0; }
};

// The name as the reading holds it (trimmed). The name's letters are read once, so the chart
// costs little more than the Destiny number itself.
NumerologyChart numerologyChart(QStringView name, QDate birthDate);

} // namespace velmora
