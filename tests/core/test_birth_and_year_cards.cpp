/*
 * Checks the Birth Cards, the Personal Year and the Year Cards two ways: against fixed worked rows
 * that give the steps in short form and the card names, and across every day from 1900 to 2050
 * against the reference:: functions. The fault helpers return an empty string for a sound working
 * and otherwise a sentence naming the first fault they meet, so the sweep stops at the first bad
 * date and reports it. faults() judges the arithmetic of a chain of steps, and the helpers add the
 * rules on top of it.
 */
#include "TestMain.h"
#include "numerology/BirthCards.h"
#include "numerology/Months.h"
#include "numerology/PersonalYear.h"
#include "numerology/YearCard.h"
#include "support/WorkingSteps.h"
#include "tables/TarotDeck.h"

using namespace velmora;

// The Birth Cards, the Personal Year and the Year Cards of a birth date: worked examples of every
// shape the rules take, and over every date from 1900 to 2050 a working whose every step is sound
// arithmetic and whose cards and numbers are the ones the rules give.
class TestBirthAndYearCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each slot once per row of its _data slot, and the slot fetches that row's
    // columns by name.
    void majorArcanaByPrintedNumber_data();
    void majorArcanaByPrintedNumber();
    void birthCards_data();
    void birthCards();
    void personalYear_data();
    void personalYear();
    void yearCards_data();
    void yearCards();
    void datesOfTheLists_data();
    void datesOfTheLists();
    // No data slot here: it loops over its own dates and fails on the first fault.
    void everyDateFrom1900To2050();

private:
    // Joins the names of printed card numbers in order with a comma and a space, the way the rows
    // write them. An empty list gives an empty string, which the no-cards rows expect.
    static QString namesOf(const QList<qint16>& cards);
    // What is unsound in the working of a card number for a month, a day and a year, or nothing.
    static QString cardNumberFaults(const QList<WorkingStep>& steps, int month, int day, int year);
    // birthCardsFaults and yearCardFaults build on cardNumberFaults, and yearCardsFaults runs
    // yearCardFaults on the current card and then on the next.
    static QString birthCardsFaults(const BirthCardsWorking& working);
    static QString personalYearFaults(const PersonalYearWorking& working);
    static QString yearCardFaults(const YearCardWorking& working);
    static QString yearCardsFaults(const YearCardsInForce& cards);
};

QString TestBirthAndYearCards::namesOf(const QList<qint16>& cards)
{
    QStringList names;
    // Each name goes through majorArcanaIndex, so a wrong mapping from printed number to deck
    // index shows up as a wrong name.
    for (qint16 card : cards)
        names << tarotCardName(majorArcanaIndex(card)).toString();
    return names.join(QStringLiteral(", "));
}

void TestBirthAndYearCards::majorArcanaByPrintedNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // One row for each printed number from 0 to 22, named by the number, with the reference name
    // beside it.
    for (int number = 0; number <= 22; ++number)
        QTest::addRow("%d", number) << number << reference::cardName(number);
    // One number on each side of the range must give the unknown card's name rather than a real
    // card.
    QTest::newRow("below 0") << -1 << unknownCardName();
    QTest::newRow("above 22") << 23 << unknownCardName();
}

void TestBirthAndYearCards::majorArcanaByPrintedNumber()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    // The card is looked up by printed number in the built-in deck, and its name and description
    // are compared with the deck entry at the mapped index.
    const TarotDeck deck = builtInTarotDeck();
    const TarotCard card = majorArcanaCard(deck, number);
    QCOMPARE(card.name, name);
    const int index = majorArcanaIndex(number);
    // An unknown card must map to index -1, and its description is not checked.
    if (name == unknownCardName()) {
        QCOMPARE(index, -1);
    } else {
        // The index is the deck's own: the card's text and picture go by it.
        QCOMPARE(tarotCardName(index), QStringView(name));
        QCOMPARE(card.description, deck.at(index).description);
        // A non-empty description keeps the comparison above from passing when both sides are
        // empty.
        QVERIFY(!card.description.isEmpty());
    }
}

void TestBirthAndYearCards::birthCards_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("firstCardStep");
    QTest::addColumn<QString>("cards");

    // 12+28+1999 gives 2039, whose digits sum to 14. That is at most 22, so 14 is the first card,
    // at step 1, and because it has two digits 1+4=5 adds a second card.
    QTest::newRow("28 December 1999: 14 and 5")
        << QDate(1999, 12, 28) << "12+28+1999=2039 2+0+3+9=14 1+4=5" << 1 << "Temperance, The Hierophant";
    // 19 gives 10 and 10 gives 1: three cards, since 10 still has two digits.
    QTest::newRow("1 January 1988: 19, 10 and 1")
        << QDate(1988, 1, 1) << "1+1+1988=1990 1+9+9+0=19 1+9=10 1+0=1" << 1
        << "The Sun, Wheel of Fortune, The Magician";
    // 2002 sums straight to 4, a single digit, so there is one card.
    QTest::newRow("1 January 2000: one card")
        << QDate(2000, 1, 1) << "1+1+2000=2002 2+0+0+2=4" << 1 << "The Emperor";
    // 22 is at most 22 and so a card, yet with two digits it is still reduced, giving a second
    // card.
    QTest::newRow("1 January 1982: 22 is The Fool, then 4")
        << QDate(1982, 1, 1) << "1+1+1982=1984 1+9+8+4=22 2+2=4" << 1 << "The Fool, The Emperor";
    QTest::newRow("1 January 2013: 8 is Strength")
        << QDate(2013, 1, 1) << "1+1+2013=2015 2+0+1+5=8" << 1 << "Strength";
    QTest::newRow("1 January 2007: 11 is Justice, then 2")
        << QDate(2007, 1, 1) << "1+1+2007=2009 2+0+0+9=11 1+1=2" << 1 << "Justice, The High Priestess";
    // 1999 sums to 28, which is above 22 and not a card. 2+8=10 is the first card, at step 2, and
    // 10 then gives 1.
    QTest::newRow("1 January 1997: 28 is above 22 too")
        << QDate(1997, 1, 1) << "1+1+1997=1999 1+9+9+9=28 2+8=10 1+0=1" << 2
        << "Wheel of Fortune, The Magician";
    // Year 20 makes the first sum 22 itself. No digit step comes before the first card, so
    // firstCardStep is 0.
    QTest::newRow("a total of 22 is not reduced before it is a card")
        << QDate(20, 1, 1) << "1+1+20=22 2+2=4" << 0 << "The Fool, The Emperor";
    // Year 21 gives 23, which is above 22, so 2+3=5 is the first and only card, at step 1.
    QTest::newRow("a total of 23 is") << QDate(21, 1, 1) << "1+1+21=23 2+3=5" << 1 << "The Hierophant";
    // An invalid date, a null date and the year 10000 (which QDate can hold) all give no steps, no
    // cards and firstCardStep 0.
    QTest::newRow("31 February: no cards") << QDate(2000, 2, 31) << "" << 0 << "";
    QTest::newRow("no date: no cards") << QDate() << "" << 0 << "";
    QTest::newRow("past the year 9999: no cards") << QDate(10000, 1, 1) << "" << 0 << "";
}

void TestBirthAndYearCards::birthCards()
{
    QFETCH(QDate, birthDate);
    QFETCH(QString, steps);
    QFETCH(int, firstCardStep);
    QFETCH(QString, cards);

    const BirthCardsWorking working = birthCardsWorking(birthDate);
    // shortForm writes each step as terms joined by + and then =value, with the steps separated by
    // spaces.
    QCOMPARE(shortForm(working.steps), steps);
    QCOMPARE(working.firstCardStep, qsizetype(firstCardStep));
    QCOMPARE(namesOf(working.cards), cards);
    // The plain birthCards() must return the same cards as the working, so the two entry points
    // agree.
    QCOMPARE(velmora::birthCards(birthDate), working.cards);
}

void TestBirthAndYearCards::personalYear_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("monthValue");
    QTest::addColumn<QString>("daySteps");
    QTest::addColumn<QString>("yearSteps");
    QTest::addColumn<QString>("totalSteps");
    QTest::addColumn<int>("result");

    const QDate december28(1999, 12, 28);
    // December counts 3. Day 28 reduces to 10 and then 1, year 2026 reduces to 10 and then 1, and
    // 3+1+1 makes 5.
    QTest::newRow("28 December 1999 on 13 December 2026: 3 + 1 + 1")
        << december28 << QDate(2026, 12, 13) << 3 << "2+8=10 1+0=1"
        << "2+0+2+6=10 1+0=1"
        << "3+1+1=5" << 5;
    // The year part follows today's year: 2025 sums to 9, so 3+1+9=13 and then 4.
    QTest::newRow("on 31 December 2025: the year before")
        << december28 << QDate(2025, 12, 31) << 3 << "2+8=10 1+0=1"
        << "2+0+2+5=9"
        << "3+1+9=13 1+3=4" << 4;
    QTest::newRow("on 1 January 2026: it turns on 1 January, not on the birthday")
        << december28 << QDate(2026, 1, 1) << 3 << "2+8=10 1+0=1"
        << "2+0+2+6=10 1+0=1"
        << "3+1+1=5" << 5;
    // A one-digit day has no day steps and counts as itself.
    QTest::newRow("1 January 1990 on 31 December 2026") << QDate(1990, 1, 1) << QDate(2026, 12, 31) << 1 << ""
                                                        << "2+0+2+6=10 1+0=1"
                                                        << "1+1+1=3" << 3;
    QTest::newRow("1 January 1990 on 1 January 2027") << QDate(1990, 1, 1) << QDate(2027, 1, 1) << 1 << ""
                                                      << "2+0+2+7=11 1+1=2"
                                                      << "1+1+2=4" << 4;
    // Day 29 sums to 11, and 11 is reduced to 2 like any other two-digit value.
    QTest::newRow("29 February 2000 in 2027: the day's 11 is reduced")
        << QDate(2000, 2, 29) << QDate(2027, 3, 1) << 2 << "2+9=11 1+1=2"
        << "2+0+2+7=11 1+1=2"
        << "2+2+2=6" << 6;
    // 19 reduces to 10 and then to 1, because reduction repeats until one digit is left.
    QTest::newRow("27 September 1990 in 2026: a total of 19 takes two steps")
        << QDate(1990, 9, 27) << QDate(2026, 6, 1) << 9 << "2+7=9"
        << "2+0+2+6=10 1+0=1"
        << "9+9+1=19 1+9=10 1+0=1" << 1;
    // Month 10 counts 10-9=1, and so has no digit steps of its own.
    QTest::newRow("5 October 1970 in 2020: October counts 1")
        << QDate(1970, 10, 5) << QDate(2020, 2, 1) << 1 << ""
        << "2+0+2+0=4"
        << "1+5+4=10 1+0=1" << 1;
    QTest::newRow("9 November 1980 in 2016: November counts 2, a total of 20")
        << QDate(1980, 11, 9) << QDate(2016, 7, 4) << 2 << ""
        << "2+0+1+6=9"
        << "2+9+9=20 2+0=2" << 2;
    // 27 gives 2+7=9. A digit sum of a positive number is never 0.
    QTest::newRow("9 September 1990 in 2016: a total of 27 is 9, never 0")
        << QDate(1990, 9, 9) << QDate(2016, 7, 4) << 9 << ""
        << "2+0+1+6=9"
        << "9+9+9=27 2+7=9" << 9;
    // An invalid birth date gives month value 0, no steps and result 0.
    QTest::newRow("31 February: no number") << QDate(2000, 2, 31) << QDate(2026, 12, 13) << 0 << ""
                                            << ""
                                            << "" << 0;
}

void TestBirthAndYearCards::personalYear()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, today);
    QFETCH(int, monthValue);
    QFETCH(QString, daySteps);
    QFETCH(QString, yearSteps);
    QFETCH(QString, totalSteps);
    QFETCH(int, result);

    const PersonalYearWorking working = personalYearOn(birthDate, today);
    // The working's year is today's calendar year, not the year of the birthday.
    QCOMPARE(working.year, today.year());
    QCOMPARE(working.monthValue, qint16(monthValue));
    QCOMPARE(shortForm(working.day.steps), daySteps);
    QCOMPARE(shortForm(working.yearPart.steps), yearSteps);
    QCOMPARE(shortForm(working.totalSteps), totalSteps);
    QCOMPARE(working.result, qint16(result));
    // personalYearNumber takes only the year, and it must match the working done for today's year.
    QCOMPARE(personalYearNumber(birthDate, today.year()), qint16(result));
}

void TestBirthAndYearCards::yearCards_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QDate>("nextFrom");
    QTest::addColumn<QString>("nextSteps");
    QTest::addColumn<QString>("nextCard");

    const QDate december28(1999, 12, 28);
    const QString card2025 = QStringLiteral("12+28+2025=2065 2+0+6+5=13");
    const QString card2026 = QStringLiteral("12+28+2026=2066 2+0+6+6=14");
    // Today falls before the 2026 birthday, so the card in force began on the 2025 birthday and
    // ends the day before the 2026 one. Its sum uses 2025.
    QTest::newRow("28 December 1999 on 13 December 2026")
        << december28 << QDate(2026, 12, 13) << QDate(2025, 12, 28) << QDate(2026, 12, 27) << card2025
        << "Death" << QDate(2026, 12, 28) << card2026 << "Temperance";
    QTest::newRow("the day before the birthday")
        << december28 << QDate(2026, 12, 27) << QDate(2025, 12, 28) << QDate(2026, 12, 27) << card2025
        << "Death" << QDate(2026, 12, 28) << card2026 << "Temperance";
    // On the birthday itself the new card takes over.
    QTest::newRow("the birthday") << december28 << QDate(2026, 12, 28) << QDate(2026, 12, 28)
                                  << QDate(2027, 12, 27) << card2026 << "Temperance" << QDate(2027, 12, 28)
                                  << "12+28+2027=2067 2+0+6+7=15"
                                  << "The Devil";
    QTest::newRow("the day after the birthday")
        << december28 << QDate(2026, 12, 29) << QDate(2026, 12, 28) << QDate(2027, 12, 27) << card2026
        << "Temperance" << QDate(2027, 12, 28) << "12+28+2027=2067 2+0+6+7=15"
        << "The Devil";

    const QDate leapDay(2000, 2, 29);
    // In a common year a 29 February birth has its span start on 1 March, yet the sum still adds
    // month 2 and day 29.
    QTest::newRow("29 February in a common year: from 1 March")
        << leapDay << QDate(2026, 12, 13) << QDate(2026, 3, 1) << QDate(2027, 2, 28)
        << "2+29+2026=2057 2+0+5+7=14"
        << "Temperance" << QDate(2027, 3, 1) << "2+29+2027=2058 2+0+5+8=15"
        << "The Devil";
    QTest::newRow("29 February: 28 February of a common year is the last day")
        << leapDay << QDate(2027, 2, 28) << QDate(2026, 3, 1) << QDate(2027, 2, 28)
        << "2+29+2026=2057 2+0+5+7=14"
        << "Temperance" << QDate(2027, 3, 1) << "2+29+2027=2058 2+0+5+8=15"
        << "The Devil";
    // Before a leap year the card ends on 28 February, because the next one starts on 29 February
    // 2028.
    QTest::newRow("29 February: up to 28 February before a leap year")
        << leapDay << QDate(2027, 3, 1) << QDate(2027, 3, 1) << QDate(2028, 2, 28)
        << "2+29+2027=2058 2+0+5+8=15"
        << "The Devil" << QDate(2028, 2, 29) << "2+29+2028=2059 2+0+5+9=16"
        << "The Tower";
    QTest::newRow("29 February: 28 February of a leap year is the last day")
        << leapDay << QDate(2028, 2, 28) << QDate(2027, 3, 1) << QDate(2028, 2, 28)
        << "2+29+2027=2058 2+0+5+8=15"
        << "The Devil" << QDate(2028, 2, 29) << "2+29+2028=2059 2+0+5+9=16"
        << "The Tower";
    // 2029 is a common year, so the next card starts on 1 March. Its sum of 2060 gives 8, which is
    // at most 22, so there is no further step.
    QTest::newRow("29 February in a leap year: on the day itself")
        << leapDay << QDate(2028, 2, 29) << QDate(2028, 2, 29) << QDate(2029, 2, 28)
        << "2+29+2028=2059 2+0+5+9=16"
        << "The Tower" << QDate(2029, 3, 1) << "2+29+2029=2060 2+0+6+0=8"
        << "Strength";

    const QDate december31(1980, 12, 31);
    QTest::newRow("31 December birthday on 30 December")
        << december31 << QDate(2026, 12, 30) << QDate(2025, 12, 31) << QDate(2026, 12, 30)
        << "12+31+2025=2068 2+0+6+8=16"
        << "The Tower" << QDate(2026, 12, 31) << "12+31+2026=2069 2+0+6+9=17"
        << "The Star";
    QTest::newRow("31 December birthday on 31 December")
        << december31 << QDate(2026, 12, 31) << QDate(2026, 12, 31) << QDate(2027, 12, 30)
        << "12+31+2026=2069 2+0+6+9=17"
        << "The Star" << QDate(2027, 12, 31) << "12+31+2027=2070 2+0+7+0=9"
        << "The Hermit";
    // On 1 January the card that began on 31 December is still in force, so its year is 2026.
    QTest::newRow("31 December birthday on 1 January: the card of the year before")
        << december31 << QDate(2027, 1, 1) << QDate(2026, 12, 31) << QDate(2027, 12, 30)
        << "12+31+2026=2069 2+0+6+9=17"
        << "The Star" << QDate(2027, 12, 31) << "12+31+2027=2070 2+0+7+0=9"
        << "The Hermit";

    const QDate january1(1990, 1, 1);
    // With a 1 January birthday each card spans exactly one calendar year.
    QTest::newRow("1 January birthday on 31 December: a card of the calendar year")
        << january1 << QDate(2026, 12, 31) << QDate(2026, 1, 1) << QDate(2026, 12, 31)
        << "1+1+2026=2028 2+0+2+8=12"
        << "The Hanged Man" << QDate(2027, 1, 1) << "1+1+2027=2029 2+0+2+9=13"
        << "Death";
    QTest::newRow("1 January birthday on 1 January")
        << january1 << QDate(2027, 1, 1) << QDate(2027, 1, 1) << QDate(2027, 12, 31)
        << "1+1+2027=2029 2+0+2+9=13"
        << "Death" << QDate(2028, 1, 1) << "1+1+2028=2030 2+0+3+0=5"
        << "The Hierophant";
    // A sum of 22 stays as it is. 1983 gives 23, which is above 22 and is reduced once more to 5;
    // Year Cards are reduced only down to 22 or below, not to one digit.
    QTest::newRow("a Year Card of 22 is The Fool; 23 is reduced once more")
        << QDate(1950, 1, 1) << QDate(1982, 6, 1) << QDate(1982, 1, 1) << QDate(1982, 12, 31)
        << "1+1+1982=1984 1+9+8+4=22"
        << "The Fool" << QDate(1983, 1, 1) << "1+1+1983=1985 1+9+8+5=23 2+3=5"
        << "The Hierophant";
}

void TestBirthAndYearCards::yearCards()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, until);
    QFETCH(QString, steps);
    QFETCH(QString, card);
    QFETCH(QDate, nextFrom);
    QFETCH(QString, nextSteps);
    QFETCH(QString, nextCard);

    const YearCardsInForce cards = yearCardsOn(birthDate, today);
    QCOMPARE(cards.today, today);
    QCOMPARE(cards.current.from, from);
    QCOMPARE(cards.current.until, until);
    // A card's year is the year its span starts, even when today lies in the following calendar
    // year.
    QCOMPARE(cards.current.year, from.year());
    QCOMPARE(shortForm(cards.current.steps), steps);
    // namesOf is given a one-element list to name a single card.
    QCOMPARE(namesOf({cards.current.card}), card);
    QCOMPARE(cards.next.from, nextFrom);
    QCOMPARE(shortForm(cards.next.steps), nextSteps);
    QCOMPARE(namesOf({cards.next.card}), nextCard);
    // yearCard for the starting year must give the same card as the one in force.
    QCOMPARE(yearCard(birthDate, from.year()), cards.current.card);
}

void TestBirthAndYearCards::datesOfTheLists_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("written");
    QTest::newRow("28 December 1999") << "28"
                                      << "December"
                                      << "1999" << QDate(1999, 12, 28) << "28 December 1999";
    QTest::newRow("29 February 2000") << "29"
                                      << "February"
                                      << "2000" << QDate(2000, 2, 29) << "29 February 2000";
    // 1900 is divisible by 100 but not by 400, so 29 February 1900 does not exist and gives a null
    // date.
    QTest::newRow("29 February 1900: not a leap year") << "29"
                                                       << "February"
                                                       << "1900" << QDate() << "";
    QTest::newRow("31 April") << "31"
                              << "April"
                              << "2000" << QDate() << "";
    // Month names must match in case, so "december" gives no date.
    QTest::newRow("a month in another case") << "1"
                                             << "december"
                                             << "2000" << QDate() << "";
    QTest::newRow("no day") << ""
                            << "May"
                            << "2000" << QDate() << "";
}

void TestBirthAndYearCards::datesOfTheLists()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QDate, date);
    QFETCH(QString, written);
    // A null date must be written as an empty string.
    QCOMPARE(dateOf(day, month, year), date);
    QCOMPARE(writtenDate(date), written);
}

QString TestBirthAndYearCards::cardNumberFaults(const QList<WorkingStep>& steps, int month, int day, int year)
{
    if (steps.isEmpty())
        return QStringLiteral("no steps");
    // The first step must add exactly month, day and year, in that order.
    if (steps.first().kind != WorkingStep::Kind::Addition
        || steps.first().terms != QList<qint16>{qint16(month), qint16(day), qint16(year)})
        return QStringLiteral("the first step is not month + day + year");
    // faults() judges the arithmetic of the whole chain before the limits below are checked.
    if (const QString fault = faults(steps); !fault.isEmpty())
        return fault;
    // Every step before the last must be above 22, or it was reduced for no reason, and the last
    // must be at most 22. For 2039 then 14: 2039 is above 22 and reduced, and 14 stops the chain.
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        if (steps.at(i).value <= 22)
            return QStringLiteral("%1 is reduced although it is not above 22").arg(steps.at(i).value);
    }
    if (steps.last().value > 22)
        return QStringLiteral("%1 is not reduced").arg(steps.last().value);
    return {};
}

QString TestBirthAndYearCards::birthCardsFaults(const BirthCardsWorking& working)
{
    if (working.steps.isEmpty())
        return QStringLiteral("no steps");
    const QDate date = working.birthDate;
    // first(n) keeps the steps up to and including the first card, which must follow the
    // card-number rule on its own.
    const QString fault = cardNumberFaults(
        working.steps.first(working.firstCardStep + 1), date.month(), date.day(), date.year());
    if (!fault.isEmpty())
        return fault;
    // The digit sums from the first card on, each one more card: the whole chain must be sound.
    if (const QString chain = faults(working.steps); !chain.isEmpty())
        return chain;
    // Each step after the first card reduces the step before it, so that step must have two
    // digits: 14 may give 5, but 5 may not be reduced.
    for (qsizetype i = working.firstCardStep + 1; i < working.steps.size(); ++i) {
        if (working.steps.at(i - 1).value < 10)
            return QStringLiteral("a card of one digit is reduced");
    }
    // The chain of cards must end in a single digit.
    if (working.steps.last().value >= 10)
        return QStringLiteral("the last card has two digits");
    // The cards are the step values from firstCardStep on. For 28 December 1999 the steps 2039, 14
    // and 5 with firstCardStep 1 give 14 and 5.
    QList<qint16> cards;
    for (qsizetype i = working.firstCardStep; i < working.steps.size(); ++i)
        cards << working.steps.at(i).value;
    if (working.cards != cards)
        return QStringLiteral("the cards are not the values of the steps");
    // The last check is against reference::birthCards, which works the rule out separately.
    QList<qint16> expected;
    for (int card : reference::birthCards(date.month(), date.day(), date.year()))
        expected << qint16(card);
    if (working.cards != expected)
        return QStringLiteral("the cards are not the rule's");
    return {};
}

QString TestBirthAndYearCards::personalYearFaults(const PersonalYearWorking& working)
{
    const QDate date = working.birthDate;
    const int month = date.month();
    // Months 10 to 12 count 1 to 3, that is the month minus 9, and smaller months count as
    // themselves.
    if (working.monthOfYear != month || working.monthValue != (month <= 9 ? month : month - 9))
        return QStringLiteral("the month does not count as in the Life Path");
    // The day and the year part get the same checks, each against its own source number.
    for (const auto& [part, number] :
        {std::pair{&working.day, date.day()}, std::pair{&working.yearPart, working.year}}) {
        if (part->number != number)
            return QStringLiteral("a part is not %1").arg(number);
        // A number below 10 has no steps. Any other number's first step must add its digits.
        if (part->steps.isEmpty() ? number >= 10 : part->steps.first().terms != digitsOf(number))
            return QStringLiteral("%1 is not reduced from its digits").arg(number);
        if (const QString fault = faults(part->steps); !fault.isEmpty())
            return fault;
        // The part's value must be its last step's value, or the number itself when there are no
        // steps, and it must be at most 9.
        if (part->value != (part->steps.isEmpty() ? number : part->steps.last().value) || part->value > 9)
            return QStringLiteral("%1 does not count its one-digit value").arg(number);
    }
    if (working.totalSteps.isEmpty())
        return QStringLiteral("no steps");
    // The total must add the month value, the day value and the year value, in that order.
    if (working.totalSteps.first().terms
        != QList<qint16>{working.monthValue, working.day.value, working.yearPart.value})
        return QStringLiteral("the total does not add the three parts");
    if (const QString fault = faults(working.totalSteps); !fault.isEmpty())
        return fault;
    // The result must be both the end of the total's chain and the reference's number.
    if (working.result != working.totalSteps.last().value
        || working.result != reference::personalYear(month, date.day(), working.year))
        return QStringLiteral("the result is not the rule's");
    return {};
}

QString TestBirthAndYearCards::yearCardFaults(const YearCardWorking& working)
{
    const QDate birth = working.birthDate;
    // The span must start on the birthday in the card's year, as reference::birthday gives it.
    if (working.from != reference::birthday(birth, working.year))
        return QStringLiteral("it does not start on the birthday in %1").arg(working.year);
    // The day after until must be the next birthday. For a 29 February birth, until 28 February
    // 2027 plus one day is 1 March 2027.
    if (working.until.addDays(1) != reference::birthday(birth, working.year + 1))
        return QStringLiteral("it does not end the day before the birthday in %1").arg(working.year + 1);
    // The sum uses the card's starting year, not today's.
    if (const QString fault = cardNumberFaults(working.steps, birth.month(), birth.day(), working.year);
        !fault.isEmpty())
        return fault;
    // The card must be both the chain's last value and the reference's card number.
    if (working.card != working.steps.last().value
        || working.card != reference::cardNumber(birth.month(), birth.day(), working.year))
        return QStringLiteral("the card is not the rule's");
    return {};
}

QString TestBirthAndYearCards::yearCardsFaults(const YearCardsInForce& cards)
{
    // Today must lie inside the current card's span, counting both ends.
    if (cards.current.from > cards.today || cards.current.until < cards.today)
        return QStringLiteral("the card in force is not in force on %1")
            .arg(cards.today.toString(Qt::ISODate));
    // The next card must belong to the year after the current one.
    if (cards.next.year != cards.current.year + 1)
        return QStringLiteral("the next card is not the next year's");
    QString fault = yearCardFaults(cards.current);
    if (fault.isEmpty())
        fault = yearCardFaults(cards.next);
    return fault;
}

void TestBirthAndYearCards::everyDateFrom1900To2050()
{
    // Each date is a birth date, with its Year Cards on a fixed day and its Personal Year in a
    // year that moves with the date; and it is the day on which the cards of a few birth dates are
    // looked up, the day before and after each birthday and both kinds of year among them.
    const QList<QDate> births{QDate(1999, 12, 28), QDate(2000, 2, 29), QDate(1904, 2, 29),
        QDate(1980, 12, 31), QDate(1990, 1, 1), QDate(2050, 6, 15)};
    // Dates after this fixed day are used as birth dates too, so cards are also asked for before a
    // birth.
    const QDate fixedToday(2026, 12, 13);
    // Runs through 151 years, about 55,000 days.
    for (QDate date(1900, 1, 1); date <= QDate(2050, 12, 31); date = date.addDays(1)) {
        // The Julian day modulo 151 moves by one each day, so consecutive dates take consecutive
        // years, wrapping from 2050 back to 1900.
        const int year = 1900 + int(date.toJulianDay() % 151);
        // The checks run in turn and each runs only while no fault has been found, so a date
        // reports at most one fault.
        QString fault = birthCardsFaults(birthCardsWorking(date));
        if (fault.isEmpty())
            fault = personalYearFaults(personalYearWorking(date, year));
        if (fault.isEmpty())
            fault = yearCardsFaults(yearCardsOn(date, fixedToday));
        // The fixed birth dates cover late December, 29 February in the leap years 2000 and 1904,
        // 31 December, 1 January and a birth in 2050, each looked up on every day.
        for (const QDate& birth : births) {
            if (fault.isEmpty())
                fault = yearCardsFaults(yearCardsOn(birth, date));
        }
        // QFAIL ends the test at the first faulty date and names it in ISO form.
        if (!fault.isEmpty())
            QFAIL(qPrintable(date.toString(Qt::ISODate) + QStringLiteral(": ") + fault));
    }
}

// Uses the core main, with a QGuiApplication.
VELMORA_CORE_TEST_MAIN(TestBirthAndYearCards)
#include "test_birth_and_year_cards.moc"
