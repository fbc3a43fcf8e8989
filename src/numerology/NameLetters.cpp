/*
 * Sorts the letters that the Destiny working counted into vowels and consonants, and derives the
 * name's numbers from them. nameLettersWorking runs first on a DestinyWorking. Its SortedLetter
 * list then feeds the Heart's Desire and Personality sums, which share letterSum and the Destiny
 * reduction, and it also feeds the Karmic Lessons.
 */
#include "numerology/NameLetters.h"

#include "numerology/DestinyNumber.h"

#include <QChar>
#include <array>

namespace velmora {

namespace {

LetterSumWorking letterSum(const NameLettersWorking& letters, bool vowels)
{
    LetterSumWorking working;
    WorkingStep addition{WorkingStep::Kind::Addition, {}, 0};
    int total = 0;
    for (const SortedLetter& letter : letters.letters) {
        // One loop serves both numbers: vowels set to true keeps the vowels, and false keeps the
        // consonants.
        if (letter.vowel != vowels)
            continue;
        addition.terms.append(letter.counted.value);
        // The letters already keep the Destiny total within 32,767, and this is a part of it.
        total += letter.counted.value;
    }
    // With no letter of the kind, the working stays empty with a total and result of 0, rather
    // than holding an addition of nothing.
    if (addition.terms.isEmpty())
        return working;
    addition.value = qint16(total);
    working.total = addition.value;
    working.steps.append(addition);
    working.steps.append(reductionSteps(working.total));
    working.result = working.steps.constLast().value;
    working.masterKept = working.result == 11 || working.result == 22;
    return working;
}

} // namespace

bool isPlainVowel(char32_t character)
{
    switch (QChar::toUpper(character)) {
    case U'A':
    case U'E':
    case U'I':
    case U'O':
    case U'U':
        return true;
    default:
        return false;
    }
}

NameLettersWorking nameLettersWorking(const DestinyWorking& destiny)
{
    NameLettersWorking working;
    working.name = destiny.name;
    working.lettersOverLimit = destiny.lettersOverLimit;
    // The name is read again as code points so that each letter's position, counted the same way
    // by the Destiny working, can index its neighbours.
    const QList<uint> characters = destiny.name.toUcs4();
    working.letters.reserve(destiny.letters.size());
    for (const CountedLetter& counted : destiny.letters) {
        SortedLetter letter{counted};
        if (counted.letter == U'Y') {
            const qsizetype at = counted.position;
            letter.before = at > 0 ? characters.at(at - 1) : 0;
            letter.after = at + 1 < characters.size() ? characters.at(at + 1) : 0;
            letter.vowelBefore = isPlainVowel(letter.before);
            letter.vowelAfter = isPlainVowel(letter.after);
            // In "MAYA" the Y follows an A and is a consonant; in "LYNN" neither neighbour is a
            // plain vowel, so the Y is a vowel.
            letter.vowel = !letter.vowelBefore && !letter.vowelAfter;
        } else {
            letter.vowel = isPlainVowel(counted.letter);
        }
        working.letters.append(letter);
    }
    return working;
}

LetterSumWorking heartsDesireWorking(const NameLettersWorking& letters)
{
    return letterSum(letters, true);
}

LetterSumWorking personalityWorking(const NameLettersWorking& letters)
{
    return letterSum(letters, false);
}

KarmicLessonsWorking karmicLessonsWorking(const NameLettersWorking& letters)
{
    KarmicLessonsWorking working;
    if (letters.letters.isEmpty())
        return working;
    std::array<bool, 10> present{};
    // Values run from 1 to 9, so index 0 is never set. For "ADA" (1, 4, 1), the lessons are 2, 3,
    // 5, 6, 7, 8 and 9.
    for (const SortedLetter& letter : letters.letters)
        present[letter.counted.value] = true;
    for (qint16 digit = 1; digit <= 9; ++digit)
        (present[digit] ? working.valuesPresent : working.lessons).append(digit);
    return working;
}

} // namespace velmora
