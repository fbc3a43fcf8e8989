#include "numerology/KarmicDebt.h"

#include "numerology/DigitHelpers.h"

namespace velmora {

namespace {

KarmicDebtCheck check(KarmicDebtSource source, qint16 total, bool digitSumCounts)
{
    KarmicDebtCheck result{source, total, {}, 0};
    if (isKarmicDebt(total)) {
        result.debt = total;
    } else if (digitSumCounts && total >= 10) {
        result.steps.append(digitSumStep(total));
        if (isKarmicDebt(result.steps.constLast().value))
            result.debt = result.steps.constLast().value;
    }
    return result;
}

} // namespace

bool isKarmicDebt(int number)
{
    return number == 13 || number == 14 || number == 16 || number == 19;
}

KarmicDebtWorking karmicDebtWorking(const KarmicDebtTotals& totals)
{
    KarmicDebtWorking working;
    // The Life Path's total is at most 28 and a day at most 31: their digit sums are never a debt,
    // and the rule looks at those two numbers themselves only.
    if (totals.lifePath > 0)
        working.checks.append(check(KarmicDebtSource::LifePath, totals.lifePath, false));
    working.checks.append(check(KarmicDebtSource::Destiny, totals.letters, true));
    working.checks.append(check(KarmicDebtSource::HeartsDesire, totals.vowels, true));
    working.checks.append(check(KarmicDebtSource::Personality, totals.consonants, true));
    if (totals.day > 0)
        working.checks.append(check(KarmicDebtSource::Birthday, qint16(totals.day), false));
    for (const KarmicDebtCheck& found : working.checks) {
        if (found.debt != 0)
            working.debts.append(found);
    }
    return working;
}

} // namespace velmora
