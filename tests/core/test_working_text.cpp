/*
 * Checks the report texts built from the Life Path, Destiny, Birth and Year Card and Personal Year
 * workings, both as plain text and as styled runs. workingOf turns a short key such as name:John
 * Smith into the runs of one working, so the table-driven tests share one way to build any text.
 * Whole texts are compared line by line, and look checks the styling every text keeps. Two tests
 * check the not-counted list and the limit note of the Destiny text. A sweep over birth dates
 * checks every sum in the card and Personal Year texts against numbers that reference functions
 * compute on their own.
 */
#include "TestMain.h"
#include "numerology/BirthCards.h"
#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"
#include "numerology/PersonalYear.h"
#include "numerology/YearCard.h"
#include "report/WorkingText.h"
#include "support/WorkingSteps.h"

#include <QRegularExpression>

using namespace velmora;

// The working as the user reads it: the wording of worked examples, and the look every working
// keeps (numbers in bold, the palette's colours, short lines, the program's line breaks).
class TestWorkingText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeTexts_data();
    void wholeTexts();
    void look_data();
    void look();
    void charactersNotCounted();
    void lettersOverTheLimit_data();
    void lettersOverTheLimit();
    void cardWorkingsOverEveryDate();

private:
    static TextRuns workingOf(const QString& which);
    // Joins with single newlines and adds none at the end, matching look's rule that a text does
    // not end in a newline.
    static QString lines(const QStringList& lines) { return lines.join(QStringLiteral("\n")); }
};

// "date:28 December 1999" for a Life Path working, "name:John Smith" for a Destiny working,
// "cards:1999-12-28 2026-12-13" for the Birth and Year Cards of a birth date on a day,
// "personal:1999-12-28 2026-12-13" for the Personal Year on that day.
TextRuns TestWorkingText::workingOf(const QString& which)
{
    // Everything after the first colon: section with only a start index keeps all later fields, so
    // a name holding a colon survives whole.
    const QString what = which.section(u':', 1);
    // Both dates are read as ISO dates from the first and second blank-separated fields. For date:
    // and name: keys they come out invalid and go unused.
    const QDate birthDate = QDate::fromString(what.section(u' ', 0, 0), Qt::ISODate);
    const QDate today = QDate::fromString(what.section(u' ', 1, 1), Qt::ISODate);
    if (which.startsWith(QLatin1String("cards:")))
        return birthAndYearCardsWorkingText(birthCardsWorking(birthDate), yearCardsOn(birthDate, today));
    if (which.startsWith(QLatin1String("personal:")))
        return personalYearWorkingText(personalYearOn(birthDate, today));
    if (which.startsWith(QLatin1String("date:"))) {
        const QStringList parts = what.split(u' ');
        // The day, month and year texts go to lifePathWorking as they stand, split at single
        // blanks.
        return lifePathWorkingText(lifePathWorking(parts.at(0), parts.at(1), parts.at(2)));
    }
    // Any key not matched above falls through to Destiny, so for name: keys only the part after
    // the first colon matters.
    return destinyWorkingText(destinyWorking(what));
}

// Rows give whole plain texts. A Life Path text lists each part, its sums and what it counts, then
// the total. A Destiny text lists the counted letters a word per line, what was not counted, the
// total and its reductions. The card text adds month, day and full year and adds the digits of
// anything above 22. An invalid date or a name without letters gives a short explanation instead.
void TestWorkingText::wholeTexts_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("28 December 1999: the year stays at 10") << "date:28 December 1999" << lines({"Birth date: 28 December 1999", "", "Day: 28", "2 + 8 = 10", "1 + 0 = 1", "The day counts 1.", "", "Month: December", "October to December count 1 to 3, so December counts 3.", "", "Year: 1999", "1 + 9 + 9 + 9 = 28", "2 + 8 = 10", "The year counts 10.", "Each part is reduced once only, so the year stays at 10.", "", "Total: day + month + year", "1 + 3 + 10 = 14", "1 + 4 = 5", "", "Your Life Path Number is 5."});
    QTest::newRow("6 December 2000: total 11 kept") << "date:6 December 2000" << lines({"Birth date: 6 December 2000", "", "Day: 6", "The day counts 6.", "", "Month: December", "October to December count 1 to 3, so December counts 3.", "", "Year: 2000", "2 + 0 + 0 + 0 = 2", "The year counts 2.", "", "Total: day + month + year", "6 + 3 + 2 = 11", "11 is a master number and is kept.", "", "Your Life Path Number is 11."});
    QTest::newRow("29 February 2000: the day's 11 is reduced") << "date:29 February 2000" << lines({"Birth date: 29 February 2000", "", "Day: 29", "2 + 9 = 11", "11 is kept only as the total.", "1 + 1 = 2", "The day counts 2.", "", "Month: February", "February counts 2.", "", "Year: 2000", "2 + 0 + 0 + 0 = 2", "The year counts 2.", "", "Total: day + month + year", "2 + 2 + 2 = 6", "", "Your Life Path Number is 6."});
    QTest::newRow("John Smith: a line for each word, the blank not counted") << "name:John Smith" << lines({"Name: John Smith", "", "Letters counted:", "J 1, O 6, H 8, N 5", "S 1, M 4, I 9, T 2, H 8", "", "Not counted: blank", "", "Total of the letters: 44", "4 + 4 = 8", "", "Your Destiny Number is 8."});
    QTest::newRow("Ann: total 11 kept") << "name:Ann" << lines({"Name: Ann", "", "Letters counted:", "A 1, N 5, N 5", "", "Total of the letters: 11", "11 is a master number and is kept.", "", "Your Destiny Number is 11."});
    QTest::newRow("Andrew: digit sum 11 kept") << "name:Andrew" << lines({"Name: Andrew", "", "Letters counted:", "A 1, N 5, D 4, R 9, E 5, W 5", "", "Total of the letters: 29", "2 + 9 = 11", "11 is a master number and is kept.", "", "Your Destiny Number is 11."});
    QTest::newRow("David: total 22 kept") << "name:David" << lines({"Name: David", "", "Letters counted:", "D 4, A 1, V 4, I 9, D 4", "", "Total of the letters: 22", "22 is a master number and is kept.", "", "Your Destiny Number is 22."});
    // Digits and the hyphen are quoted while the blank is named. Without letters, the text ends
    // with two sentences and no number.
    QTest::newRow("a name without letters: what was not counted, and no number") << "name:1234 - 5" << lines({"Name: 1234 - 5", "", QString::fromUtf8("Not counted: \u201c1\u201d, \u201c2\u201d, \u201c3\u201d, \u201c4\u201d, blank, \u201c-\u201d, \u201c5\u201d"), "", "The name has no letters A to Z to count.", "Your name has no Destiny Number."});
    QTest::newRow("a Greek name: its letters are not A to Z") << QString::fromUtf8("name:\u03a3\u03bf\u03c6\u03af\u03b1") << lines({QString::fromUtf8("Name: \u03a3\u03bf\u03c6\u03af\u03b1"), "", QString::fromUtf8("Not counted: \u201c\u03a3\u201d, \u201c\u03bf\u201d, \u201c\u03c6\u201d, \u201c\u03af\u201d, \u201c\u03b1\u201d"), "", "The name has no letters A to Z to count.", "Your name has no Destiny Number."});
    // An empty name gives only the sentence, with no name line and no not-counted line, so the
    // text is a single line.
    QTest::newRow("an empty name: the same sentence") << "name:" << "The name has no letters A to Z to count.";
    // clang-format on
    QTest::newRow("28 December 1999 on 13 December 2026: two Birth Cards, Year Cards from 2025 and 2026")
        << "cards:1999-12-28 2026-12-13"
        << lines({"Birth date: 28 December 1999", "Mary K. Greer's method: add the month, day and full year.",
               "", "Birth Cards: month + day + year", "12 + 28 + 1999 = 2039",
               "2039 is above 22, so its digits are added.", "2 + 0 + 3 + 9 = 14",
               "The first card is 14, Temperance.", "14 has two digits: their sum is one more card.",
               "1 + 4 = 5", "The next card is 5, The Hierophant.", "",
               "Your Birth Cards: Temperance, The Hierophant.", "",
               "Year Card: 28 December 2025 to 27 December 2026", "Total: month + day + 2025",
               "12 + 28 + 2025 = 2065", "2065 is above 22, so its digits are added.", "2 + 0 + 6 + 5 = 13",
               "", "Your Year Card is 13, Death.", "", "Next Year Card: from 28 December 2026",
               "Total: month + day + 2026", "12 + 28 + 2026 = 2066",
               "2066 is above 22, so its digits are added.", "2 + 0 + 6 + 6 = 14", "",
               "Your next Year Card is 14, Temperance."});
    // The Personal Year reduces each part to one digit, unlike the Life Path, so the year's 10
    // becomes 1 and the total is 3 + 1 + 1 = 5.
    QTest::newRow("28 December 1999 in 2026: Personal Year 5")
        << "personal:1999-12-28 2026-12-13"
        << lines({"Birth date: 28 December 1999", "Personal Year: 2026", "", "Month: December",
               "October to December count 1 to 3, so December counts 3.", "", "Day: 28", "2 + 8 = 10",
               "1 + 0 = 1", "The day counts 1.", "", "Year: 2026", "2 + 0 + 2 + 6 = 10", "1 + 0 = 1",
               "The year counts 1.", "", "Total: month + day + year", "3 + 1 + 1 = 5", "",
               "Your Personal Year Number for 2026 is 5."});
    // The leap-day birthday moves to the next day in common years, as the note line says, and that
    // shifts both Year Card ranges. 2031 reduces to 6, a single digit, so there is only one Birth
    // Card.
    QTest::newRow("29 February 2000 in a common year: one Birth Card, the Year Card from 1 March")
        << "cards:2000-02-29 2026-12-13"
        << lines({"Birth date: 29 February 2000", "Mary K. Greer's method: add the month, day and full year.",
               "", "Birth Cards: month + day + year", "2 + 29 + 2000 = 2031",
               "2031 is above 22, so its digits are added.", "2 + 0 + 3 + 1 = 6",
               "The first card is 6, The Lovers.", "6 has one digit: it is the only card.", "",
               "Your Birth Card: The Lovers.", "", "Year Card: 1 March 2026 to 28 February 2027",
               "A 29 February birthday falls on 1 March in a common year.", "Total: month + day + 2026",
               "2 + 29 + 2026 = 2057", "2057 is above 22, so its digits are added.", "2 + 0 + 5 + 7 = 14", "",
               "Your Year Card is 14, Temperance.", "", "Next Year Card: from 1 March 2027",
               "A 29 February birthday falls on 1 March in a common year.", "Total: month + day + 2027",
               "2 + 29 + 2027 = 2058", "2058 is above 22, so its digits are added.", "2 + 0 + 5 + 8 = 15", "",
               "Your next Year Card is 15, The Devil."});
    // 22 is shown as The Fool with a note. The next year's sum gives 23, which is above 22 and is
    // reduced again, to 5.
    QTest::newRow("1 January 1982: 22 is The Fool, and so is the Year Card of 1982")
        << "cards:1982-01-01 1982-06-01"
        << lines({"Birth date: 1 January 1982", "Mary K. Greer's method: add the month, day and full year.",
               "", "Birth Cards: month + day + year", "1 + 1 + 1982 = 1984",
               "1984 is above 22, so its digits are added.", "1 + 9 + 8 + 4 = 22",
               "The first card is 22, The Fool.", "22 stands for The Fool, whose number is 0.",
               "22 has two digits: their sum is one more card.", "2 + 2 = 4",
               "The next card is 4, The Emperor.", "", "Your Birth Cards: The Fool, The Emperor.", "",
               "Year Card: 1 January 1982 to 31 December 1982", "Total: month + day + 1982",
               "1 + 1 + 1982 = 1984", "1984 is above 22, so its digits are added.", "1 + 9 + 8 + 4 = 22",
               "22 stands for The Fool, whose number is 0.", "", "Your Year Card is 22, The Fool.", "",
               "Next Year Card: from 1 January 1983", "Total: month + day + 1983", "1 + 1 + 1983 = 1985",
               "1985 is above 22, so its digits are added.", "1 + 9 + 8 + 5 = 23",
               "23 is above 22, so its digits are added.", "2 + 3 = 5", "",
               "Your next Year Card is 5, The Hierophant."});
    // Each two-digit card adds its digits for one more card until one digit is left: 19, then 10,
    // then 1, three cards.
    QTest::newRow("1 January 1988: three Birth Cards")
        << "cards:1988-01-01 2026-12-13"
        << lines({"Birth date: 1 January 1988", "Mary K. Greer's method: add the month, day and full year.",
               "", "Birth Cards: month + day + year", "1 + 1 + 1988 = 1990",
               "1990 is above 22, so its digits are added.", "1 + 9 + 9 + 0 = 19",
               "The first card is 19, The Sun.", "19 has two digits: their sum is one more card.",
               "1 + 9 = 10", "The next card is 10, Wheel of Fortune.",
               "10 has two digits: their sum is one more card.", "1 + 0 = 1",
               "The next card is 1, The Magician.", "",
               "Your Birth Cards: The Sun, Wheel of Fortune, The Magician.", "",
               "Year Card: 1 January 2026 to 31 December 2026", "Total: month + day + 2026",
               "1 + 1 + 2026 = 2028", "2028 is above 22, so its digits are added.", "2 + 0 + 2 + 8 = 12", "",
               "Your Year Card is 12, The Hanged Man.", "", "Next Year Card: from 1 January 2027",
               "Total: month + day + 2027", "1 + 1 + 2027 = 2029",
               "2029 is above 22, so its digits are added.", "2 + 0 + 2 + 9 = 13", "",
               "Your next Year Card is 13, Death."});
    // A day past the month's end fails ISO parsing, so the working gets an invalid QDate and the
    // text is a single sentence.
    QTest::newRow("a birth date that is not a date: one sentence")
        << "cards:2000-02-31 2026-12-13"
        << "The birth date is not a date of the calendar.";
    QTest::newRow("the same for the Personal Year") << "personal:2000-02-31 2026-12-13"
                                                    << "The birth date is not a date of the calendar.";
}

// Compares the text of all runs, through plainText, with the expected lines; styling is left to
// look.
void TestWorkingText::wholeTexts()
{
    QFETCH(QString, which);
    QFETCH(QString, text);
    QCOMPARE(plainText(workingOf(which)), text);
}

// Keys that reach every kind of line: master numbers kept and reduced, an 11 reduced inside a
// part, and the limit note. They also cover a name of only a hyphen, the Fool, the leap day and an
// invalid date. The last is a Personal Year whose total 9 + 9 + 1 gives 19.
void TestWorkingText::look_data()
{
    QTest::addColumn<QString>("which");
    // clang-format off
    QTest::newRow("Life Path 5") << "date:28 December 1999";
    QTest::newRow("Life Path 22") << "date:3 September 1999";
    QTest::newRow("Life Path 1 in two steps") << "date:9 September 1999";
    QTest::newRow("Life Path with an 11 reduced in a part") << "date:19 November 2009";
    QTest::newRow("Destiny 8") << "name:John Smith";
    QTest::newRow("Destiny 11 by the digit sum") << "name:Andrew";
    QTest::newRow("Destiny with an 11 reduced") << QStringLiteral("name:") + QString(333, u'I') + u'B';
    QTest::newRow("Destiny past the limit") << QStringLiteral("name:") + QString(5000, u'Z');
    QTest::newRow("Destiny 0") << "name:-";
    QTest::newRow("Birth and Year Cards") << "cards:1999-12-28 2026-12-13";
    QTest::newRow("three Birth Cards") << "cards:1988-01-01 2030-09-30";
    QTest::newRow("Year Cards of 29 February in a common year") << "cards:2000-02-29 2026-12-13";
    QTest::newRow("The Fool") << "cards:1982-01-01 1982-06-01";
    QTest::newRow("cards of no date") << "cards:2000-02-31 2026-12-13";
    QTest::newRow("Personal Year") << "personal:1999-12-28 2026-12-13";
    QTest::newRow("Personal Year of a total of 19") << "personal:1990-09-27 2026-06-01";
    // clang-format on
}

// Every run must use one of five palette colours, no underline and left alignment. Digits may
// stand outside bold runs only inside the listed rule phrases, so every worked number is bold.
void TestWorkingText::look()
{
    QFETCH(QString, which);
    const TextRuns runs = workingOf(which);
    QVERIFY(!runs.isEmpty());
    const QList<QColor> colours{
        palette::black, palette::darkRed, palette::darkGreen, palette::darkCyan, palette::darkMagenta};
    // Digits stand in plain text only where a note states the rule itself.
    static const QRegularExpression ruleNumbers(
        QStringLiteral("1 to 3|32,767|above 22|A 29 February birthday falls on 1 March"));
    for (const TextRun& run : runs) {
        // The run's own text is the failure message, which points at the words that broke the
        // rule.
        QVERIFY2(colours.contains(run.colour), qPrintable(run.text));
        QVERIFY(!run.underline);
        QCOMPARE(run.alignment, Qt::AlignLeft);
        if (!run.bold) {
            const QString withoutRules = QString(run.text).remove(ruleNumbers);
            QVERIFY2(!withoutRules.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(run.text));
        }
    }
    const QString text = plainText(runs);
    // Lines break only as the program's texts do, and are short (the name and the letters of a
    // long name aside).
    QVERIFY(!text.contains(u'\r'));
    // A trailing newline would add an empty last line and upset the checks on the last line below.
    QVERIFY(!text.endsWith(QStringLiteral("\n")));
    const QStringList lines = text.split(QStringLiteral("\n"));
    // A letter line holds capital and value pairs with one-digit values. Such lines and the Name
    // line are exempt from the 60-character limit, since long names make them long.
    static const QRegularExpression letterLine(QStringLiteral("^[A-Z] \\d(, [A-Z] \\d)*$"));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("Name: ")) && !letterLine.match(line).hasMatch())
            QVERIFY2(line.size() <= 60, qPrintable(line));
    }
    // The last line gives the number, in the colour of the number on its page.
    const TextRun& last = runs.constLast();
    // A one-line text is an explanation such as the invalid date and stays black; longer texts end
    // with the number in dark cyan.
    QCOMPARE(last.colour, lines.size() == 1 ? palette::black : palette::darkCyan);
    QVERIFY(lines.size() == 1 || lines.last().startsWith(QLatin1String("Your ")));
}

void TestWorkingText::charactersNotCounted()
{
    // Each once, in the order they first stand in the name; blanks and other invisible
    // characters by name or code.
    const QString name = QString::fromUtf8("Ren\xc3\xa9"
                                           "e O'Neil-Ray\tX\xc2\xa0"
                                           "Y 2nd Ren\xc3\xa9"
                                           "e");
    // The expected line is matched with a newline on each side, so it must be the whole line, with
    // nothing added before or after the list.
    const QString text = plainText(destinyWorkingText(destinyWorking(name)));
    QVERIFY2(
        text.contains(QString::fromUtf8("\nNot counted: \xe2\x80\x9c\xc3\xa9\xe2\x80\x9d, blank, "
                                        "\xe2\x80\x9c'\xe2\x80\x9d, \xe2\x80\x9c-\xe2\x80\x9d, tab, U+00A0, "
                                        "\xe2\x80\x9c"
                                        "2\xe2\x80\x9d\n")),
        qPrintable(text));
    // The letters around é stand on two lines, as é parts them.
    QVERIFY(text.contains(QStringLiteral("Letters counted:\nR 9, E 5, N 5\nE 5\nO 6\n")));

    // A character that counts as a letter only once upper-cased shows what it counts as.
    const QString dotless = plainText(destinyWorkingText(destinyWorking(QString::fromUtf8("\xc4\xb1"))));
    // A character that counts only once upper-cased is shown with the capital it counts as and
    // that capital's value.
    QVERIFY2(dotless.contains(QString::fromUtf8("\xc4\xb1 as I 9")), qPrintable(dotless));
}

// Covers no letters left out, one left out, and many left out, where the count is written with a
// thousands separator.
void TestWorkingText::lettersOverTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("none left out") << "John Smith" << QString();
    QTest::newRow("one left out") << QString(QString(3640, u'I') + u"IG") << "The total stops at 32,767:\n1 later letter was not counted.";
    // 4,095 Z's reach 32,760, so 32,767 minus 4,095 gives 28,672 left out.
    QTest::newRow("many left out") << QString(QString(32767, u'Z')) << "The total stops at 32,767:\n28,672 later letters were not counted.";
    // clang-format on
}

void TestWorkingText::lettersOverTheLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    const QString text = plainText(destinyWorkingText(destinyWorking(name)));
    if (line.isEmpty()) {
        // With no letter left out, the limit is not mentioned anywhere.
        QVERIFY(!text.contains(QStringLiteral("32,767")));
    } else {
        // Right below the total it concerns.
        const DestinyWorking working = destinyWorking(name);
        // working.total fills the total line, so the note must follow exactly the total it
        // concerns. The failure message shows only the last 300 characters of the text.
        QVERIFY2(text.contains(QStringLiteral("Total of the letters: %1\n%2\n").arg(working.total).arg(line)),
            qPrintable(text.right(300)));
    }
}

// The Birth and Year Cards and the Personal Year as the user reads them, for every birth date
// from 1900 to 2050: every sum written adds up, every reduction adds the digits of the number
// before it, each chain starts from the numbers the rule adds, and the cards, dates and numbers
// named are those the rules give, worked out here on their own.
void TestWorkingText::cardWorkingsOverEveryDate()
{
    // A sum line has two or more terms joined by " + ", then " = " and the total, with nothing
    // else on the line.
    static const QRegularExpression sum(QStringLiteral("^(\\d+(?: \\+ \\d+)+) = (\\d+)$"));
    // A heading is a capital and a run of letters and blanks before ": ", as in Total: or Year
    // Card:. A line such as "Your Birth Cards:" matches too, but no sums follow it.
    static const QRegularExpression heading(QStringLiteral("^[A-Z][A-Za-z ]*: "));
    // The sums of the text, a chain of them under each heading that has any.
    using Chain = QList<QList<int>>; // each sum as its terms followed by its total
    // Groups the text's sum lines into chains, one per heading that has sums under it. Along the
    // way it checks that each sum adds up and records its terms followed by its total.
    const auto chainsOf = [](const QString& text, QString& fault) {
        QList<Chain> chains;
        bool newChain = true;
        for (const QString& line : text.split(QStringLiteral("\n"))) {
            if (heading.match(line).hasMatch())
                newChain = true;
            const QRegularExpressionMatch match = sum.match(line);
            if (!match.hasMatch())
                continue;
            QList<int> numbers;
            int total = 0;
            for (const QString& term : match.captured(1).split(QStringLiteral(" + "))) {
                numbers << term.toInt();
                total += term.toInt();
            }
            if (total != match.captured(2).toInt())
                fault += QStringLiteral(" \"%1\" does not add up").arg(line);
            numbers << match.captured(2).toInt();
            // A chain is opened only when a sum follows a heading, so headings without sums add no
            // empty chain.
            if (newChain)
                chains.append(Chain());
            newChain = false;
            chains.last().append(numbers);
        }
        return chains;
    };
    // A chain starts from the given terms, and each later sum adds the digits of the total before.
    const auto chainFault = [](const Chain& chain, const QList<int>& firstTerms) -> QString {
        // The first sum's terms, without its total, must be exactly the numbers the rule starts
        // from, in the same order.
        if (chain.first().first(chain.first().size() - 1) != firstTerms)
            return QStringLiteral(" a chain does not start from the rule's numbers");
        // Each later sum must add the digits of the previous total, as in 2 + 0 + 3 + 9 after
        // 2039, then 1 + 4 after 14.
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QList<int> digits;
            for (qint16 digit : digitsOf(chain.at(i - 1).last()))
                digits << digit;
            if (chain.at(i).first(chain.at(i).size() - 1) != digits)
                return QStringLiteral(" %1 is not reduced by its digits").arg(chain.at(i - 1).last());
        }
        return {};
    };
    // The repeated digit sum of a positive number: 28 gives 1 + 27 % 9 = 1, 29 gives 2, and 27
    // gives 9.
    const auto oneDigit = [](int number) { return 1 + (number - 1) % 9; };
    const QLocale english(QLocale::English);
    const auto written
        = [&english](QDate date) { return english.toString(date, QStringLiteral("d MMMM yyyy")); };

    // A fixed day for the Year Cards, so the results do not depend on when the test runs.
    const QDate today(2026, 12, 13);
    for (QDate birth(1900, 1, 1); birth <= QDate(2050, 12, 31); birth = birth.addDays(1)) {
        const int month = birth.month();
        const int day = birth.day();
        QString fault;

        const QString cards
            = plainText(birthAndYearCardsWorkingText(birthCardsWorking(birth), yearCardsOn(birth, today)));
        // The current Year Card year is the year of the last birthday not after today; a birthday
        // still to come this year means last year.
        const int year = today < reference::birthday(birth, today.year()) ? today.year() - 1 : today.year();
        const QList<Chain> cardChains = chainsOf(cards, fault);
        // One chain each for the Birth Cards, the current Year Card and the next Year Card, in
        // that order.
        if (cardChains.size() != 3) {
            fault += QStringLiteral(" not three chains of sums");
        } else {
            fault += chainFault(cardChains.at(0), {month, day, birth.year()});
            fault += chainFault(cardChains.at(1), {month, day, year});
            fault += chainFault(cardChains.at(2), {month, day, year + 1});
        }
        QStringList names;
        for (int card : reference::birthCards(month, day, birth.year()))
            names << reference::cardName(card);
        const int current = reference::cardNumber(month, day, year);
        const int next = reference::cardNumber(month, day, year + 1);
        // Each expected line is searched for after a newline, so it must start a line. The Year
        // Card range ends the day before the next birthday.
        const QStringList expectedLines{
            (names.size() == 1 ? QStringLiteral("Your Birth Card: ") : QStringLiteral("Your Birth Cards: "))
                + names.join(QStringLiteral(", ")) + u'.',
            QStringLiteral("Year Card: %1 to %2")
                .arg(written(reference::birthday(birth, year)),
                    written(reference::birthday(birth, year + 1).addDays(-1))),
            QStringLiteral("Your Year Card is %1, %2.").arg(current).arg(reference::cardName(current)),
            QStringLiteral("Next Year Card: from %1").arg(written(reference::birthday(birth, year + 1))),
            QStringLiteral("Your next Year Card is %1, %2.").arg(next).arg(reference::cardName(next)),
        };
        for (const QString& line : expectedLines) {
            if (!cards.contains(QStringLiteral("\n") + line))
                fault += QStringLiteral(" no line \"%1\"").arg(line);
        }

        // The Personal Year in a year that moves with the date.
        const int personalYear = 1900 + int(birth.toJulianDay() % 151);
        const QString personal = plainText(personalYearWorkingText(personalYearWorking(birth, personalYear)));
        // month - 9 maps 10, 11 and 12 to 1, 2 and 3.
        const int monthValue = month <= 9 ? month : month - 9;
        QList<QList<int>> expectedStarts;
        QList<int> dayDigits, yearDigits;
        for (qint16 digit : digitsOf(day))
            dayDigits << digit;
        for (qint16 digit : digitsOf(personalYear))
            yearDigits << digit;
        // A one-digit day has no sum line in the text, so it adds no chain; the month never has
        // one.
        if (day >= 10)
            expectedStarts << dayDigits;
        // The total adds the month value and the day and year each reduced to one digit, as in 3 +
        // 1 + 1 of the whole-text row; any reduction after it is checked by chainFault.
        expectedStarts << yearDigits << QList<int>{monthValue, oneDigit(day), oneDigit(personalYear)};
        const QList<Chain> personalChains = chainsOf(personal, fault);
        if (personalChains.size() != expectedStarts.size()) {
            fault += QStringLiteral(" not %1 chains of sums").arg(expectedStarts.size());
        } else {
            for (qsizetype i = 0; i < expectedStarts.size(); ++i)
                fault += chainFault(personalChains.at(i), expectedStarts.at(i));
        }
        // The text must end with the number line, with no line after it.
        const QString result = QStringLiteral("\nYour Personal Year Number for %1 is %2.")
                                   .arg(personalYear)
                                   .arg(reference::personalYear(month, day, personalYear));
        if (!personal.endsWith(result))
            fault += QStringLiteral(" the Personal Year is not %1").arg(result.mid(2));

        // One message per date, naming the date and every fault found for it.
        if (!fault.isEmpty())
            QFAIL(qPrintable(birth.toString(Qt::ISODate) + u':' + fault));
    }
}

VELMORA_CORE_TEST_MAIN(TestWorkingText)
#include "test_working_text.moc"
