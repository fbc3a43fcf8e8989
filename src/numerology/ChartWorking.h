#pragma once

#include "numerology/Working.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The working of the numerology chart's numbers: every step their rules took, as plain data, in
// the manner of Working.h. The numbers go from 1 to 9 with 11 and 22 unless said otherwise; 0
// stands for a number the name or the date does not give.

// A counted letter of a name as a vowel or a consonant. A, E, I, O and U are vowels; a Y is a
// vowel unless the character just before it or the one just after it is one of those five
// (after upper-casing); every other letter is a consonant.
struct SortedLetter
{
    CountedLetter counted;
    bool vowel = false;
    // For a Y only: the characters just before and just after it in the name (0 where the name
    // starts or ends), and whether each is one of A, E, I, O and U.
    char32_t before = 0;
    char32_t after = 0;
    bool vowelBefore = false;
    bool vowelAfter = false;

    friend bool operator==(const SortedLetter&, const SortedLetter&) = default;
};

// The letters of a name as the Destiny number counts them, each sorted.
struct NameLettersWorking
{
    QString name;
    QList<SortedLetter> letters; // in the order of the name
    qsizetype lettersOverLimit = 0; // letters past the Destiny total's limit of 32,767: not counted
};

// The Heart's Desire (the vowels) or the Personality (the consonants): the addition of the values
// of the letters of its kind, then the reduction of the total as the Destiny number reduces its
// own. No steps and the number 0 when the name has no letter of its kind.
struct LetterSumWorking
{
    QList<WorkingStep> steps;
    qint16 total = 0;
    bool masterKept = false; // the total or its digit sum was 11 or 22 and is the result
    qint16 result = 0;
};

// The Birthday Number: the day of birth kept when it is 11 or 22 (no steps), else its digit sum,
// kept when it is 11 (the 29th), else followed by one first-plus-last step when it is 10 or more.
struct BirthdayWorking
{
    int day = 0; // 1 to 31; 0 without a birth date
    QList<WorkingStep> steps;
    bool masterKept = false;
    qint16 result = 0;
};

// The Maturity Number: the Life Path plus the Destiny number, reduced as the Destiny number is.
// No steps and the number 0 when either number is 0 (a name without letters, or no birth date).
struct MaturityWorking
{
    qint16 lifePath = 0;
    qint16 destiny = 0;
    QList<WorkingStep> steps; // the addition, then the reduction
    bool masterKept = false;
    qint16 result = 0;
};

// Where a Karmic Debt is found, in the order the chart lists them.
enum class KarmicDebtSource {
    LifePath, // the total of the Life Path's three parts
    Destiny, // the letter total, or its digit sum
    HeartsDesire, // the vowel total, or its digit sum
    Personality, // the consonant total, or its digit sum
    Birthday, // the day of birth itself
};

// One source looked at for a Karmic Debt (13, 14, 16 or 19): its total is the debt when it is one;
// else, for the three totals of the name, its digit sum (taken when the total has two digits or
// more) is. A source names one debt at most.
struct KarmicDebtCheck
{
    KarmicDebtSource source = KarmicDebtSource::LifePath;
    qint16 total = 0;
    QList<WorkingStep> steps; // the digit sum, when it was taken
    qint16 debt = 0; // 13, 14, 16 or 19; 0 for none

    friend bool operator==(const KarmicDebtCheck&, const KarmicDebtCheck&) = default;
};

struct KarmicDebtWorking
{
    // Each source there is, in order: the Life Path and the Birthday need a birth date, the
    // name's three totals are always looked at (a total of 0 when the name has no such letters).
    QList<KarmicDebtCheck> checks;
    QList<KarmicDebtCheck> debts; // the checks that found a debt, in the same order
};

// The Karmic Lessons: the digits 1 to 9 that no counted letter of the name is worth. A name
// without letters has none: there is nothing to read them from.
struct KarmicLessonsWorking
{
    QList<qint16> valuesPresent; // the digits some counted letter is worth, in order
    QList<qint16> lessons; // the others, in order
};

// A Challenge: the difference of two numbers, the smaller taken from the larger.
struct ChallengeStep
{
    qint16 first = 0; // the numbers in the order of the rule: |first - second|
    qint16 second = 0;
    qint16 value = 0;

    friend bool operator==(const ChallengeStep&, const ChallengeStep&) = default;
};

// One of the four periods of a life, with its Pinnacle and its Challenge.
struct LifePeriod
{
    // The addition that gives the Pinnacle, then (unless it is 11 or 22) its digit sums down to
    // one digit.
    QList<WorkingStep> pinnacleSteps;
    qint16 pinnacle = 0;
    ChallengeStep challenge;
    int fromAge = 0; // 0 is birth
    int toAge = 0; // the age the period ends at; 0 for the fourth, which runs on
};

// The Pinnacles and Challenges from three parts of the birth date: m, the month as the Life Path
// counts it; d and y, the day and the year reduced to one digit by digit sums. Pinnacles:
// m + d, d + y, the first plus the second, m + y. Challenges: |m - d|, |d - y|, the difference
// of the first two, |m - y|. The first period ends at age 36 - L, L being the Life Path reduced to
// one digit (11 counts 2, 22 counts 4); the second and third last nine years each.
struct PinnaclesWorking
{
    int monthOfYear = 0; // 1 to 12
    qint16 month = 0; // m
    ReducedPart day; // d
    ReducedPart year; // y
    ReducedPart lifePath; // L
    QList<LifePeriod> periods; // the four, in order; none without a birth date
};

} // namespace velmora
