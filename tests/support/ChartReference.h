/*
 * Recomputes a numerology chart from a name and a birth date with small free functions, so tests
 * can compare the program's chart and its text against it. letterValue, isVowel and sortedLetters
 * turn the name into vowel and consonant values. reduce, lifePath, birthday, pinnacle and debtOf
 * fold those totals into figures. chart fills a Chart from both, and figures writes it as one
 * short line.
 */
#pragma once

#include "support/WorkingSteps.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <numeric>
#include <tuple>

// The numerology chart's rules redone in the plainest arithmetic, from the rules as a reader would
// check them by hand, to hold the program's chart and its texts against.
namespace reference {

inline int letterValue(char32_t character)
{
    // Letters sit in groups of three followed by a space, so a letter's index divided by 4, plus
    // 1, is its value: A at 0 gives 1, B at 4 gives 2 and R at 33 gives 9.
    static const QString rows = QStringLiteral("AJS BKT CLU DMV ENW FOX GPY HQZ IR");
    const char32_t upper = QChar::toUpper(character);
    // Anything outside A to Z after upper-casing counts 0, including digits, spaces and accented
    // letters, and sortedLetters skips it.
    if (upper < U'A' || upper > U'Z')
        return 0;
    return int(rows.indexOf(QChar(char16_t(upper))) / 4 + 1);
}

inline bool isVowel(char32_t character)
{
    const char32_t upper = QChar::toUpper(character);
    return upper == U'A' || upper == U'E' || upper == U'I' || upper == U'O' || upper == U'U';
}

inline int firstPlusLast(int number)
{
    // Adds only the first and last decimal digits: 19 gives 10 and 123 gives 4, so this is a digit
    // sum only for two-digit numbers.
    const QString digits = QString::number(number);
    return digits.front().digitValue() + digits.back().digitValue();
}

// The Destiny number's reduction of a total.
inline int reduce(int total)
{
    // 11 and 22 are kept both as totals and as digit sums; otherwise at most two passes of
    // firstPlusLast follow, so a digit sum of 19 becomes 10 and then 1.
    if (total == 11 || total == 22)
        return total;
    const int sum = digitSum(total);
    if (sum == 11 || sum == 22)
        return sum;
    const int once = sum >= 10 ? firstPlusLast(sum) : sum;
    return once >= 10 ? firstPlusLast(once) : once;
}

inline int oneDigit(int number)
{
    // Keeps no 11 or 22; zero and negative numbers come back unchanged.
    while (number > 9)
        number = digitSum(number);
    return number;
}

inline int monthValue(int month)
{
    // Months 10, 11 and 12 count 1, 2 and 3.
    return month > 9 ? month - 9 : month;
}

// The total of the Life Path's three parts, each reduced once.
inline int lifePathTotal(QDate date)
{
    const auto part = [](int number) {
        const int sum = digitSum(number);
        return sum >= 10 ? firstPlusLast(sum) : sum;
    };
    // Day and year are each reduced once and added to the month's value without further reduction;
    // the debt check reads this total.
    return part(date.day()) + monthValue(date.month()) + part(date.year());
}

inline int lifePath(QDate date)
{
    const int total = lifePathTotal(date);
    // Only the total itself is kept as 11 or 22: a digit sum of 11 goes on through firstPlusLast
    // to 2.
    if (total == 11 || total == 22)
        return total;
    const int sum = digitSum(total);
    return sum >= 10 ? firstPlusLast(sum) : sum;
}

inline int birthday(int day)
{
    if (day == 11 || day == 22)
        return day;
    const int sum = digitSum(day);
    // A digit sum of 11 is kept; any other of 10 or more is reduced once, so 10 gives 1.
    return sum >= 10 && sum != 11 ? firstPlusLast(sum) : sum;
}

inline int debtOf(int total, bool withDigitSum)
{
    const QList<int> debts{13, 14, 16, 19};
    if (debts.contains(total))
        return total;
    // Returns 0 when there is no debt; the digit sum is tried only for totals of 10 or more, and
    // only when the source allows it.
    return withDigitSum && total >= 10 && debts.contains(digitSum(total)) ? digitSum(total) : 0;
}

inline int pinnacle(int sum)
{
    return sum == 11 || sum == 22 ? sum : oneDigit(sum);
}

// The letters of a name that count, within the total's limit, as "vowels|consonants".
inline QString sortedLetters(
    const QString& name, QList<int>* vowelValues = nullptr, QList<int>* consonantValues = nullptr)
{
    const QList<uint> characters = name.toUcs4();
    QString vowels, consonants;
    int total = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const int value = letterValue(characters.at(i));
        // A letter that would carry the total past 32767 is skipped without ending the loop, so a
        // later, smaller letter can still count.
        if (value == 0 || total + value > 32767)
            continue;
        total += value;
        const char32_t letter = QChar::toUpper(char32_t(characters.at(i)));
        bool vowel = isVowel(letter);
        // Y is a vowel only when no vowel stands beside it: in LYNN it is a vowel, in MAYA a
        // consonant.
        if (letter == U'Y') {
            const bool before = i > 0 && isVowel(characters.at(i - 1));
            const bool after = i + 1 < characters.size() && isVowel(characters.at(i + 1));
            vowel = !before && !after;
        }
        (vowel ? vowels : consonants) += QChar(char16_t(letter));
        if (vowel && vowelValues)
            *vowelValues << value;
        if (!vowel && consonantValues)
            *consonantValues << value;
    }
    return vowels + u'|' + consonants;
}

inline int sum(const QList<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// The figures of a chart.
struct Chart
{
    int heartsDesire = 0;
    int personality = 0;
    int birthday = 0;
    int lifePath = 0;
    int destiny = 0;
    int maturity = 0;
    QStringList debts; // "14 (Life Path)"
    QStringList lessons; // "3"
    QList<int> pinnacles;
    QList<int> challenges;
    QList<int> periodEnds; // the ages the first three periods end at
};

inline Chart chart(const QString& name, QDate date)
{
    Chart chart;
    QList<int> vowels, consonants;
    sortedLetters(name, &vowels, &consonants);
    const int letters = sum(vowels) + sum(consonants);
    chart.destiny = reduce(letters);
    // A name with no vowels or no consonants gets 0 for that figure instead of a reduced zero, and
    // maturity is 0 whenever destiny is.
    chart.heartsDesire = vowels.isEmpty() ? 0 : reduce(sum(vowels));
    chart.personality = consonants.isEmpty() ? 0 : reduce(sum(consonants));
    chart.birthday = birthday(date.day());
    chart.lifePath = lifePath(date);
    chart.maturity = chart.destiny == 0 ? 0 : reduce(chart.lifePath + chart.destiny);

    // Debts are listed in this order; Life Path and Birthday are tested on their totals alone, and
    // the three name figures also on their digit sums.
    const QList<std::tuple<QString, int, bool>> sources{{"Life Path", lifePathTotal(date), false},
        {"Destiny", letters, true}, {"Heart's Desire", sum(vowels), true},
        {"Personality", sum(consonants), true}, {"Birthday", date.day(), false}};
    for (const auto& [source, total, withDigitSum] : sources) {
        if (const int debt = debtOf(total, withDigitSum))
            chart.debts << QStringLiteral("%1 (%2)").arg(debt).arg(source);
    }
    // Each digit from 1 to 9 that no counted letter has is a lesson; a name with no counted
    // letters has none.
    for (int digit = 1; digit <= 9 && letters > 0; ++digit) {
        if (!vowels.contains(digit) && !consonants.contains(digit))
            chart.lessons << QString::number(digit);
    }

    const int m = monthValue(date.month());
    const int d = oneDigit(date.day());
    const int y = oneDigit(date.year());
    // With m 1, d 2 and y 3, the pinnacles are 3, 5, 8 and 4 and the challenges 1, 1, 0 and 2.
    const int p1 = pinnacle(m + d);
    const int p2 = pinnacle(d + y);
    chart.pinnacles = {p1, p2, pinnacle(p1 + p2), pinnacle(m + y)};
    const int c1 = qAbs(m - d);
    const int c2 = qAbs(d - y);
    chart.challenges = {c1, c2, qAbs(c1 - c2), qAbs(m - y)};
    // A Life Path of 5 ends the periods at 31, 40 and 49.
    const int firstEnd = 36 - oneDigit(chart.lifePath);
    chart.periodEnds = {firstEnd, firstEnd + 9, firstEnd + 18};
    return chart;
}

inline QString joined(const QList<int>& numbers, const QString& separator)
{
    QStringList written;
    for (int number : numbers)
        written << QString::number(number);
    return written.join(separator);
}

// The figures written short, "HD 6 P 11 B 1 LP 5 D 8 M 4 KD 14 (Life Path) KL 3,7 P 4,2,6,4
// C 2,0,2,2 A 31,40,49".
inline QString figures(const Chart& chart)
{
    // The last three placeholders are filled by one multi-argument arg call; an empty debt or
    // lesson list is written as none.
    return QStringLiteral("HD %1 P %2 B %3 LP %4 D %5 M %6 KD %7 KL %8 P %9 C %10 A %11")
        .arg(chart.heartsDesire)
        .arg(chart.personality)
        .arg(chart.birthday)
        .arg(chart.lifePath)
        .arg(chart.destiny)
        .arg(chart.maturity)
        .arg(chart.debts.isEmpty() ? QStringLiteral("none") : chart.debts.join(QStringLiteral(", ")))
        .arg(chart.lessons.isEmpty() ? QStringLiteral("none") : chart.lessons.join(u','))
        .arg(joined(chart.pinnacles, QStringLiteral(",")), joined(chart.challenges, QStringLiteral(",")),
            joined(chart.periodEnds, QStringLiteral(",")));
}

inline QString chartFigures(const QString& name, QDate date)
{
    return figures(chart(name, date));
}

} // namespace reference
