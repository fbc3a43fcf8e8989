/*
 * Builds the Maturity working: the addition of the two numbers, followed by the Destiny number's
 * reduction from reductionSteps.
 */
#include "numerology/MaturityNumber.h"

#include "numerology/DestinyNumber.h"

namespace velmora {

MaturityWorking maturityWorking(qint16 lifePath, qint16 destiny)
{
    MaturityWorking working;
    working.lifePath = lifePath;
    working.destiny = destiny;
    if (lifePath <= 0 || destiny <= 0)
        return working;
    const qint16 sum = qint16(lifePath + destiny);
    working.steps.append(WorkingStep{WorkingStep::Kind::Addition, {lifePath, destiny}, sum});
    working.steps.append(reductionSteps(sum));
    working.result = working.steps.constLast().value;
    // This is read from the result because a kept 11 or 22 adds no reduction steps, so the last
    // step is the addition.
    working.masterKept = working.result == 11 || working.result == 22;
    return working;
}

} // namespace velmora
