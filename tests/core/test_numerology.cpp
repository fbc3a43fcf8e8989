#include "TestMain.h"
#include "numerology/DestinyNumber.h"
#include "numerology/DigitHelpers.h"
#include "numerology/LifePathNumber.h"

#include <QSet>

using namespace velmora;

class TestNumerology : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lifePath_data();
    void lifePath();
    void lifePathOverEveryListDate();
    void destiny_data();
    void destiny();
    void reduceNumber_data();
    void reduceNumber();
    void letterTotalStopsAt32767();
    void digitHelpers();
};

void TestNumerology::lifePath_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("expected");

    // The day's digit sum 11 is reduced once to 2 before the total is taken.
    QTest::newRow("29 February 2000: day 11 reduces to 2") << "29"
                                                           << "February"
                                                           << "2000" << 6;
    QTest::newRow("1 January 1908: total 11 is kept") << "1"
                                                      << "January"
                                                      << "1908" << 11;
    QTest::newRow("9 September 1903: total 22 is kept") << "9"
                                                        << "September"
                                                        << "1903" << 22;
    QTest::newRow("3 September 1999: year part 10 enters unreduced") << "3"
                                                                     << "September"
                                                                     << "1999" << 22;
    QTest::newRow("1 January 1999: total 12 gives 3") << "1"
                                                      << "January"
                                                      << "1999" << 3;
    QTest::newRow("19 November 2009: no master number in the parts") << "19"
                                                                     << "November"
                                                                     << "2009" << 5;
    QTest::newRow("28 December 1999: total 14") << "28"
                                                << "December"
                                                << "1999" << 5;
    QTest::newRow("9 September 1900: total 19 gives 1") << "9"
                                                        << "September"
                                                        << "1900" << 1;
    QTest::newRow("total 28 gives 1") << "9"
                                      << "September"
                                      << "1999" << 1;
    QTest::newRow("October counts 1, not 10") << "1"
                                              << "October"
                                              << "2000" << 4;
    // October to December count 1 to 3: counted as 10 to 12, these totals would give 20, 21 and
    // 20, and so 2, 3 and 2, instead of the master number.
    QTest::newRow("1 October 1980: 1 + 1 + 9 is the master number 11") << "1"
                                                                       << "October"
                                                                       << "1980" << 11;
    QTest::newRow("1 November 1970: 1 + 2 + 8 is the master number 11") << "1"
                                                                        << "November"
                                                                        << "1970" << 11;
    QTest::newRow("1 December 1960: 1 + 3 + 7 is the master number 11") << "1"
                                                                        << "December"
                                                                        << "1960" << 11;
    QTest::newRow("empty texts give 0") << ""
                                        << ""
                                        << "" << 0;
    QTest::newRow("month in another case counts 0") << "1"
                                                    << "january"
                                                    << "2000" << 3;
    QTest::newRow("characters that are no digits add nothing") << " 1x"
                                                               << "March"
                                                               << "2-0-0-0" << 6;
}

void TestNumerology::lifePath()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, expected);
    QCOMPARE(lifePathNumber(day, month, year), qint16(expected));
}

void TestNumerology::lifePathOverEveryListDate()
{
    const QStringList months{"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    const QSet<int> allowed{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};
    QSet<int> seen;
    for (int year = 1900; year <= 2050; ++year) {
        for (const QString& month : months) {
            for (int day = 1; day <= 31; ++day) {
                const int number = lifePathNumber(QString::number(day), month, QString::number(year));
                if (!allowed.contains(number))
                    QFAIL(qPrintable(
                        QStringLiteral("%1 %2 %3 gives %4").arg(day).arg(month).arg(year).arg(number)));
                seen.insert(number);
            }
        }
    }
    // Every number the profiles know occurs for some date of the lists.
    QCOMPARE(seen, allowed);
}

void TestNumerology::destiny_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");

    QTest::newRow("Ann: total 11 is kept") << "Ann" << 11;
    QTest::newRow("David: total 22 is kept") << "David" << 22;
    QTest::newRow("Andrew: digit sum 11 is kept") << "Andrew" << 11;
    QTest::newRow("John Smith: the blank adds nothing") << "John Smith" << 8;
    QTest::newRow("Elena: digit sum 10 gives 1") << "Elena" << 1;
    QTest::newRow("Bob: total 10 gives 1") << "Bob" << 1;
    QTest::newRow("jean-luc: lower case and hyphen") << "jean-luc" << 3;
    QTest::newRow("upper and lower case count alike") << "JOHN smith" << 8;
    QTest::newRow("digits add nothing") << "Ann 1234" << 11;
    QTest::newRow("an accented letter has no value")
        << QString::fromUtf8("\xc3\x89lena") << 5; // Élena: 3+5+5+1 = 14
    QTest::newRow("an emoji has no value") << QString::fromUtf8("Ann \xf0\x9f\x8c\x99") << 11;
    QTest::newRow("empty name gives 0") << "" << 0;
    QTest::newRow("blanks only give 0") << "   " << 0;
    QTest::newRow("digits only give 0") << "2024" << 0;
    QTest::newRow("all 26 letters: total 126, digit sum 9") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 9;
}

void TestNumerology::destiny()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(destinyNumber(name), qint16(expected));
}

void TestNumerology::reduceNumber_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("expected");

    for (int total : {29, 38, 47, 56, 65, 74, 83, 92})
        QTest::addRow("total %d gives 11 through its digit sum", total) << total << 11;
    QTest::newRow("total 499 gives 22 through its digit sum") << 499 << 22;
    QTest::newRow("total 19: digit sum 10, then 1") << 19 << 1;
    QTest::newRow("total 28: digit sum 10, then 1") << 28 << 1;
    QTest::newRow("an 11 made by the first step is reduced to 2") << 2999 << 2; // 29, then 11, then 2
    QTest::newRow("total 0 gives 0") << 0 << 0;
    QTest::newRow("largest total") << 32767 << 7; // digit sum 25, then 7
}

void TestNumerology::reduceNumber()
{
    QFETCH(int, total);
    QFETCH(int, expected);
    QCOMPARE(velmora::reduceNumber(qint16(total)), qint16(expected));
}

void TestNumerology::letterTotalStopsAt32767()
{
    // 100,000 letters of value 1 would make 100,000; the total stops at 32,767 (digit sum 25 -> 7).
    QCOMPARE(destinyNumber(QString(100000, u'A')), qint16(7));
    // A letter that would carry the total past the cap adds nothing, but a smaller one still fits:
    // 3,640 I's make 32,760, a further I (9) would pass the cap, a G (7) makes exactly 32,767.
    QCOMPARE(destinyNumber(QString(QString(3640, u'I') + u"IG")), velmora::reduceNumber(32767));
    QCOMPARE(destinyNumber(QString(3641, u'I')), velmora::reduceNumber(32760));
}

void TestNumerology::digitHelpers()
{
    QCOMPARE(digitSum(QStringLiteral("1999")), qint16(28));
    QCOMPARE(digitSum(QStringLiteral("a9b")), qint16(9));
    QCOMPARE(digitSum(qint16(499)), qint16(22));
    QCOMPARE(firstPlusLast(qint16(28)), qint16(10));
    // The digits between the first and the last are ignored.
    QCOMPARE(firstPlusLast(qint16(1234)), qint16(5));
}

VELMORA_CORE_TEST_MAIN(TestNumerology)
#include "test_numerology.moc"
