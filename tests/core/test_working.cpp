/*
 * Checks the Life Path and Destiny workings, both against table rows and against whole ranges of
 * input. Each data function fills a QTest table whose step columns use the short form that
 * shortForm produces. The matching test function builds the working, compares every field with the
 * row, and last checks that the bare number function gives the same result. The sweep over list
 * dates and the awkward-name rows hold no fixed text. They check each working against itself:
 * faults() must find no broken step, the parts must feed the total, and every character must be
 * accounted for.
 */
#include "TestMain.h"
#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"
#include "numerology/Months.h"
#include "numerology/Working.h"
#include "support/WorkingSteps.h"

using namespace velmora;

// The two numbers and their working, from one table per rule: for worked examples the number and
// every step the rules take to it, and for every date of the lists and a set of awkward names a
// working whose every step is sound arithmetic and whose result is the number.
class TestWorking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lifePath_data();
    void lifePath();
    void lifePathOverEveryListDate();
    void destiny_data();
    void destiny();
    void destinyOfAwkwardNames_data();
    void destinyOfAwkwardNames();
};

// Each part of the date is worked the same way. The digits of its text are added, and if that sum
// has two digits they are added once more. So a day of 28 gives 10 then 1, while a year of 1999
// gives 28 then 10 and stays at 10. A total of 11 or 22 is kept; any other total is reduced by its
// digits until one digit remains. A total that already has one digit still gets a step such as
// 6=6.
void TestWorking::lifePath_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("daySteps");
    QTest::addColumn<int>("monthValue");
    QTest::addColumn<QString>("yearSteps");
    QTest::addColumn<QString>("totalSteps");
    QTest::addColumn<bool>("masterKept");
    QTest::addColumn<int>("result");

    // clang-format off
    QTest::newRow("28 December 1999: day 10 to 1, December 3, year 10 unreduced") << "28" << "December" << "1999" << "2+8=10 1+0=1" << 3 << "1+9+9+9=28 2+8=10" << "1+3+10=14 1+4=5" << false << 5;
    QTest::newRow("1 January 1908: total 11 kept") << "1" << "January" << "1908" << "1=1" << 1 << "1+9+0+8=18 1+8=9" << "1+1+9=11" << true << 11;
    QTest::newRow("9 September 1903: total 22 kept") << "9" << "September" << "1903" << "9=9" << 9 << "1+9+0+3=13 1+3=4" << "9+9+4=22" << true << 22;
    // The year keeps 10 rather than 1, and that 10 is what lets the total reach 22.
    QTest::newRow("3 September 1999: 22 kept with the year at 10") << "3" << "September" << "1999" << "3=3" << 9 << "1+9+9+9=28 2+8=10" << "3+9+10=22" << true << 22;
    QTest::newRow("1 January 1999: total 12 gives 3") << "1" << "January" << "1999" << "1=1" << 1 << "1+9+9+9=28 2+8=10" << "1+1+10=12 1+2=3" << false << 3;
    QTest::newRow("6 December 2000: 11 kept, December counting 3") << "6" << "December" << "2000" << "6=6" << 3 << "2+0+0+0=2" << "6+3+2=11" << true << 11;
    // An 11 inside a part is reduced like any other two-digit sum; only the total may keep it.
    QTest::newRow("29 February 2000: an 11 in the day is not kept") << "29" << "February" << "2000" << "2+9=11 1+1=2" << 2 << "2+0+0+0=2" << "2+2+2=6 6=6" << false << 6;
    QTest::newRow("19 November 2009: November counts 2, the year's 11 is not kept") << "19" << "November" << "2009" << "1+9=10 1+0=1" << 2 << "2+0+0+9=11 1+1=2" << "1+2+2=5 5=5" << false << 5;
    QTest::newRow("9 September 1900: total 19 gives 1") << "9" << "September" << "1900" << "9=9" << 9 << "1+9+0+0=10 1+0=1" << "9+9+1=19 1+9=10 1+0=1" << false << 1;
    // The total 9+9+10=28 needs two reductions, 28 to 10 to 1, and all of them are listed in
    // totalSteps.
    QTest::newRow("9 September 1999: total 28 takes two steps") << "9" << "September" << "1999" << "9=9" << 9 << "1+9+9+9=28 2+8=10" << "9+9+10=28 2+8=10 1+0=1" << false << 1;
    QTest::newRow("1 October 2000: October counts 1, not 10") << "1" << "October" << "2000" << "1=1" << 1 << "2+0+0+0=2" << "1+1+2=4 4=4" << false << 4;
    // October to December count 1 to 3: counted as 10 to 12, these totals would give 20, 21 and
    // 20, and so 2, 3 and 2, instead of the master number.
    QTest::newRow("1 October 1980: 1 + 1 + 9 is the master number 11") << "1" << "October" << "1980" << "1=1" << 1 << "1+9+8+0=18 1+8=9" << "1+1+9=11" << true << 11;
    QTest::newRow("1 November 1970: 1 + 2 + 8 is the master number 11") << "1" << "November" << "1970" << "1=1" << 2 << "1+9+7+0=17 1+7=8" << "1+2+8=11" << true << 11;
    QTest::newRow("1 December 1960: 1 + 3 + 7 is the master number 11") << "1" << "December" << "1960" << "1=1" << 3 << "1+9+6+0=16 1+6=7" << "1+3+7=11" << true << 11;
    // Text without digits gives a part a single step with no terms, shown as =0, and the total
    // still takes its n=n step.
    QTest::newRow("empty texts: no digits, no month") << "" << "" << "" << "=0" << 0 << "=0" << "0+0+0=0 0=0" << false << 0;
    // The month is matched by its exact name, so a name written in another case counts 0.
    QTest::newRow("a month in another case counts 0") << "1" << "december" << "2000" << "1=1" << 0 << "2+0+0+0=2" << "1+0+2=3 3=3" << false << 3;
    QTest::newRow("january in lower case counts 0 too") << "1" << "january" << "2000" << "1=1" << 0 << "2+0+0+0=2" << "1+0+2=3 3=3" << false << 3;
    // Only digit characters are read: the blank and the x of the day and the dashes of the year
    // add nothing.
    QTest::newRow("characters that are no digits add nothing") << " 1x" << "March" << "2-0-0-0" << "1=1" << 3 << "2+0+0+0=2" << "1+3+2=6 6=6" << false << 6;
    // clang-format on
}

// Compares every field of the working with the row, the steps through shortForm. It then checks
// that lifePathNumber agrees with the working's result, so a change to one route without the other
// fails here.
void TestWorking::lifePath()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, daySteps);
    QFETCH(int, monthValue);
    QFETCH(QString, yearSteps);
    QFETCH(QString, totalSteps);
    QFETCH(bool, masterKept);
    QFETCH(int, result);

    const LifePathWorking working = lifePathWorking(day, month, year);
    QCOMPARE(working.day.text, day);
    QCOMPARE(shortForm(working.day.steps), daySteps);
    // working.month holds the month text exactly as given, for example the lower-case december of
    // one row.
    QCOMPARE(working.month, month);
    // monthValue and result are qint16 in the working, and QCOMPARE needs both sides of one type,
    // so the int columns are cast.
    QCOMPARE(working.monthValue, qint16(monthValue));
    QCOMPARE(shortForm(working.year.steps), yearSteps);
    QCOMPARE(shortForm(working.totalSteps), totalSteps);
    QCOMPARE(working.masterKept, masterKept);
    QCOMPARE(working.result, qint16(result));
    QCOMPARE(lifePathNumber(day, month, year), qint16(result));
}

// Sweeps day numbers 1 to 31 of every month name for each year from 1900 to 2050, including days a
// month does not have, since the working reads only texts. All checks for one date are gathered
// into one message. QFAIL then ends the test at the first date with any fault.
void TestWorking::lifePathOverEveryListDate()
{
    for (int year = 1900; year <= 2050; ++year) {
        for (const QString& month : monthNames()) {
            for (int day = 1; day <= 31; ++day) {
                const QString dayText = QString::number(day);
                const QString yearText = QString::number(year);
                const LifePathWorking working = lifePathWorking(dayText, month, yearText);
                const QString date = QStringLiteral("%1 %2 %3").arg(dayText, month, yearText);

                // An empty result from faults() counts as sound steps, as the check at the end
                // shows; joining the three names every broken chain at once.
                QString fault
                    = faults(working.day.steps) + faults(working.year.steps) + faults(working.totalSteps);
                // Each part starts from the digits of its text and ends at what it counts; the total
                // adds the three parts.
                if (working.day.steps.first().terms != digitsOf(day)
                    || working.year.steps.first().terms != digitsOf(year))
                    fault += QStringLiteral(" a part does not start from its digits");
                // A part's value is what it gives to the total and must be its last step, for
                // example 10 for a year of 1999, not 1.
                if (working.day.value != working.day.steps.last().value
                    || working.year.value != working.year.steps.last().value)
                    fault += QStringLiteral(" a part does not count its last step");
                // The total's first step must add the day, month and year values in that order,
                // and nothing else.
                if (working.totalSteps.first().terms
                    != QList<qint16>{working.day.value, working.monthValue, working.year.value})
                    fault += QStringLiteral(" the total does not add the parts");
                // Both the month's place in the year and what it counts are checked against their
                // own functions for the same name.
                if (working.monthOfYear != monthOfYear(month) || working.monthValue != monthNumber(month))
                    fault += QStringLiteral(" the month is not the month's");
                // A master number is kept in one step, while every other total takes at least two,
                // the last perhaps n=n, so masterKept must match a one-step total.
                if (working.result != working.totalSteps.last().value
                    || working.masterKept != (working.totalSteps.size() == 1))
                    fault += QStringLiteral(" the result is not the last step");
                if (working.result != lifePathNumber(dayText, month, yearText))
                    fault += QStringLiteral(" the result is not the Life Path number");
                if (!fault.isEmpty())
                    QFAIL(qPrintable(date + u':' + u' ' + fault));
            }
        }
    }
}

void TestWorking::destiny_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letters"); // "J1 O6", each letter as it counts, then its value
    QTest::addColumn<QString>("notCounted");
    // The number of letters left out because adding them would take the total past 32,767.
    QTest::addColumn<int>("overLimit");
    // The reduction chain in short form; a long term list shows as its letter count, as in <26
    // letters>=126.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("masterKept");
    QTest::addColumn<int>("result");

    const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
    // clang-format off
    QTest::newRow("John Smith: the blank is not counted") << "John Smith" << "J1 O6 H8 N5 S1 M4 I9 T2 H8" << " " << 0 << "1+6+8+5+1+4+9+2+8=44 4+4=8" << false << 8;
    QTest::newRow("upper and lower case count alike") << "JOHN smith" << "J1 O6 H8 N5 S1 M4 I9 T2 H8" << " " << 0 << "1+6+8+5+1+4+9+2+8=44 4+4=8" << false << 8;
    QTest::newRow("Ann: total 11 kept") << "Ann" << "A1 N5 N5" << "" << 0 << "1+5+5=11" << true << 11;
    QTest::newRow("David: total 22 kept") << "David" << "D4 A1 V4 I9 D4" << "" << 0 << "4+1+4+9+4=22" << true << 22;
    QTest::newRow("Andrew: digit sum 11 kept") << "Andrew" << "A1 N5 D4 R9 E5 W5" << "" << 0 << "1+5+4+9+5+5=29 2+9=11" << true << 11;
    QTest::newRow("Elena: digit sum 10, then 1") << "Elena" << "E5 L3 E5 N5 A1" << "" << 0 << "5+3+5+5+1=19 1+9=10 1+0=1" << false << 1;
    QTest::newRow("Bob: total 10 gives 1") << "Bob" << "B2 O6 B2" << "" << 0 << "2+6+2=10 1+0=1" << false << 1;
    // Only letters count: the hyphen goes to notCounted, and the lower-case letters show as their
    // capitals.
    QTest::newRow("jean-luc: lower case letters count as capitals") << "jean-luc" << "J1 E5 A1 N5 L3 U3 C3" << "-" << 0 << "1+5+1+5+3+3+3=21 2+1=3" << false << 3;
    QTest::newRow("Renée: é is outside A to Z") << utf8("Ren\xc3\xa9" "e") << "R9 E5 N5 E5" << utf8("\xc3\xa9") << 0 << "9+5+5+5=24 2+4=6" << false << 6;
    QTest::newRow("Élena: an accented capital has no value") << utf8("\xc3\x89lena") << "L3 E5 N5 A1" << utf8("\xc3\x89") << 0 << "3+5+5+1=14 1+4=5" << false << 5;
    QTest::newRow("an emoji has no value") << utf8("Ann \xf0\x9f\x8c\x99") << "A1 N5 N5" << utf8(" \xf0\x9f\x8c\x99") << 0 << "1+5+5=11" << true << 11;
    QTest::newRow("digits add nothing") << "Ann 1234" << "A1 N5 N5" << " 1234" << 0 << "1+5+5=11" << true << 11;
    // The apostrophe and the hyphen each stand twice in the name yet are listed once. The n and d
    // of 2nd are letters and are counted.
    QTest::newRow("each character not counted is listed once, in order") << "O'Neil-Ray 2nd-O'Day" << "O6 N5 E5 I9 L3 R9 A1 Y7 N5 D4 O6 D4 A1 Y7" << "'- 2" << 0 << "6+5+5+9+3+9+1+7+5+4+6+4+1+7=72 7+2=9" << false << 9;
    QTest::newRow("all 26 letters: total 126, digit sum 9") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << "A1 B2 C3 D4 E5 F6 G7 H8 I9 J1 K2 L3 M4 N5 O6 P7 Q8 R9 S1 T2 U3 V4 W5 X6 Y7 Z8" << "" << 0 << "<26 letters>=126 1+2+6=9" << false << 9;
    // 333 I's give 2,997 and the B brings 2,999. Its digits add to 29, then to 11, and that
    // third-step 11 is reduced to 2, unlike Andrew's 29 to 11.
    QTest::newRow("an 11 made by a first-plus-last step is not kept") << QString(QString(333, u'I') + u'B') << "" << "" << 0 << "<334 letters>=2999 2+9+9+9=29 2+9=11 1+1=2" << false << 2;
    // An empty name still yields a total step with no terms and a 0=0 step, so steps has two
    // entries even here.
    QTest::newRow("empty name: nothing counted") << "" << "" << "" << 0 << "=0 0=0" << false << 0;
    QTest::newRow("blanks only give 0") << "   " << "" << " " << 0 << "=0 0=0" << false << 0;
    // The name 2024 lists 2, 0 and 4 only; the second 2 is not listed again.
    QTest::newRow("digits only give 0") << "2024" << "" << "204" << 0 << "=0 0=0" << false << 0;
    QTest::newRow("digits and blanks only") << "12 3" << "" << "12 3" << 0 << "=0 0=0" << false << 0;
    // 3,640 I's make 32,760: a further I would pass 32,767 and is left out, the G after it fits.
    QTest::newRow("a letter past 32,767 is left out, a smaller one after it fits") << QString(QString(3640, u'I') + u"IG") << "" << "" << 1 << "<3641 letters>=32767 3+2+7+6+7=25 2+5=7" << false << 7;
    // 4,095 Z's make 32,760; none of the other 905 fits.
    QTest::newRow("every letter after the limit is left out") << QString(5000, u'Z') << "" << "" << 905 << "<4095 letters>=32760 3+2+7+6+0=18 1+8=9" << false << 9;
    // clang-format on
}

// Builds the working once and checks it field by field against the row, then checks that
// destinyNumber gives the same result.
void TestWorking::destiny()
{
    QFETCH(QString, name);
    QFETCH(QString, letters);
    QFETCH(QString, notCounted);
    QFETCH(int, overLimit);
    QFETCH(QString, steps);
    QFETCH(bool, masterKept);
    QFETCH(int, result);

    const DestinyWorking working = destinyWorking(name);
    QCOMPARE(working.name, name);
    // A row with an empty letters column skips the letter list only when 100 or more letters were
    // counted. An empty column with few letters still checks that nothing was counted.
    if (!letters.isEmpty() || working.letters.size() < 100) {
        QStringList shown;
        for (const CountedLetter& letter : working.letters)
            shown << QString::fromUcs4(&letter.letter, 1) + QString::number(letter.value);
        QCOMPARE(shown.join(u' '), letters);
    }
    // notCounted holds code points, so it is turned back into a QString to compare with the row's
    // text.
    QCOMPARE(QString::fromUcs4(working.notCounted.constData(), working.notCounted.size()), notCounted);
    QCOMPARE(working.lettersOverLimit, qsizetype(overLimit));
    QCOMPARE(shortForm(working.steps), steps);
    // The total is the first step's value, the sum before any reduction, for example 44 for John
    // Smith.
    QCOMPARE(working.total, working.steps.first().value);
    QCOMPARE(working.masterKept, masterKept);
    QCOMPARE(working.result, qint16(result));
    QCOMPARE(destinyNumber(name), qint16(result));
}

// Names built from characters whose capital forms, UTF-16 lengths or visibility differ from plain
// A to Z. The list also has other alphabets, control characters, a lone surrogate, and names long
// enough to pass the limit.
void TestWorking::destinyOfAwkwardNames_data()
{
    QTest::addColumn<QString>("name");
    const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
    // clang-format off
    QTest::newRow("accented capitals") << utf8("\xc3\x89LODIE \xc3\x85SA");
    QTest::newRow("a combining accent after its letter") << utf8("Rene\xcc\x81" "e");
    QTest::newRow("dotless i and long s") << utf8("\xc4\xb1\xc5\xbf");
    QTest::newRow("sharp s and the Kelvin sign") << utf8("Stra\xc3\x9f" "e \xe2\x84\xaa");
    QTest::newRow("Greek and Cyrillic") << utf8("\xce\x91\xce\xbd\xce\xbd\xce\xb1 \xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0");
    QTest::newRow("an emoji outside the basic plane") << utf8("Ann \xf0\x9f\x8c\x99 Lee");
    QTest::newRow("a tab, a line break and a no-break blank") << utf8("Ann\tLee\r\nMay\xc2\xa0" "Fay");
    QTest::newRow("punctuation and digits") << "J.R.R. Tolkien (1892-1973)";
    QTest::newRow("blanks only") << "     ";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u"Bo";
    // 4,095 of these Z's count and the other 28,672 are over the limit.
    QTest::newRow("the longest name the form takes, of Z's") << QString(32767, u'Z');
    // 4,100 z's give 4,095 counted and 5 over the limit, yet the a and b after them still fit,
    // since 32,760 + 1 + 2 stays within 32,767.
    QTest::newRow("lower-case z past the limit") << QString(4100, u'z') + u"ab";
    // clang-format on
}

// Checks rules that hold whatever the name. The result agrees with destinyNumber and the steps
// pass faults(). Each code point is counted, over the limit, or without value. Counted letters
// stand in name order, and their values add to the total.
void TestWorking::destinyOfAwkwardNames()
{
    QFETCH(QString, name);
    const DestinyWorking working = destinyWorking(name);
    QCOMPARE(working.result, destinyNumber(name));
    const QString fault = faults(working.steps);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Every character of the name is a counted letter, a letter past the limit, or a character
    // without a value, listed once.
    const QList<uint> characters = name.toUcs4();
    // Counts every occurrence of a valueless character, duplicates included, while notCounted
    // lists each only once.
    qsizetype withoutValue = 0;
    for (const char32_t character : characters) {
        // The original character decides, lower case included; a value of 0 means it can never
        // have been counted.
        if (letterValue(character) == 0) {
            ++withoutValue;
            QCOMPARE(working.notCounted.count(character), qsizetype(1));
        }
    }
    for (char32_t character : working.notCounted)
        QCOMPARE(letterValue(character), qint16(0));
    // The three counts must add to the number of code points, so no character is lost or counted
    // twice. Letters over the limit have a value but stand in neither list.
    QCOMPARE(working.letters.size() + working.lettersOverLimit + withoutValue, characters.size());

    // The letters stand in the order of the name, each with its value, and add up to the total.
    QList<qint16> values;
    // position indexes the toUcs4 list, so a character after an emoji outside the basic plane must
    // still match its own code point.
    qsizetype lastPosition = -1;
    for (const CountedLetter& letter : working.letters) {
        QVERIFY(letter.position > lastPosition);
        lastPosition = letter.position;
        QCOMPARE(char32_t(characters.at(letter.position)), letter.character);
        QCOMPARE(letter.value, letterValue(letter.character));
        // letter.letter is the capital counted, and its value must equal that of the character as
        // written.
        QVERIFY(letter.letter >= U'A' && letter.letter <= U'Z');
        QCOMPARE(letterValue(letter.letter), letter.value);
        values << letter.value;
    }
    QCOMPARE(working.steps.first().terms, values);
    QCOMPARE(working.total, working.steps.first().value);
    // The total must fit in qint16, whose largest value is 32,767.
    QVERIFY(working.total <= 32767);
    QCOMPARE(working.result, working.steps.last().value);
}

VELMORA_CORE_TEST_MAIN(TestWorking)
#include "test_working.moc"
