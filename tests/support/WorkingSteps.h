#pragma once

#include "numerology/Working.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Checks of a working's steps made without the code that made them: the arithmetic is redone
// here from the numbers the steps show.

// The decimal digits of a number, its sign ignored.
inline QList<qint16> digitsOf(int value)
{
    QList<qint16> digits;
    for (QChar c : QString::number(qAbs(value)))
        digits << qint16(c.digitValue());
    return digits;
}

// Steps written short, "2+8=10 1+0=1", the addition of many letters as "<n letters>=value".
inline QString shortForm(const QList<velmora::WorkingStep>& steps)
{
    QStringList written;
    for (const velmora::WorkingStep& step : steps) {
        QStringList terms;
        for (qint16 term : step.terms)
            terms << QString::number(term);
        written << (terms.size() > 20 ? QStringLiteral("<%1 letters>").arg(terms.size()) : terms.join(u'+'))
                + u'=' + QString::number(step.value);
    }
    return written.join(u' ');
}

// What is unsound in a chain of steps, or nothing: each step's terms add up to its value, and
// each later step takes the digits of the value before it (all of them, or the first and last).
inline QString faults(const QList<velmora::WorkingStep>& steps)
{
    using velmora::WorkingStep;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const WorkingStep& step = steps.at(i);
        int sum = 0;
        for (qint16 term : step.terms)
            sum += term;
        if (sum != step.value)
            return QStringLiteral("step %1 adds up to %2, not %3").arg(i).arg(sum).arg(step.value);
        if (i == 0)
            continue;
        const QList<qint16> digits = digitsOf(steps.at(i - 1).value);
        const QList<qint16> expected = step.kind == WorkingStep::Kind::FirstPlusLast
            ? QList<qint16>{digits.first(), digits.last()}
            : digits;
        if (step.kind == WorkingStep::Kind::Addition || step.terms != expected)
            return QStringLiteral("step %1 does not work on %2").arg(i).arg(steps.at(i - 1).value);
    }
    return {};
}

// The rules of the cards and of the Personal Year, redone in the plainest arithmetic, to hold the
// program's answers against.
namespace reference {

inline int digitSum(int number)
{
    int sum = 0;
    for (; number > 0; number /= 10)
        sum += number % 10;
    return sum;
}

// month + day + year, digit sums while above 22.
inline int cardNumber(int month, int day, int year)
{
    int number = month + day + year;
    while (number > 22)
        number = digitSum(number);
    return number;
}

// The card number, then digit sums while it has two digits.
inline QList<int> birthCards(int month, int day, int year)
{
    QList<int> cards{cardNumber(month, day, year)};
    while (cards.last() >= 10)
        cards << digitSum(cards.last());
    return cards;
}

// A sum of digit sums down to one digit is the number's remainder by 9, with 9 for none.
inline int personalYear(int month, int day, int year)
{
    return 1 + (month + day + year - 1) % 9;
}

inline bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The birthday in a year, 1 March standing in for 29 February in a common year.
inline QDate birthday(QDate birthDate, int year)
{
    if (birthDate.month() == 2 && birthDate.day() == 29 && !isLeapYear(year))
        return QDate(year, 3, 1);
    return QDate(year, birthDate.month(), birthDate.day());
}

// The Major Arcana by the numbers printed on the cards; 22 is The Fool again.
inline QString cardName(int printedNumber)
{
    static const QStringList names{"The Fool", "The Magician", "The High Priestess", "The Empress",
        "The Emperor", "The Hierophant", "The Lovers", "The Chariot", "Strength", "The Hermit",
        "Wheel of Fortune", "Justice", "The Hanged Man", "Death", "Temperance", "The Devil", "The Tower",
        "The Star", "The Moon", "The Sun", "Judgement", "The World"};
    return names.at(printedNumber % 22);
}

} // namespace reference
