#include "TestMain.h"
#include "numerology/DestinyNumber.h"
#include "numerology/LifePathNumber.h"
#include "report/WorkingText.h"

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

private:
    static TextRuns workingOf(const QString& which);
    static QString lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }
};

// "date:28 December 1999" for a Life Path working, "name:John Smith" for a Destiny working.
TextRuns TestWorkingText::workingOf(const QString& which)
{
    const QString what = which.section(u':', 1);
    if (which.startsWith(QLatin1String("date:"))) {
        const QStringList parts = what.split(u' ');
        return lifePathWorkingText(lifePathWorking(parts.at(0), parts.at(1), parts.at(2)));
    }
    return destinyWorkingText(destinyWorking(what));
}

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
    QTest::newRow("a name without letters: one sentence") << "name:1234 - 5" << "The name has no letters A to Z to count.";
    QTest::newRow("an empty name: the same sentence") << "name:" << "The name has no letters A to Z to count.";
    // clang-format on
}

void TestWorkingText::wholeTexts()
{
    QFETCH(QString, which);
    QFETCH(QString, text);
    QCOMPARE(plainText(workingOf(which)), text);
}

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
    // clang-format on
}

void TestWorkingText::look()
{
    QFETCH(QString, which);
    const TextRuns runs = workingOf(which);
    QVERIFY(!runs.isEmpty());
    const QList<QColor> colours{
        palette::black, palette::darkRed, palette::darkGreen, palette::darkCyan, palette::darkMagenta};
    // Digits stand in plain text only where a note states the rule itself.
    static const QRegularExpression ruleNumbers(QStringLiteral("1 to 3|32,767"));
    for (const TextRun& run : runs) {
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
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    static const QRegularExpression letterLine(QStringLiteral("^[A-Z] \\d(, [A-Z] \\d)*$"));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("Name: ")) && !letterLine.match(line).hasMatch())
            QVERIFY2(line.size() <= 60, qPrintable(line));
    }
    // The last line gives the number, in the colour of the number on its page.
    const TextRun& last = runs.constLast();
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
    const QString text = plainText(destinyWorkingText(destinyWorking(name)));
    QVERIFY2(
        text.contains(QString::fromUtf8("\r\nNot counted: \xe2\x80\x9c\xc3\xa9\xe2\x80\x9d, blank, "
                                        "\xe2\x80\x9c'\xe2\x80\x9d, \xe2\x80\x9c-\xe2\x80\x9d, tab, U+00A0, "
                                        "\xe2\x80\x9c"
                                        "2\xe2\x80\x9d\r\n")),
        qPrintable(text));
    // The letters around é stand on two lines, as é parts them.
    QVERIFY(text.contains(QStringLiteral("Letters counted:\r\nR 9, E 5, N 5\r\nE 5\r\nO 6\r\n")));

    // A character that counts as a letter only once upper-cased shows what it counts as.
    const QString dotless = plainText(destinyWorkingText(destinyWorking(QString::fromUtf8("\xc4\xb1"))));
    QVERIFY2(dotless.contains(QString::fromUtf8("\xc4\xb1 as I 9")), qPrintable(dotless));
}

void TestWorkingText::lettersOverTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("none left out") << "John Smith" << QString();
    QTest::newRow("one left out") << QString(QString(3640, u'I') + u"IG") << "The total stops at 32,767:\r\n1 later letter was not counted.";
    QTest::newRow("many left out") << QString(QString(32767, u'Z')) << "The total stops at 32,767:\r\n28,672 later letters were not counted.";
    // clang-format on
}

void TestWorkingText::lettersOverTheLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    const QString text = plainText(destinyWorkingText(destinyWorking(name)));
    if (line.isEmpty()) {
        QVERIFY(!text.contains(QStringLiteral("32,767")));
    } else {
        // Right below the total it concerns.
        const DestinyWorking working = destinyWorking(name);
        QVERIFY2(
            text.contains(QStringLiteral("Total of the letters: %1\r\n%2\r\n").arg(working.total).arg(line)),
            qPrintable(text.right(300)));
    }
}

VELMORA_CORE_TEST_MAIN(TestWorkingText)
#include "test_working_text.moc"
