/*
 * Checks the timeline that lays a name's Pinnacles and Challenges over four age periods from a
 * birth date. It tests where a given day falls, and the exact fractional age, including
 * before-birth and 29 February cases. It compares every period against a hand-worked reference for
 * each birth date from 1900 through 2050, and checks the spoken description. All three tests build
 * the timeline through timelineOf; today and description are data-driven, each reading the columns
 * its _data slot declares.
 */
#include "TestMain.h"
#include "numerology/NumerologyChart.h"
#include "report/ChartTimeline.h"
#include "support/ChartReference.h"

using namespace velmora;

// The Pinnacles and Challenges laid along a life: the periods' ages and calendar years against the
// rules redone by hand, where today stands (birthdays, 29 February, before the birth), and the
// words a screen reader reads for the drawing.
class TestChartTimeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void today_data();
    void today();
    void periodsOverEveryDate();
    void description_data();
    void description();

private:
    // Builds the full chart for name and birth date, but chartTimeline receives only its
    // pinnacles, the birth date and today.
    static ChartTimeline timelineOf(const QString& name, QDate birthDate, QDate today)
    {
        return chartTimeline(numerologyChart(name, birthDate).pinnacles, birthDate, today);
    }
};

void TestChartTimeline::today_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("exactAge");

    // John Smith's periods end at 31, 40 and 49.
    const QDate john(1999, 12, 28);
    QTest::newRow("on the day of birth") << john << john << 0 << 0 << 0.0;
    // Any day before the birth is expected to give -1 for age, period and exactAge alike.
    QTest::newRow("the day before it") << john << QDate(1999, 12, 27) << -1 << -1 << -1.0;
    // Worked value: the last birthday, 28 December 2025, is 350 days before 13 December 2026, and
    // that birthday year runs 365 days, hence 26 + 350/365.
    QTest::newRow("two weeks before the 27th birthday")
        << john << QDate(2026, 12, 13) << 26 << 0 << 26 + 350.0 / 365;
    QTest::newRow("the last day of the first period")
        << john << QDate(2030, 12, 27) << 30 << 0 << 30 + 364.0 / 365;
    QTest::newRow("the birthday the second begins on") << john << QDate(2030, 12, 28) << 31 << 1 << 31.0;
    // The year from 28 December 2039 holds 29 February 2040, so it runs 366 days; 1 January 2040
    // is 4 days in.
    QTest::newRow("the third") << john << QDate(2040, 1, 1) << 40 << 2 << 40 + 4.0 / 366;
    QTest::newRow("the fourth runs on") << john << QDate(2080, 12, 28) << 81 << 3 << 81.0;
    // A birthday of 29 February falls on 1 March in a common year, as the Year Cards count it.
    const QDate leap(2000, 2, 29);
    // The year from 29 February 2000 ends on 1 March 2001, 366 days later, so 28 February 2001 is
    // 365 days in and still age 0.
    QTest::newRow("29 February, on 28 February of a common year")
        << leap << QDate(2001, 2, 28) << 0 << 0 << 365.0 / 366;
    QTest::newRow("29 February, on 1 March of a common year") << leap << QDate(2001, 3, 1) << 1 << 0 << 1.0;
    QTest::newRow("29 February, on a leap day") << leap << QDate(2004, 2, 29) << 4 << 0 << 4.0;
}

void TestChartTimeline::today()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, today);
    QFETCH(int, age);
    QFETCH(int, period);
    QFETCH(double, exactAge);
    const ChartTimeline timeline = timelineOf(QStringLiteral("John Smith"), birthDate, today);
    // Every timeline holds four periods, whatever the day.
    QCOMPARE(timeline.periods.size(), 4);
    QCOMPARE(timeline.age, age);
    QCOMPARE(timeline.currentPeriod, period);
    // exactAge is a fraction, so it is matched within a tolerance, and the failure message shows
    // the actual value to six places.
    QVERIFY2(
        qAbs(timeline.exactAge - exactAge) < 1e-9, qPrintable(QString::number(timeline.exactAge, 'f', 6)));
}

void TestChartTimeline::periodsOverEveryDate()
{
    // Each period's ages, years, Pinnacle and Challenge as the rules give them by hand, and the
    // periods following one another from birth on.
    const QString name = QStringLiteral("Mary Lynn");
    // Walks every calendar day from 1900 through 2050 as a birth date; today stays fixed because
    // the period bounds depend only on name and birth date.
    for (QDate date(1900, 1, 1); date.year() <= 2050; date = date.addDays(1)) {
        const reference::Chart expected = reference::chart(name, date);
        const ChartTimeline timeline = timelineOf(name, date, QDate(2026, 12, 13));
        QCOMPARE(timeline.periods.size(), 4);
        // Each period starts at the age where the one before it ends, and the first starts at
        // birth.
        const QList<int> starts{
            0, expected.periodEnds.at(0), expected.periodEnds.at(1), expected.periodEnds.at(2)};
        for (int i = 0; i < 4; ++i) {
            const TimelinePeriod& period = timeline.periods.at(i);
            // The fourth period has no end, so the expected end age is 0, and its end year is 0
            // too.
            const int end = i < 3 ? expected.periodEnds.at(i) : 0;
            // Start and end years are the birth year plus the start and end ages.
            if (period.fromAge != starts.at(i) || period.toAge != end
                || period.fromYear != date.year() + starts.at(i)
                || period.toYear != (end == 0 ? 0 : date.year() + end)
                || period.pinnacle != expected.pinnacles.at(i)
                || period.challenge != expected.challenges.at(i)) {
                // The first mismatching period ends the test, with all of its fields shown.
                QFAIL(qPrintable(QStringLiteral("%1, period %2: ages %3 to %4, years %5 to %6, P %7, C %8")
                                     .arg(date.toString(Qt::ISODate))
                                     .arg(i + 1)
                                     .arg(period.fromAge)
                                     .arg(period.toAge)
                                     .arg(period.fromYear)
                                     .arg(period.toYear)
                                     .arg(period.pinnacle)
                                     .arg(period.challenge)));
            }
        }
    }
}

void TestChartTimeline::description_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("description");
    // John Smith born 28 December 1999: the end ages 31, 40 and 49 plus 1999 give the years 2030,
    // 2039 and 2048.
    const QString periods
        = QStringLiteral("First period, from birth to age 31, 1999 to 2030: Pinnacle 4, Challenge 2. "
                         "Second period, from age 31 to 40, 2030 to 2039: Pinnacle 2, Challenge 0. "
                         "Third period, from age 40 to 49, 2039 to 2048: Pinnacle 6, Challenge 2. "
                         "Fourth period, from age 49, 2048 on: Pinnacle 4, Challenge 2. ");
    QTest::newRow("John Smith in his first period") << QDate(1999, 12, 28) << QDate(2026, 12, 13)
                                                    << periods + "Today, at age 26, is in the first period.";
    // On 28 December 2049 he turns 50, past the fourth period's start at 49.
    QTest::newRow("in the fourth") << QDate(1999, 12, 28) << QDate(2049, 12, 28)
                                   << periods + "Today, at age 50, is in the fourth period.";
    // A day before the birth still lists the periods, only the closing sentence changes.
    QTest::newRow("before the birth")
        << QDate(1999, 12, 28) << QDate(1990, 1, 1) << periods + "Today comes before the birth date.";
    // An invalid birth date replaces the whole text with a single sentence.
    QTest::newRow("not a date of the calendar")
        << QDate() << QDate(2026, 12, 13) << "Without a birth date there are no Pinnacles and Challenges.";
}

void TestChartTimeline::description()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, today);
    QFETCH(QString, description);
    QCOMPARE(
        chartTimelineDescription(timelineOf(QStringLiteral("John Smith"), birthDate, today)), description);
}

// Q_OBJECT in a .cpp file needs the generated moc file included after the class.
VELMORA_CORE_TEST_MAIN(TestChartTimeline)
#include "test_chart_timeline.moc"
