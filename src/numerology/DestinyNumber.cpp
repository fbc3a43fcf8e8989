#include "numerology/DestinyNumber.h"

#include "numerology/DigitHelpers.h"

#include <QChar>
#include <QList>
#include <limits>

namespace velmora {

namespace {

// The letter A to Z a character counts as once upper-cased, or 0 when it counts as none.
char32_t countedLetter(char32_t character)
{
    const char32_t upper = QChar::toUpper(character);
    return upper >= U'A' && upper <= U'Z' ? upper : 0;
}

// The steps of the reduction of a letter total, appended to the working; true when a master
// number is kept.
bool appendReduction(qint16 total, QList<WorkingStep>& steps)
{
    if (total == 11 || total == 22)
        return true;
    steps.append(digitSumStep(total));
    const qint16 sum = steps.constLast().value;
    if (sum == 11 || sum == 22)
        return true;
    // Up to two first-plus-last steps; an 11 that the first one makes is not kept.
    for (int i = 0; i < 2 && steps.constLast().value >= 10; ++i)
        steps.append(firstPlusLastStep(steps.constLast().value));
    return false;
}

} // namespace

qint16 letterValue(char32_t character)
{
    const char32_t letter = countedLetter(character);
    // A J S = 1, B K T = 2, ... I R = 9: the alphabet laid out in rows of nine.
    return letter == 0 ? 0 : qint16((letter - U'A') % 9 + 1);
}

QList<WorkingStep> reductionSteps(qint16 total)
{
    QList<WorkingStep> steps;
    appendReduction(total, steps);
    return steps;
}

qint16 reduceNumber(qint16 total)
{
    const QList<WorkingStep> steps = reductionSteps(total);
    return steps.isEmpty() ? total : steps.constLast().value;
}

DestinyWorking destinyWorking(QStringView name)
{
    constexpr int maxTotal = std::numeric_limits<qint16>::max();
    DestinyWorking working;
    working.name = name.toString();
    WorkingStep letters{WorkingStep::Kind::Addition, {}, 0};
    int total = 0;
    const QList<uint> characters = name.toUcs4();
    for (qsizetype position = 0; position < characters.size(); ++position) {
        const char32_t character = characters.at(position);
        const qint16 value = letterValue(character);
        if (value == 0) {
            if (!working.notCounted.contains(character))
                working.notCounted.append(character);
        } else if (total + value <= maxTotal) {
            total += value;
            letters.terms.append(value);
            working.letters.append(CountedLetter{character, countedLetter(character), value, position});
        } else {
            ++working.lettersOverLimit;
        }
    }
    letters.value = qint16(total);
    working.total = letters.value;
    working.steps.append(letters);
    working.masterKept = appendReduction(working.total, working.steps);
    working.result = working.steps.constLast().value;
    return working;
}

qint16 destinyNumber(QStringView name)
{
    return destinyWorking(name).result;
}

} // namespace velmora
