/*
 * Checks the details a reading is made from: checkDetails on a name and a day, month and year, and
 * makeReading on the texts a form gives. The check slot runs once for each row that check_data
 * adds, and each row names the one problem it expects. The last slot shows what makeReading does
 * with the name, the birth date and the numbers it derives from them.
 */
#include "TestMain.h"
#include "reading/CurrentReading.h"
#include "reading/DetailsCheck.h"

using namespace velmora;

// Registers DetailsProblem with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// hold it in a data row.
Q_DECLARE_METATYPE(velmora::DetailsProblem)

class TestDetailsCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void readingFromFormTexts();
};

void TestDetailsCheck::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<DetailsProblem>("expected");

    using P = DetailsProblem;
    // clang-format off
    QTest::newRow("an ordinary date") << "Ann" << 5 << 3 << 1980 << P::None;
    // An empty name with the impossible 31 February still reports MissingName, so the name is
    // checked before the date.
    QTest::newRow("empty name comes before a wrong date") << "" << 31 << 2 << 2001 << P::MissingName;
    // checkDetails takes a name of blanks as given; makeReading, tested below, is what trims it to
    // empty.
    QTest::newRow("blanks count as a name") << "   " << 1 << 1 << 1970 << P::None;
    QTest::newRow("29 February 2000 (divisible by 400)") << "Ann" << 29 << 2 << 2000 << P::None;
    QTest::newRow("29 February 2004") << "Ann" << 29 << 2 << 2004 << P::None;
    // 1900 is divisible by 4 and by 100 but not by 400, so it is no leap year.
    QTest::newRow("29 February 1900 never existed") << "Ann" << 29 << 2 << 1900 << P::ImpossibleFebruaryDay;
    QTest::newRow("29 February 2001") << "Ann" << 29 << 2 << 2001 << P::ImpossibleFebruaryDay;
    QTest::newRow("30 February of a leap year") << "Ann" << 30 << 2 << 2000 << P::ImpossibleFebruaryDay;
    QTest::newRow("31 February") << "Ann" << 31 << 2 << 2004 << P::ImpossibleFebruaryDay;
    QTest::newRow("28 February 1900") << "Ann" << 28 << 2 << 1900 << P::None;
    // The four months of 30 days get their own problem on day 31, apart from February's.
    QTest::newRow("31 April") << "Ann" << 31 << 4 << 1990 << P::ThirtyFirstOfShortMonth;
    QTest::newRow("31 June") << "Ann" << 31 << 6 << 1990 << P::ThirtyFirstOfShortMonth;
    QTest::newRow("31 September") << "Ann" << 31 << 9 << 1990 << P::ThirtyFirstOfShortMonth;
    QTest::newRow("31 November") << "Ann" << 31 << 11 << 1990 << P::ThirtyFirstOfShortMonth;
    QTest::newRow("30 April") << "Ann" << 30 << 4 << 1990 << P::None;
    QTest::newRow("31 March") << "Ann" << 31 << 3 << 1990 << P::None;
    QTest::newRow("31 December 2050") << "Ann" << 31 << 12 << 2050 << P::None;
    // clang-format on
}

void TestDetailsCheck::check()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(DetailsProblem, expected);
    QCOMPARE(checkDetails(name, day, month, year), expected);
}

void TestDetailsCheck::readingFromFormTexts()
{
    // The day, month and year come in as the form's texts, with the month given by name.
    const CurrentReading reading = makeReading(
        QStringLiteral("  Ann Lee "), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980"));
    QCOMPARE(reading.name, QStringLiteral("Ann Lee"));
    // The birth date is stored as text in day, month name, year order.
    QCOMPARE(reading.birthDate, QStringLiteral("5 March 1980"));
    QCOMPARE(reading.lifePathNumber, qint16(8)); // 5 + 3 + (18 -> 9) = 17 -> 8
    QCOMPARE(reading.destinyNumber, qint16(6)); // Ann 11 + Lee 13 = 24 -> 6

    // Only blanks are trimmed: a tab typed into the name stays part of it.
    QCOMPARE(trimBlanks(QStringLiteral("\tAnn ")), QStringLiteral("\tAnn"));
    // A name of blanks is stored empty and has no Destiny number.
    const CurrentReading blank = makeReading(
        QStringLiteral("    "), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970"));
    QVERIFY(blank.name.isEmpty());
    QCOMPARE(blank.destinyNumber, qint16(0));
}

VELMORA_CORE_TEST_MAIN(TestDetailsCheck)
#include "test_details_check.moc"
