#include "TestMain.h"
#include "numerology/DestinyNumber.h"
#include "numerology/DigitHelpers.h"
#include "numerology/LifePathNumber.h"

#include <QSet>

using namespace velmora;

// What the two numbers can be and the helpers they are made with. The table of worked dates and
// names, checking each number with its working, is test_working's.
class TestNumerology : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lifePathOverEveryListDate();
    void reduceNumber_data();
    void reduceNumber();
    void letterTotalStopsAt32767();
    void digitHelpers();
};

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

void TestNumerology::reduceNumber_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("expected");

    // clang-format off
    for (int total : {29, 38, 47, 56, 65, 74, 83, 92})
        QTest::addRow("total %d gives 11 through its digit sum", total) << total << 11;
    QTest::newRow("total 499 gives 22 through its digit sum") << 499 << 22;
    QTest::newRow("total 19: digit sum 10, then 1") << 19 << 1;
    QTest::newRow("total 28: digit sum 10, then 1") << 28 << 1;
    QTest::newRow("an 11 made by the first step is reduced to 2") << 2999 << 2; // 29, then 11, then 2
    QTest::newRow("total 0 gives 0") << 0 << 0;
    QTest::newRow("largest total") << 32767 << 7; // digit sum 25, then 7
    // clang-format on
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
