#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The working of the numbers and cards of a reading: every step the rules took, as the code that
// computes them took it. Plain data; the wording lives with whoever shows it.

// One step of the working: numbers added, and their sum.
struct WorkingStep
{
    enum class Kind {
        Addition, // the parts of a date, or the values of the letters of a name
        DigitSum, // the digits of a text or a number
        FirstPlusLast, // the first and the last digit of a number (the digits between are ignored)
    };

    Kind kind = Kind::Addition;
    QList<qint16> terms;
    qint16 value = 0;

    friend bool operator==(const WorkingStep&, const WorkingStep&) = default;
};

// The day or the year of a birth date: the digit sum of its text and, when that is 10 or more,
// one first-plus-last step. The last step's value is what the part counts.
struct LifePathPart
{
    QString text;
    QList<WorkingStep> steps;
    qint16 value = 0;
};

struct LifePathWorking
{
    LifePathPart day;
    QString month;
    int monthOfYear = 0; // 1 to 12; 0 for a text that is not a month name
    qint16 monthValue = 0; // what the month counts: October to December count 1 to 3
    LifePathPart year;
    // The addition of the three parts, then (unless the total is kept) its digit sum and one
    // first-plus-last step when that sum is 10 or more.
    QList<WorkingStep> totalSteps;
    bool masterKept = false; // the total was 11 or 22 and is the result
    qint16 result = 0;
};

// A letter of a name that counts: the character as typed, the letter A to Z it counts as once
// upper-cased, its value, and where it stands in the name (counted in Unicode characters).
struct CountedLetter
{
    char32_t character = 0;
    char32_t letter = 0;
    qint16 value = 0;
    qsizetype position = 0;

    friend bool operator==(const CountedLetter&, const CountedLetter&) = default;
};

struct DestinyWorking
{
    QString name;
    QList<CountedLetter> letters; // in the order of the name
    QList<char32_t> notCounted; // the characters without a value, each once, in order of first use
    qsizetype lettersOverLimit = 0; // letters left out because they would carry the total past 32,767
    // The addition of the letter values, then the reduction of the total: its digit sum and up to
    // two first-plus-last steps, fewer when a master number is kept.
    QList<WorkingStep> steps;
    qint16 total = 0;
    bool masterKept = false; // the total or its digit sum was 11 or 22 and is the result
    qint16 result = 0;
};

// The Birth Cards of a birth date. The Major Arcana cards go by their printed numbers; 22 stands
// for The Fool (0).
struct BirthCardsWorking
{
    QDate birthDate;
    // The addition month + day + year, the digit sums while the number is above 22, then the digit
    // sums while it has two digits. Empty for a date that is not valid.
    QList<WorkingStep> steps;
    qsizetype firstCardStep = 0; // the step whose value is the first card; every later step is one more
    QList<qint16> cards; // the printed numbers, 1 to 22, in the order they were found
};

// The Year Card of one year of life: from the birthday in a calendar year to the day before the
// birthday in the next.
struct YearCardWorking
{
    QDate birthDate;
    int year = 0; // the calendar year the card starts in, the year the addition counts
    QDate from; // the birthday in that year: 1 March for a 29 February birthday in a common year
    QDate until; // the day before the birthday in the next year
    // The addition month + day + year, then the digit sums while the number is above 22. Empty for
    // a birth date that is not valid.
    QList<WorkingStep> steps;
    qint16 card = 0; // the printed number, 1 to 22; 0 when there are no steps
};

// The Year Card in force on a day, and the one after it.
struct YearCardsInForce
{
    QDate today;
    YearCardWorking current;
    YearCardWorking next;
};

// A part of a date reduced to one digit by digit sums; no steps when it has one digit already.
struct ReducedPart
{
    qint16 number = 0;
    QList<WorkingStep> steps;
    qint16 value = 0;
};

// The Personal Year Number of a birth date for a calendar year.
struct PersonalYearWorking
{
    QDate birthDate;
    int year = 0;
    int monthOfYear = 0; // 1 to 12
    qint16 monthValue = 0; // what the month counts: October to December count 1 to 3
    ReducedPart day;
    ReducedPart yearPart; // the calendar year, not the birth year
    // The addition month + day + year of the three values, then its digit sums down to one digit.
    // Empty for a birth date that is not valid.
    QList<WorkingStep> totalSteps;
    qint16 result = 0; // 1 to 9; 0 when there are no steps
};

} // namespace velmora
