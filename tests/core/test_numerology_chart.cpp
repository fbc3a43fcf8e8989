/*
 * Checks the numerology chart that numerologyChart builds from a name and a birth date in three
 * ways. figuresOf flattens the chart into one line, which is compared both with hand-worked rows
 * and with reference::chartFigures. workingFaults reports the first step of the chart's workings
 * whose arithmetic or inputs do not hold. everyDateFrom1900To2050 then runs both checks over every
 * day of that span. Each _data slot fills the columns that its test slot reads back through
 * QFETCH, so names and types must match pair by pair.
 */
#include "TestMain.h"
#include "numerology/NumerologyChart.h"
#include "support/ChartReference.h"
#include "support/WorkingSteps.h"

using namespace velmora;

// The numerology chart of a name and a birth date: worked readings that take every rule each way
// it can go, each held against the hand-worked figures and the rules redone in this test; the Y
// by its neighbours; and over every date from 1900 to 2050, the rules of the date against the
// test's own and every working sound arithmetic.
class TestNumerologyChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a name, a birth date and the whole chart in figuresOf's one-line form.
    void charts_data();
    void charts();
    void vowelsAndConsonants_data();
    void vowelsAndConsonants();
    void workings_data();
    void workings();
    void everyDateFrom1900To2050();
    void withoutABirthDate();

private:
    // Writes the chart as HD, P, B, LP, D, M, then Karmic Debts, Karmic Lessons, Pinnacles,
    // Challenges and the ages where periods end, in the order the charts_data rows spell them.
    static QString figuresOf(const NumerologyChart& chart);
    // What is unsound in the chart's workings, or nothing.
    static QString workingFaults(const NumerologyChart& chart);
};

// Lists that come out empty are written as "none" for debts and lessons. For Pinnacles, Challenges
// and ages they are written as nothing, which gives the "P  C  A " tail seen when there is no
// birth date.
QString TestNumerologyChart::figuresOf(const NumerologyChart& chart)
{
    // Indexed by the numeric value of each debt's source, so this list's order is taken as the
    // order of the source values. The karmicDebt workings rows list the sources in the same order.
    static const QStringList sources{"Life Path", "Destiny", "Heart's Desire", "Personality", "Birthday"};
    QStringList debts;
    // Each debt becomes "number (source)", for example "14 (Life Path)", and several are joined
    // with a comma and a blank.
    for (const KarmicDebtCheck& debt : chart.karmicDebt.debts)
        debts << QStringLiteral("%1 (%2)").arg(debt.debt).arg(sources.at(int(debt.source)));
    QStringList lessons, pinnacles, challenges, ends;
    for (qint16 lesson : chart.karmicLessons.lessons)
        lessons << QString::number(lesson);
    // Each period gives one Pinnacle and one Challenge, and the two lists stay in period order.
    for (const LifePeriod& period : chart.pinnacles.periods) {
        pinnacles << QString::number(period.pinnacle);
        challenges << QString::number(period.challenge.value);
        // A period whose toAge is 0 adds no age. In every row four Pinnacles come with three ages,
        // so only the last period ends at 0.
        if (period.toAge != 0)
            ends << QString::number(period.toAge);
    }
    // The chained arg calls fill %1 to %8 one by one. The last call fills the three lowest
    // placeholders left, %9, %10 and %11, with the joined Pinnacles, Challenges and ages.
    return QStringLiteral("HD %1 P %2 B %3 LP %4 D %5 M %6 KD %7 KL %8 P %9 C %10 A %11")
        .arg(chart.heartsDesire.result)
        .arg(chart.personality.result)
        .arg(chart.birthday.result)
        .arg(chart.lifePath.result)
        .arg(chart.destiny.result)
        .arg(chart.maturity.result)
        .arg(debts.isEmpty() ? QStringLiteral("none") : debts.join(QStringLiteral(", ")))
        .arg(lessons.isEmpty() ? QStringLiteral("none") : lessons.join(u','))
        .arg(pinnacles.join(u','), challenges.join(u','), ends.join(u','));
}

// Checks the letters, then the Heart's Desire and Personality sums, the Maturity, the Birthday,
// the Karmic Debt digit sums, the Pinnacles and Challenges, and the reduced date parts, in that
// order. It returns the first fault's text and stops there.
QString TestNumerologyChart::workingFaults(const NumerologyChart& chart)
{
    // The letters are the Destiny's, in its order, and the two sums add their values.
    if (chart.letters.letters.size() != chart.destiny.letters.size())
        return QStringLiteral("not the Destiny's letters");
    // Filled in the order of the sorted letters, so each list can be compared term by term with
    // the first step of its sum.
    QList<qint16> vowels, consonants;
    for (qsizetype i = 0; i < chart.letters.letters.size(); ++i) {
        const SortedLetter& letter = chart.letters.letters.at(i);
        // The sorted letters must be the Destiny's letters at the same indexes, so sorting only
        // marks each letter as a vowel or not and never reorders or drops one.
        if (letter.counted != chart.destiny.letters.at(i))
            return QStringLiteral("letter %1 is not the Destiny's").arg(i);
        (letter.vowel ? vowels : consonants) << letter.counted.value;
    }
    // With no letters the sum must have no steps and a result of 0. Otherwise its first step must
    // add exactly these letter values in order, its total must be that step's value, and its
    // result the last step's value; only then is the chain itself checked.
    const auto sumFault = [](const LetterSumWorking& sum, const QList<qint16>& values) -> QString {
        if (values.isEmpty())
            return sum.steps.isEmpty() && sum.result == 0 ? QString()
                                                          : QStringLiteral("a number without letters");
        if (sum.steps.isEmpty() || sum.steps.first().terms != values)
            return QStringLiteral("a sum does not add its letters");
        if (sum.total != sum.steps.first().value || sum.result != sum.steps.last().value)
            return QStringLiteral("a sum's total or result is not its steps'");
        return faults(sum.steps);
    };
    // The Personality is checked only when the Heart's Desire passed, so the first fault is the
    // one returned.
    QString fault = sumFault(chart.heartsDesire, vowels);
    if (fault.isEmpty())
        fault = sumFault(chart.personality, consonants);
    if (!fault.isEmpty())
        return fault;

    const MaturityWorking& maturity = chart.maturity;
    // Checked only when the Maturity has steps; a chart without letters or without a birth date
    // has none. The first step must add the Life Path and then the Destiny, as in 5+8=13 for John
    // Smith.
    if (!maturity.steps.isEmpty()
        && (maturity.steps.first().terms != QList<qint16>{chart.lifePath.result, chart.destiny.result}
            || maturity.result != maturity.steps.last().value))
        return QStringLiteral("the Maturity does not add the Life Path and the Destiny");
    if (const QString chain = faults(maturity.steps); !chain.isEmpty())
        return QStringLiteral("Maturity: ") + chain;

    const BirthdayWorking& birthday = chart.birthday;
    // A Birthday kept as it is, such as the 22nd, has no steps and skips this check. Otherwise the
    // first step must add the day's digits, as in 2+8=10 for the 28th.
    if (!birthday.steps.isEmpty()
        && (birthday.steps.first().terms != digitsOf(birthday.day)
            || birthday.result != birthday.steps.last().value))
        return QStringLiteral("the Birthday does not start from the day's digits");
    if (const QString chain = faults(birthday.steps); !chain.isEmpty())
        return QStringLiteral("Birthday: ") + chain;

    // Only the first step is held against the digits of the check's total, for example 4+4=8 for a
    // Destiny total of 44. A check without steps, such as the Life Path 14, is passed over.
    for (const KarmicDebtCheck& check : chart.karmicDebt.checks) {
        if (!check.steps.isEmpty() && check.steps.first().terms != digitsOf(check.total))
            return QStringLiteral("a Karmic Debt's digit sum is not of its total");
    }

    const PinnaclesWorking& p = chart.pinnacles;
    // A chart without a birth date has no periods, and nothing after this point applies. From here
    // on the code reads four periods by index.
    if (p.periods.isEmpty())
        return {};
    // The month, the reduced day and the reduced year are the inputs of every Pinnacle and
    // Challenge. For John Smith, 28 December 1999, they are 3, 1 and 1.
    const qint16 m = p.month, d = p.day.value, y = p.year.value;
    // Pinnacle 1 adds month and day, 2 adds day and year, 3 adds the first two Pinnacles, and 4
    // adds month and year. For John Smith: 3+1=4, 1+1=2, 4+2=6 and 3+1=4.
    const QList<QList<qint16>> additions{
        {m, d}, {d, y}, {p.periods.at(0).pinnacle, p.periods.at(1).pinnacle}, {m, y}};
    // The Challenges take the same pairs, the third from the first two Challenges. The pair order
    // is checked as written, while the value is the absolute difference, so 1-8 gives 7.
    const QList<std::pair<qint16, qint16>> differences{
        {m, d}, {d, y}, {p.periods.at(0).challenge.value, p.periods.at(1).challenge.value}, {m, y}};
    for (qsizetype i = 0; i < 4; ++i) {
        const LifePeriod& period = p.periods.at(i);
        // Each Pinnacle is taken to have at least one step, since first() is read without a check.
        if (period.pinnacleSteps.first().terms != additions.at(i)
            || period.pinnacle != period.pinnacleSteps.last().value)
            return QStringLiteral("Pinnacle %1 does not add the rule's numbers").arg(i + 1);
        if (const QString chain = faults(period.pinnacleSteps); !chain.isEmpty())
            return QStringLiteral("Pinnacle %1: ").arg(i + 1) + chain;
        const ChallengeStep& c = period.challenge;
        if (std::pair{c.first, c.second} != differences.at(i) || c.value != qAbs(c.first - c.second))
            return QStringLiteral("Challenge %1 is not the rule's difference").arg(i + 1);
        // The periods must join without gaps, each starting at the age where the one before ends.
        if (i > 0 && period.fromAge != p.periods.at(i - 1).toAge)
            return QStringLiteral("period %1 does not start where the one before ends").arg(i + 1);
    }
    // The day, the year and the Life Path must each be reduced from their own digits. For 1999
    // that is 1+9+9+9=28. A part that needs no reduction, such as the day 3, has no steps and
    // skips the first check.
    for (const ReducedPart* part : {&p.day, &p.year, &p.lifePath}) {
        if (!part->steps.isEmpty() && part->steps.first().terms != digitsOf(part->number))
            return QStringLiteral("%1 is not reduced from its digits").arg(part->number);
        if (const QString chain = faults(part->steps); !chain.isEmpty())
            return chain;
    }
    return {};
}

// The figures column uses figuresOf's format and order. The rows with 1 January 2000 keep the date
// fixed so that only the name's rules vary.
void TestNumerologyChart::charts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QString>("figures");

    // clang-format off
    QTest::newRow("the worked example, John Smith, 28 December 1999") << "John Smith" << QDate(1999, 12, 28) << "HD 6 P 11 B 1 LP 5 D 8 M 4 KD 14 (Life Path) KL 3,7 P 4,2,6,4 C 2,0,2,2 A 31,40,49";
    QTest::newRow("Y a vowel between consonants: Lynn; Personality 13 a debt") << "Lynn" << QDate(2000, 1, 1) << "HD 7 P 4 B 1 LP 4 D 2 M 6 KD 13 (Personality) KL 1,2,4,6,8,9 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Y a vowel at the end: Mary") << "Mary" << QDate(2000, 1, 1) << "HD 8 P 4 B 1 LP 4 D 3 M 7 KD 13 (Personality) KL 2,3,5,6,8 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Y a vowel at the start: Yvonne") << "Yvonne" << QDate(2000, 1, 1) << "HD 9 P 5 B 1 LP 4 D 5 M 9 KD 14 (Personality) KL 1,2,3,8,9 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Y a consonant after A: Murray, Personality 11 by its digit sum") << "Murray" << QDate(2000, 1, 1) << "HD 4 P 11 B 1 LP 4 D 6 M 1 KD none KL 2,5,6,8 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Y a consonant before O: Yolanda") << "Yolanda" << QDate(2000, 1, 1) << "HD 8 P 1 B 1 LP 4 D 9 M 4 KD 19 (Personality) KL 2,8,9 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Y a consonant at the end after A: Kay") << "Kay" << QDate(2000, 1, 1) << "HD 1 P 9 B 1 LP 4 D 1 M 5 KD none KL 3,4,5,6,8,9 P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("Heart's Desire 11 as the total; Pinnacle 11 first") << "Ann Lee" << QDate(1990, 6, 14) << "HD 11 P 4 B 5 LP 3 D 6 M 9 KD 13 (Personality), 14 (Birthday) KL 2,4,6,7,8,9 P 11,6,8,7 C 1,4,3,5 A 33,42,51";
    QTest::newRow("Heart's Desire 11 by its digit sum; Birthday 11 on the 11th") << "Oliver Smith" << QDate(1985, 3, 11) << "HD 11 P 4 B 11 LP 1 D 6 M 7 KD none KL 7 P 5,7,3,8 C 1,3,2,2 A 35,44,53";
    QTest::newRow("Heart's Desire 22; Birthday 22 on the 22nd") << "Maria Jones" << QDate(1975, 9, 22) << "HD 22 P 2 B 22 LP 8 D 6 M 5 KD none KL 2,3,7,8 P 4,8,3,4 C 5,0,5,5 A 28,37,46";
    QTest::newRow("Personality 22; 29 February: Birthday 11") << "Mary Davis" << QDate(2000, 2, 29) << "HD 9 P 22 B 11 LP 6 D 4 M 1 KD none KL 2,3,5,6,8 P 4,4,8,4 C 0,0,0,0 A 30,39,48";
    QTest::newRow("Life Path 11 spans from 34") << "Ann Garcia" << QDate(1908, 1, 1) << "HD 3 P 11 B 1 LP 11 D 5 M 7 KD none KL 2,4,6,8 P 2,1,3,1 C 0,8,8,8 A 34,43,52";
    QTest::newRow("Maturity 11 as the sum 3 + 8") << "John Smith" << QDate(1999, 1, 1) << "HD 6 P 11 B 1 LP 3 D 8 M 11 KD none KL 3,7 P 2,2,4,2 C 0,0,0,0 A 33,42,51";
    QTest::newRow("Maturity 22 from Life Path 11 and Destiny 11") << "Andrew" << QDate(1908, 1, 1) << "HD 6 P 5 B 1 LP 11 D 11 M 22 KD none KL 2,3,6,7,8 P 2,1,3,1 C 0,8,8,8 A 34,43,52";
    QTest::newRow("Maturity 8 from Life Path 22 and Destiny 22") << "David" << QDate(1999, 9, 3) << "HD 1 P 3 B 3 LP 22 D 22 M 8 KD none KL 2,3,5,6,7,8 P 3,4,7,1 C 6,2,4,8 A 32,41,50";
    QTest::newRow("Pinnacles 11, 11, 22; no Karmic Lessons") << "Olivia Thompson" << QDate(1998, 9, 2) << "HD 1 P 7 B 2 LP 2 D 8 M 1 KD none KL none P 11,11,22,9 C 7,7,0,0 A 34,43,52";
    QTest::newRow("debts 13 (Destiny) and 19 (Birthday); Pinnacle 11 third") << "Joan" << QDate(1970, 10, 19) << "HD 7 P 6 B 1 LP 1 D 4 M 5 KD 13 (Destiny), 19 (Birthday) KL 2,3,4,7,8,9 P 2,9,11,9 C 0,7,7,7 A 35,44,53";
    QTest::newRow("debt 14 by the Destiny's digit sum; 16 the day") << "Maria Williams" << QDate(1962, 7, 16) << "HD 3 P 11 B 7 LP 5 D 5 M 1 KD 14 (Destiny), 16 (Birthday) KL 2,6,7,8 P 5,7,3,7 C 0,2,2,2 A 31,40,49";
    QTest::newRow("debt 13 the vowel total, 13 the day: both listed") << "Ann Johnson" << QDate(1981, 4, 13) << "HD 4 P 3 B 4 LP 9 D 7 M 7 KD 13 (Heart's Desire), 13 (Birthday) KL 2,3,4,7,9 P 8,5,4,5 C 0,3,3,3 A 27,36,45";
    QTest::newRow("debt 13 by the vowels' digit sum") << "Serenity Rodriguez" << QDate(1996, 5, 5) << "HD 4 P 9 B 5 LP 8 D 4 M 3 KD 13 (Heart's Desire) KL none P 1,3,4,3 C 0,2,2,2 A 28,37,46";
    QTest::newRow("debt 13 the Life Path total, 13 by the consonants' digit sum") << "Paul Hernandez" << QDate(1955, 8, 30) << "HD 6 P 4 B 3 LP 4 D 1 M 5 KD 13 (Life Path), 13 (Personality) KL 2,6 P 11,5,7,1 C 5,1,4,6 A 32,41,50";
    // With no vowel the Heart's Desire is 0 and the Karmic Lessons include more numbers.
    QTest::newRow("no vowel: no Heart's Desire") << "Ng" << QDate(1903, 9, 9) << "HD 0 P 3 B 9 LP 22 D 3 M 7 KD none KL 1,2,3,4,6,8,9 P 9,4,4,4 C 0,5,5,5 A 32,41,50";
    QTest::newRow("no consonant: no Personality") << "Ai" << QDate(1999, 9, 3) << "HD 1 P 0 B 3 LP 22 D 1 M 5 KD none KL 2,3,4,5,6,7,8 P 3,4,7,1 C 6,2,4,8 A 32,41,50";
    // No letters at all leave the Destiny, the Heart's Desire, the Personality and the Maturity at
    // 0 and the lessons empty, while the date's numbers still stand.
    QTest::newRow("no letters: no name numbers, no Maturity, no lessons") << "123 - 4" << QDate(2000, 1, 1) << "HD 0 P 0 B 1 LP 4 D 0 M 0 KD none KL none P 2,3,5,3 C 0,1,1,1 A 32,41,50";
    QTest::newRow("the limit: an I past 32,767 is no vowel and no letter") << QString(QString(4095, u'Z') + u'I') << QDate(1999, 12, 28) << "HD 0 P 9 B 1 LP 5 D 9 M 5 KD 14 (Life Path) KL 1,2,3,4,5,6,7,9 P 4,2,6,4 C 2,0,2,2 A 31,40,49";
    // The same Z's followed by an A: the A still fits under the cap, so it counts as a vowel and
    // changes the Destiny and the Maturity.
    QTest::newRow("the limit: an A within it counts; 32,761 a debt by its digit sum") << QString(QString(4095, u'Z') + u'A') << QDate(1999, 12, 28) << "HD 1 P 9 B 1 LP 5 D 1 M 6 KD 14 (Life Path), 19 (Destiny) KL 2,3,4,5,6,7,9 P 4,2,6,4 C 2,0,2,2 A 31,40,49";
    // clang-format on
}

// Three checks for each row: the chart's figures, the test's reference rules, and the soundness of
// the chart's workings.
void TestNumerologyChart::charts()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QString, figures);

    const NumerologyChart chart = numerologyChart(name, birthDate);
    QCOMPARE(figuresOf(chart), figures);
    // The test's own rules agree with the hand-worked figures too, so the sweep below can lean on them.
    QCOMPARE(reference::chartFigures(name, birthDate), figures);
    // An empty string means no fault was found.
    QCOMPARE(workingFaults(chart), QString());
    // Every row has a valid date, so each chart must report that it has a birth date.
    QVERIFY(chart.hasBirthDate());
}

// The sorted column gives the vowels, a bar, then the consonants, each in upper case and in name
// order. Characters that count as no letter appear on neither side.
void TestNumerologyChart::vowelsAndConsonants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sorted");

    QTest::newRow("Lynn: L and N beside the Y") << "Lynn"
                                                << "Y|LNN";
    QTest::newRow("Mary: R before the Y, the end after it") << "Mary"
                                                            << "AY|MR";
    QTest::newRow("Yvonne: the start before the Y, V after it") << "Yvonne"
                                                                << "YOE|VNN";
    QTest::newRow("Murray: A before the Y") << "Murray"
                                            << "UA|MRRY";
    QTest::newRow("Yolanda: O after the Y") << "Yolanda"
                                            << "OAA|YLND";
    QTest::newRow("Kay: A before the Y") << "Kay"
                                         << "A|KY";
    QTest::newRow("Maya: vowels on both sides") << "Maya"
                                                << "AA|MY";
    // Case does not change the sorting: lower case letters are written upper case.
    QTest::newRow("lower and upper case count the same") << "mAyA lYNN"
                                                         << "AAY|MYLNN";
    // A Y right after a blank is a vowel here, although the name continues with a consonant beyond
    // the blank.
    QTest::newRow("a blank is no vowel, whatever stands beyond it") << "Ana Ybarra"
                                                                    << "AAYAA|NBRR";
    QTest::newRow("a Y beside a Y") << "Yy"
                                    << "YY|";
    // The accented letter appears on neither side and has no effect on the Y beside it.
    QTest::newRow("an accented E is no vowel of the rule") << QString::fromUtf8("L\xc3\xa9yla") << "YA|LL";
    QTest::newRow("a dotless i counts as I, a vowel") << QString::fromUtf8("Ayd\xc4\xb1n") << "AI|YDN";
    QTest::newRow("an apostrophe before the Y, O after it") << "D'Yolo"
                                                            << "OO|DYL";
}

// Only the letters matter here, so the date is fixed.
void TestNumerologyChart::vowelsAndConsonants()
{
    QFETCH(QString, name);
    QFETCH(QString, sorted);
    // The sorted lists are rebuilt from the chart's letters in order.
    const NumerologyChart chart = numerologyChart(name, QDate(2000, 1, 1));
    QString vowels, consonants;
    for (const SortedLetter& letter : chart.letters.letters)
        (letter.vowel ? vowels : consonants) += QChar(char16_t(letter.counted.letter));
    QCOMPARE(vowels + u'|' + consonants, sorted);
    // The test's own rules must sort the name the same way.
    QCOMPARE(reference::sortedLetters(name), sorted);
}

// Part selects which working is written. Steps is that working in shortForm's text, with the parts
// of one working joined by "; ".
void TestNumerologyChart::workings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("steps");

    const QDate december28(1999, 12, 28);
    // clang-format off
    QTest::newRow("John Smith: the vowels O and I") << "John Smith" << december28 << "heartsDesire" << "6+9=15 1+5=6";
    QTest::newRow("John Smith: the consonants, 11 by the digit sum") << "John Smith" << december28 << "personality" << "1+8+5+1+4+2+8=29 2+9=11";
    QTest::newRow("Ann Lee: 11 as the vowel total, no reduction") << "Ann Lee" << december28 << "heartsDesire" << "1+5+5=11";
    // The 333 I's and two A's add to 2999. The first step is shortened to its letter count, 335,
    // and the 11 it reaches is reduced further to 2.
    QTest::newRow("an 11 the first step makes is reduced") << QString(QString(333, u'I') + "AA") << december28 << "heartsDesire" << "<335 letters>=2999 2+9+9+9=29 2+9=11 1+1=2";
    QTest::newRow("no vowels: no steps") << "Ng" << december28 << "heartsDesire" << "";
    // An empty name, since only the day matters for the Birthday.
    QTest::newRow("the 28th: 10, then 1") << "" << december28 << "birthday" << "2+8=10 1+0=1";
    QTest::newRow("the 29th: 11 kept") << "" << QDate(2000, 2, 29) << "birthday" << "2+9=11";
    QTest::newRow("the 19th: 10, then 1") << "" << QDate(2000, 2, 19) << "birthday" << "1+9=10 1+0=1";
    QTest::newRow("the 31st: 4") << "" << QDate(2000, 1, 31) << "birthday" << "3+1=4";
    QTest::newRow("the 22nd: kept as it is") << "" << QDate(2000, 1, 22) << "birthday" << "";
    // A one-digit day still gets a single step that writes the digit equal to itself.
    QTest::newRow("the 7th: its own digit") << "" << QDate(2000, 1, 7) << "birthday" << "7=7";
    QTest::newRow("Maturity 5 + 8") << "John Smith" << december28 << "maturity" << "5+8=13 1+3=4";
    QTest::newRow("Maturity 11 + 11 kept") << "Andrew" << QDate(1908, 1, 1) << "maturity" << "11+11=22";
    QTest::newRow("Maturity 22 + 7: 29, then 11 kept") << "Tom Lee" << QDate(1999, 9, 3) << "maturity" << "22+7=29 2+9=11";
    QTest::newRow("no Maturity without letters") << "-" << december28 << "maturity" << "";
    // Each line gives the source, its total, the total's reduction steps if any, and the debt if
    // one is found.
    QTest::newRow("the five sources of John Smith") << "John Smith" << december28 << "karmicDebt" << "Life Path 14 debt 14; Destiny 44 4+4=8; Heart's Desire 15 1+5=6; Personality 29 2+9=11; Birthday 28";
    // The Life Path total and the day are written bare, with no reduction steps.
    QTest::newRow("the Life Path and the day are not reduced") << "Ai" << QDate(1999, 12, 29) << "karmicDebt" << "Life Path 15; Destiny 10 1+0=1; Heart's Desire 10 1+0=1; Personality 0; Birthday 29";
    QTest::newRow("a debt by the digit sum") << "Maria Williams" << QDate(1962, 7, 16) << "karmicDebt" << "Life Path 23; Destiny 59 5+9=14 debt 14; Heart's Desire 30 3+0=3; Personality 29 2+9=11; Birthday 16 debt 16";
    // The month is written already reduced, 3 for December, and L is the Life Path used by the
    // periods.
    QTest::newRow("John Smith's parts: m December, d 28, y 1999") << "John Smith" << december28 << "parts" << "m 3; d 2+8=10 1+0=1; y 1+9+9+9=28 2+8=10 1+0=1; L 5";
    QTest::newRow("John Smith's Pinnacles") << "John Smith" << december28 << "pinnacles" << "3+1=4; 1+1=2; 4+2=6; 3+1=4";
    // Only the date matters for Pinnacles, so the name is empty.
    QTest::newRow("Pinnacles of 11 and 22 kept, 18 reduced") << "" << QDate(1998, 9, 2) << "pinnacles" << "9+2=11; 2+9=11; 11+11=22; 9+9=18 1+8=9";
    QTest::newRow("a third Pinnacle of 11 and 9: 20, then 2") << "" << QDate(1996, 9, 2) << "pinnacles" << "9+2=11; 2+7=9; 11+9=20 2+0=2; 9+7=16 1+6=7";
    QTest::newRow("John Smith's Challenges") << "John Smith" << december28 << "challenges" << "3-1=2; 1-1=0; 2-0=2; 3-1=2";
    QTest::newRow("Challenges the smaller from the larger") << "" << QDate(1970, 10, 19) << "challenges" << "1-1=0; 1-8=7; 0-7=7; 1-8=7";
    // A Life Path of 22 is reduced to 4 for use in the periods.
    QTest::newRow("Life Path 22 counts 4") << "" << QDate(1999, 9, 3) << "parts" << "m 9; d 3; y 1+9+9+9=28 2+8=10 1+0=1; L 2+2=4";
    // clang-format on
}

// Writes the selected working in the same text as the steps column and compares the two.
void TestNumerologyChart::workings()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QString, part);
    QFETCH(QString, steps);

    const NumerologyChart chart = numerologyChart(name, birthDate);
    static const QStringList sources{"Life Path", "Destiny", "Heart's Desire", "Personality", "Birthday"};
    // Writes a Challenge as first-second=value, in the order the chart holds its two numbers.
    const auto difference = [](const ChallengeStep& c) -> QString {
        return QStringLiteral("%1-%2=%3").arg(c.first).arg(c.second).arg(c.value);
    };
    // A part without steps is written as its bare number, otherwise as its shortened steps after
    // the caption.
    const auto reduced = [](const QString& caption, const ReducedPart& reducedPart) -> QString {
        return caption + u' '
            + (reducedPart.steps.isEmpty() ? QString::number(reducedPart.number)
                                           : shortForm(reducedPart.steps));
    };
    QStringList written;
    if (part == "heartsDesire") {
        written << shortForm(chart.heartsDesire.steps);
    } else if (part == "personality") {
        written << shortForm(chart.personality.steps);
    } else if (part == "birthday") {
        written << shortForm(chart.birthday.steps);
    } else if (part == "maturity") {
        written << shortForm(chart.maturity.steps);
    } else if (part == "karmicDebt") {
        // One line per check in the chart's order, in the karmicDebt row format.
        for (const KarmicDebtCheck& check : chart.karmicDebt.checks) {
            QString line = sources.at(int(check.source)) + u' ' + QString::number(check.total);
            if (!check.steps.isEmpty())
                line += u' ' + shortForm(check.steps);
            if (check.debt != 0)
                line += QStringLiteral(" debt %1").arg(check.debt);
            written << line;
        }
    } else if (part == "parts") {
        const PinnaclesWorking& p = chart.pinnacles;
        written << QStringLiteral("m %1").arg(p.month) << reduced("d", p.day) << reduced("y", p.year)
                << reduced("L", p.lifePath);
    } else {
        // Any part not named above writes the Challenges, unless it is "pinnacles".
        for (const LifePeriod& period : chart.pinnacles.periods)
            written << (part == "pinnacles" ? shortForm(period.pinnacleSteps) : difference(period.challenge));
    }
    // The parts are joined with "; ", and a working without steps gives an empty string.
    QCOMPARE(written.join(QStringLiteral("; ")), steps);
}

// Stops at the first date whose working is unsound or whose figures differ from the reference,
// naming that date and name.
void TestNumerologyChart::everyDateFrom1900To2050()
{
    // Each date with a name that moves with it, so that the Destiny, and with it the Maturity,
    // varies too: each name's figures are the rules', and its working sound.
    const QStringList names{
        "John Smith", "Ann Lee", "Murray", "Ng", "Olivia Thompson", "Andrew", "David", "Ai", "123", "Joan"};
    // Steps one day at a time, so every valid calendar date from 1 January 1900 to 31 December
    // 2050 is tried once.
    for (QDate date(1900, 1, 1); date <= QDate(2050, 12, 31); date = date.addDays(1)) {
        // The Julian day modulo 10 picks the name, so consecutive days cycle through all ten
        // names.
        const QString& name = names.at(date.toJulianDay() % names.size());
        const NumerologyChart chart = numerologyChart(name, date);
        QString fault = workingFaults(chart);
        const QString figures = figuresOf(chart);
        const QString expected = reference::chartFigures(name, date);
        // The figures are compared only when the working is sound, so a date shows one fault at a
        // time.
        if (fault.isEmpty() && figures != expected)
            fault = QStringLiteral("%1, not %2").arg(figures, expected);
        if (!fault.isEmpty())
            QFAIL(qPrintable(date.toString(Qt::ISODate) + u' ' + name + QStringLiteral(": ") + fault));
    }
}

// Covers a null date, 31 February and year 10000.
void TestNumerologyChart::withoutABirthDate()
{
    // A date the rules cannot take leaves the date's numbers out, never half-computed; the name's
    // numbers stand.
    for (const QDate& date : {QDate(), QDate(2000, 2, 31), QDate(10000, 1, 1)}) {
        const NumerologyChart chart = numerologyChart(QStringLiteral("John Smith"), date);
        QVERIFY(!chart.hasBirthDate());
        QCOMPARE(chart.lifePath.result, qint16(0));
        QCOMPARE(chart.birthday.result, qint16(0));
        QCOMPARE(chart.maturity.result, qint16(0));
        QVERIFY(chart.maturity.steps.isEmpty());
        QVERIFY(chart.pinnacles.periods.isEmpty());
        // With no periods the Pinnacle, Challenge and age lists are empty, which leaves "P  C  A "
        // with empty fields.
        QCOMPARE(figuresOf(chart), QStringLiteral("HD 6 P 11 B 0 LP 0 D 8 M 0 KD none KL 3,7 P  C  A "));
        // Only three of the five Karmic Debt checks remain, and the first of them is the
        // Destiny's.
        QCOMPARE(chart.karmicDebt.checks.size(), qsizetype(3));
        QCOMPARE(chart.karmicDebt.checks.first().source, KarmicDebtSource::Destiny);
    }
}

// Because the Q_OBJECT class is declared in this source file, the moc output included after it
// must be compiled with it.
VELMORA_CORE_TEST_MAIN(TestNumerologyChart)
#include "test_numerology_chart.moc"
