/*
 * Assembles the chart in the order its parts depend on each other. The date numbers come first,
 * when the date counts. Then comes the Destiny working, whose letters feed the numbers of the
 * name, and last come the numbers that combine both.
 */
#include "numerology/NumerologyChart.h"

#include "numerology/BirthCards.h"
#include "numerology/BirthdayNumber.h"
#include "numerology/DestinyNumber.h"
#include "numerology/KarmicDebt.h"
#include "numerology/LifePathNumber.h"
#include "numerology/MaturityNumber.h"
#include "numerology/Months.h"
#include "numerology/NameLetters.h"
#include "numerology/Pinnacles.h"

namespace velmora {

NumerologyChart numerologyChart(QStringView name, QDate birthDate)
{
    NumerologyChart chart;
    chart.birthDate = birthDate;
    // When the date does not count, lifePath and birthday keep their defaults, so their results
    // and the day stay 0.
    const bool dated = countableDate(birthDate);
    if (dated) {
        // The texts the date lists give, so that the Life Path is the one the reading shows.
        chart.lifePath = lifePathWorking(QString::number(birthDate.day()),
            monthNames().at(birthDate.month() - 1), QString::number(birthDate.year()));
        chart.birthday = birthdayWorking(birthDate.day());
    }
    chart.destiny = destinyWorking(name);
    chart.letters = nameLettersWorking(chart.destiny);
    chart.heartsDesire = heartsDesireWorking(chart.letters);
    chart.personality = personalityWorking(chart.letters);
    chart.maturity = maturityWorking(chart.lifePath.result, chart.destiny.result);
    // The first total step is the Life Path's addition of its three parts, before any reduction;
    // this is the total the Karmic Debt rule checks.
    const qint16 lifePathTotal = dated ? chart.lifePath.totalSteps.constFirst().value : qint16(0);
    chart.karmicDebt = karmicDebtWorking({lifePathTotal, chart.destiny.total, chart.heartsDesire.total,
        chart.personality.total, chart.birthday.day});
    chart.karmicLessons = karmicLessonsWorking(chart.letters);
    chart.pinnacles = pinnaclesWorking(birthDate, chart.lifePath.result);
    return chart;
}

} // namespace velmora
