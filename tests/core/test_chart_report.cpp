/*
 * Checks the numerology part of the report against fixed rows and against an independent
 * reference. numerologyChart turns a name and a birth date into a chart. appendChartSection writes
 * that chart as text runs through a TextRunWriter, and plainText flattens the runs so rows can
 * compare whole texts. The same chart feeds chartCards, the card marks found with markedBlock once
 * the runs are laid into a QTextDocument, and six working texts. workingsOverEveryDate checks
 * every sum and difference the date workings write for each day from 1900 to 2050, and compares
 * their outcome lines with reference::chart.
 */
#include "TestMain.h"
#include "report/ChartSection.h"
#include "report/ChartWorkingText.h"
#include "report/Report.h"
#include "richtext/TextDocument.h"
#include "support/ChartReference.h"
#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

#include <QRegularExpression>
#include <QTextDocument>

using namespace velmora;

// The numerology chart as the reader meets it in the report: the section's lines and texts, the
// marks where the PDF puts the cards, the cards themselves, and each number's working written out.
class TestChartReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionLines_data();
    void sectionLines();
    void sectionWithoutABirthDate();
    void sectionLook();
    void cardMarks_data();
    void cardMarks();
    void cards_data();
    void cards();
    void wholeWorkings_data();
    void wholeWorkings();
    void workingLook_data();
    void workingLook();
    void workingsOverEveryDate();

private:
    // A fresh writer on each call, so the runs hold only this chart's section. For an invalid or
    // null date they come back empty, as sectionWithoutABirthDate shows.
    static TextRuns section(const QString& name, QDate birthDate)
    {
        TextRunWriter writer;
        appendChartSection(writer, numerologyChart(name, birthDate));
        return writer.runs();
    }
    // Joins with the program's lineBreak and adds none at the end, matching a working's plain
    // text, which never ends in a break.
    static QString lines(const QStringList& lines) { return lines.join(lineBreak); }
};

void TestChartReport::sectionLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    // Each entry is its line, then "|" and the keys of the texts that follow it.
    QTest::addColumn<QStringList>("entries");

    // Pinnacles and Challenges come from the date alone, so every row born on 28 December 1999
    // shares these eight lines, whatever the name.
    const QStringList johnSmithPeriods{"First Pinnacle: 4, from birth to age 31|pinnacle.4",
        "Second Pinnacle: 2, from age 31 to 40|pinnacle.2", "Third Pinnacle: 6, from age 40 to 49|pinnacle.6",
        "Fourth Pinnacle: 4, from age 49|pinnacle.4", "First Challenge: 2, from birth to age 31|challenge.2",
        "Second Challenge: 0, from age 31 to 40|challenge.0",
        "Third Challenge: 2, from age 40 to 49|challenge.2", "Fourth Challenge: 2, from age 49|challenge.2"};
    QTest::newRow("John Smith, 28 December 1999")
        << "John Smith" << QDate(1999, 12, 28)
        << QStringList{"Heart's Desire Number: 6|heartsdesire.6", "Personality Number: 11|personality.11",
               "Birthday Number: 1|birthday.1", "Maturity Number: 4|maturity.4",
               "Karmic Debt: 14 (Life Path)|karmicdebt.14",
               "Karmic Lessons: 3, 7|karmiclesson.3,karmiclesson.7"}
            + johnSmithPeriods;
    QTest::newRow("two debts, each with its text")
        << "Joan" << QDate(1970, 10, 19)
        << QStringList{"Heart's Desire Number: 7|heartsdesire.7", "Personality Number: 6|personality.6",
               "Birthday Number: 1|birthday.1", "Maturity Number: 5|maturity.5",
               "Karmic Debt: 13 (Destiny), 19 (Birthday)|karmicdebt.13,karmicdebt.19",
               "Karmic Lessons: 2, 3, 4, 7, 8, 9|karmiclesson.2,karmiclesson.3,karmiclesson.4,karmiclesson.7,"
               "karmiclesson.8,karmiclesson.9",
               "First Pinnacle: 2, from birth to age 35|pinnacle.2",
               "Second Pinnacle: 9, from age 35 to 44|pinnacle.9",
               "Third Pinnacle: 11, from age 44 to 53|pinnacle.11",
               "Fourth Pinnacle: 9, from age 53|pinnacle.9",
               "First Challenge: 0, from birth to age 35|challenge.0",
               "Second Challenge: 7, from age 35 to 44|challenge.7",
               "Third Challenge: 7, from age 44 to 53|challenge.7",
               "Fourth Challenge: 7, from age 53|challenge.7"};
    // Debt 13 shows twice in the line, once for each source, but its text key appears once: the
    // section writes each debt's text only once.
    QTest::newRow("the same debt twice: its text once")
        << "Ann Johnson" << QDate(1981, 4, 13)
        << QStringList{"Heart's Desire Number: 4|heartsdesire.4", "Personality Number: 3|personality.3",
               "Birthday Number: 4|birthday.4", "Maturity Number: 7|maturity.7",
               "Karmic Debt: 13 (Heart's Desire), 13 (Birthday)|karmicdebt.13",
               "Karmic Lessons: 2, 3, 4, 7, 9|karmiclesson.2,karmiclesson.3,karmiclesson.4,karmiclesson.7,"
               "karmiclesson.9",
               "First Pinnacle: 8, from birth to age 27|pinnacle.8",
               "Second Pinnacle: 5, from age 27 to 36|pinnacle.5",
               "Third Pinnacle: 4, from age 36 to 45|pinnacle.4",
               "Fourth Pinnacle: 5, from age 45|pinnacle.5",
               "First Challenge: 0, from birth to age 27|challenge.0",
               "Second Challenge: 3, from age 27 to 36|challenge.3",
               "Third Challenge: 3, from age 36 to 45|challenge.3",
               "Fourth Challenge: 3, from age 45|challenge.3"};
    // An entry with no "|" has no text keys, so its "none" line is followed by no text. Here
    // Karmic Debt has no text at all.
    QTest::newRow("no vowel, no debt; Pinnacles of 11 and 22")
        << "Ng" << QDate(1998, 9, 2)
        << QStringList{"Heart's Desire Number: none (the name has no vowels)",
               "Personality Number: 3|personality.3", "Birthday Number: 2|birthday.2",
               "Maturity Number: 5|maturity.5", "Karmic Debt: none",
               "Karmic Lessons: 1, 2, 3, 4, 6, 8, "
               "9|karmiclesson.1,karmiclesson.2,karmiclesson.3,karmiclesson.4,"
               "karmiclesson.6,karmiclesson.8,karmiclesson.9",
               "First Pinnacle: 11, from birth to age 34|pinnacle.11",
               "Second Pinnacle: 11, from age 34 to 43|pinnacle.11",
               "Third Pinnacle: 22, from age 43 to 52|pinnacle.22",
               "Fourth Pinnacle: 9, from age 52|pinnacle.9",
               "First Challenge: 7, from birth to age 34|challenge.7",
               "Second Challenge: 7, from age 34 to 43|challenge.7",
               "Third Challenge: 0, from age 43 to 52|challenge.0",
               "Fourth Challenge: 0, from age 52|challenge.0"};
    // The name's letters are worth only 1 (A) and 9 (I), so the lessons are the digits 2 to 8.
    QTest::newRow("no consonant; every digit but none missing is no name's")
        << "Ai" << QDate(1999, 12, 28)
        << QStringList{"Heart's Desire Number: 1|heartsdesire.1",
               "Personality Number: none (the name has no consonants)", "Birthday Number: 1|birthday.1",
               "Maturity Number: 6|maturity.6", "Karmic Debt: 14 (Life Path)|karmicdebt.14",
               "Karmic Lessons: 2, 3, 4, 5, 6, 7, "
               "8|karmiclesson.2,karmiclesson.3,karmiclesson.4,karmiclesson.5,"
               "karmiclesson.6,karmiclesson.7,karmiclesson.8"}
            + johnSmithPeriods;
    // The name lines drop out, but the Birthday and the eight period lines, which need only the
    // date, stay.
    QTest::newRow("no letters: no name numbers, no Maturity, no lessons")
        << "12 - 3" << QDate(1999, 12, 28)
        << QStringList{"Heart's Desire Number: none (the name has no letters A to Z)",
               "Personality Number: none (the name has no letters A to Z)", "Birthday Number: 1|birthday.1",
               "Maturity Number: none (the name has no letters A to Z)",
               "Karmic Debt: 14 (Life Path)|karmicdebt.14",
               "Karmic Lessons: none (the name has no letters A to Z)"}
            + johnSmithPeriods;
    // This name's letters cover every digit, so "none" stands alone with no bracket and no text,
    // unlike the no-letters row.
    QTest::newRow("every digit a letter's value: no lessons; master numbers 22 and 11")
        << "Olivia Thompson" << QDate(1975, 9, 22)
        << QStringList{"Heart's Desire Number: 1|heartsdesire.1", "Personality Number: 7|personality.7",
               "Birthday Number: 22|birthday.22", "Maturity Number: 7|maturity.7", "Karmic Debt: none",
               "Karmic Lessons: none", "First Pinnacle: 4, from birth to age 28|pinnacle.4",
               "Second Pinnacle: 8, from age 28 to 37|pinnacle.8",
               "Third Pinnacle: 3, from age 37 to 46|pinnacle.3",
               "Fourth Pinnacle: 4, from age 46|pinnacle.4",
               "First Challenge: 5, from birth to age 28|challenge.5",
               "Second Challenge: 0, from age 28 to 37|challenge.0",
               "Third Challenge: 5, from age 37 to 46|challenge.5",
               "Fourth Challenge: 5, from age 46|challenge.5"};
}

void TestChartReport::sectionLines()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QStringList, entries);

    QStringList written;
    for (const QString& entry : entries) {
        // For "A|k1,k2" the trace is "A" LB "T1" LB LB "T2" LB. Each text carries its own break,
        // the texts are joined by a further break, and whole entries are then joined by one more.
        QString text = entry.section(u'|', 0, 0) + lineBreak;
        QStringList texts;
        // section(u'|', 1) is empty when the entry has no "|", and SkipEmptyParts then yields no
        // keys.
        for (const QString& key : entry.section(u'|', 1).split(u',', Qt::SkipEmptyParts))
            texts << contentText(key) + lineBreak;
        written << text + texts.join(lineBreak);
    }
    // The section starts with a break before its heading. The comparison is exact, so a missing or
    // extra break anywhere fails the row.
    const QString expected
        = lineBreak + QStringLiteral("The Numerology Chart") + lineBreak + written.join(lineBreak);
    QCOMPARE(plainText(section(name, birthDate)), expected);
}

void TestChartReport::sectionWithoutABirthDate()
{
    // 31 February 2000 makes an invalid QDate. Both it and a null date give no section at all,
    // even though a name is given.
    QVERIFY(section(QStringLiteral("John Smith"), QDate(2000, 2, 31)).isEmpty());
    QVERIFY(section(QStringLiteral("John Smith"), QDate()).isEmpty());
}

void TestChartReport::sectionLook()
{
    // The heading in bold dark magenta, each caption in bold dark cyan and what follows it in
    // black, as the report's other sections write theirs.
    const TextRuns runs = section(QStringLiteral("John Smith"), QDate(1999, 12, 28));
    // Run 0 comes before the heading, and the heading run carries its own trailing break.
    QCOMPARE(runs.at(1).text, QStringLiteral("The Numerology Chart") + lineBreak);
    QVERIFY(runs.at(1).bold);
    QCOMPARE(runs.at(1).colour, palette::darkMagenta);
    // A caption is a run of its own: a capitalised phrase of letters, apostrophes and spaces
    // ending in ": ", as in "Karmic Lessons: ".
    static const QRegularExpression caption(QStringLiteral("^[A-Z][A-Za-z' ]+: $"));
    // John Smith's section has four number lines, Karmic Debt, Karmic Lessons, four Pinnacles and
    // four Challenges: 14 captions.
    qsizetype captions = 0;
    // Starts after the heading. Every later run, caption or not, must be left-aligned and not
    // underlined.
    for (qsizetype i = 2; i < runs.size(); ++i) {
        const TextRun& run = runs.at(i);
        QVERIFY(!run.underline);
        QCOMPARE(run.alignment, Qt::AlignLeft);
        if (caption.match(run.text).hasMatch()) {
            ++captions;
            QVERIFY2(run.bold && run.colour == palette::darkCyan, qPrintable(run.text));
            // The value written after a caption is the next run, and it must be plain and black.
            QVERIFY(!runs.at(i + 1).bold);
            QCOMPARE(runs.at(i + 1).colour, palette::black);
        } else {
            QVERIFY2(!run.bold && run.colour == palette::black, qPrintable(run.text));
        }
    }
    QCOMPARE(captions, qsizetype(14)); // one for each line of the section
}

void TestChartReport::cardMarks_data()
{
    QTest::addColumn<QString>("name");
    // Entries follow the order of the marks in cardMarks, and an empty string means that mark must
    // not be found.
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("John Smith: every number with its card")
        << "John Smith"
        << QStringList{"Heart's Desire Number: 6", "Personality Number: 11", "Birthday Number: 1",
               "Maturity Number: 4"};
    // Every row uses the date fixed in cardMarks, 28 December 1999, so the Birthday line always
    // reads 1.
    QTest::newRow("no vowel: no mark on its line")
        << "Ng" << QStringList{"", "Personality Number: 3", "Birthday Number: 1", "Maturity Number: 8"};
    QTest::newRow("no letters: the Birthday alone") << "-" << QStringList{"", "", "Birthday Number: 1", ""};
}

void TestChartReport::cardMarks()
{
    QFETCH(QString, name);
    QFETCH(QStringList, marked);

    QTextDocument document;
    // The marks exist only in a document, so the runs are laid into a QTextDocument before the
    // search.
    appendRuns(&document, section(name, QDate(1999, 12, 28)));
    QCOMPARE(markedBlock(&document, int(ChartMark::heading)).text(), QStringLiteral("The Numerology Chart"));
    const QList<ChartMark> marks{
        ChartMark::heartsDesire, ChartMark::personality, ChartMark::birthday, ChartMark::maturity};
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const QTextBlock block = markedBlock(&document, int(marks.at(i)));
        // An invalid block stands for a missing mark and compares as an empty string.
        QCOMPARE(block.isValid() ? block.text() : QString(), marked.at(i));
        // Each mark once: a second search after it finds none.
        QVERIFY(!block.isValid() || !markedBlock(&document, int(marks.at(i)), block).isValid());
    }
    // None of the report's own marks: the PDF's searches for them never land in the chart.
    for (int mark = int(ReportMark::cardSet); mark <= int(ReportMark::yearCards); ++mark)
        QVERIFY2(!markedBlock(&document, mark).isValid(), qPrintable(QString::number(mark)));
}

// Numbers map to cards as the rows show: 11 to Justice, 22 to The Fool and 8 to Strength. A number
// the chart lacks is left out rather than given a card.
void TestChartReport::cards_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QStringList>("cards");

    // clang-format off
    QTest::newRow("John Smith: 6, 11 Justice, 1, 4") << "John Smith" << QDate(1999, 12, 28) << QStringList{"Heart's Desire Number 6 The Lovers", "Personality Number 11 Justice", "Birthday Number 1 The Magician", "Maturity Number 4 The Emperor"};
    QTest::newRow("22 The Fool, 8 Strength") << "Maria Jones" << QDate(1975, 9, 22) << QStringList{"Heart's Desire Number 22 The Fool", "Personality Number 2 The High Priestess", "Birthday Number 22 The Fool", "Maturity Number 5 The Hierophant"};
    QTest::newRow("Mary: Heart's Desire 8 is Strength") << "Mary" << QDate(2000, 1, 1) << QStringList{"Heart's Desire Number 8 Strength", "Personality Number 4 The Emperor", "Birthday Number 1 The Magician", "Maturity Number 7 The Chariot"};
    // Ng has no vowel, so it gets no Heart's Desire card at all. The missing number must not
    // become index 0, The Fool.
    QTest::newRow("no vowel: no card, not The Fool") << "Ng" << QDate(1998, 9, 2) << QStringList{"Personality Number 3 The Empress", "Birthday Number 2 The High Priestess", "Maturity Number 5 The Hierophant"};
    // With an empty name only the Birthday card remains: 2, from the 2nd.
    QTest::newRow("no letters: the Birthday's card alone") << "" << QDate(1998, 9, 2) << QStringList{"Birthday Number 2 The High Priestess"};
    // clang-format on
}

void TestChartReport::cards()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QStringList, cards);

    QStringList found;
    for (const ChartCard& card : chartCards(numerologyChart(name, birthDate))) {
        found << QStringLiteral("%1 %2 %3")
                     .arg(card.caption)
                     .arg(card.number)
                     .arg(tarotCardName(card.cardIndex));
        // Each card is checked by its number against reference::cardName, a table that does not go
        // through chartCards.
        QCOMPARE(tarotCardName(card.cardIndex), QStringView(reference::cardName(card.number)));
    }
    QCOMPARE(found, cards);
    // Number 0 has no card and gives -1.
    QCOMPARE(chartCardIndex(0), -1);
}

void TestChartReport::wholeWorkings_data()
{
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QString>("text");

    const QDate december28(1999, 12, 28);
    // Every working that counts letters repeats these three rule lines after the name and a blank
    // line.
    const QStringList vowelRule{"A, E, I, O and U are vowels.",
        "A Y is a vowel unless a vowel stands next to it.", "Every other letter is a consonant."};
    // clang-format off
    QTest::newRow("John Smith's Heart's Desire") << "heartsDesire" << "John Smith" << december28 << lines(QStringList{"Name: John Smith", ""} + vowelRule + QStringList{"", "Vowels counted:", "John: O 6", "Smith: I 9", "", "Total of the vowels: 15", "1 + 5 = 6", "", "Your Heart's Desire Number is 6."});
    // The total 29 sums to 11, which is kept rather than reduced to 2.
    QTest::newRow("John Smith's Personality: 11 kept") << "personality" << "John Smith" << december28 << lines(QStringList{"Name: John Smith", ""} + vowelRule + QStringList{"", "Consonants counted:", "John: J 1, H 8, N 5", "Smith: S 1, M 4, T 2, H 8", "", "Total of the consonants: 29", "2 + 9 = 11", "11 is a master number and is kept.", "", "Your Personality Number is 11."});
    // Each Y gets a line saying why it counts as it does. Vowel Ys are worth 7, so 1 + 1 + 7 + 7 +
    // 1 = 17, then 8.
    QTest::newRow("each Y and why it counts as it does") << "heartsDesire" << "Maya Yvy Kay" << december28 << lines(QStringList{"Name: Maya Yvy Kay", ""} + vowelRule + QStringList{"The Y in Maya: A before it and A after it, so a consonant.", "The first Y in Yvy: no vowel next to it, so a vowel.", "The second Y in Yvy: no vowel next to it, so a vowel.", "The Y in Kay: A before it, so a consonant.", "", "Vowels counted:", "Maya: A 1, A 1", "Yvy: Y 7, Y 7", "Kay: A 1", "", "Total of the vowels: 17", "1 + 7 = 8", "", "Your Heart's Desire Number is 8."});
    // 19 reduces twice, 1 + 9 = 10 and then 1 + 0 = 1: reduction goes on until one digit or a
    // master number is left.
    QTest::newRow("a Y before a vowel") << "personality" << "Yolanda" << december28 << lines(QStringList{"Name: Yolanda", ""} + vowelRule + QStringList{"The Y in Yolanda: O after it, so a consonant.", "", "Consonants counted:", "Yolanda: Y 7, L 3, N 5, D 4", "", "Total of the consonants: 19", "1 + 9 = 10", "1 + 0 = 1", "", "Your Personality Number is 1."});
    QTest::newRow("no vowel: why there is no number") << "heartsDesire" << "Ng" << december28 << lines(QStringList{"Name: Ng", ""} + vowelRule + QStringList{"", "The name has no vowels, so it has no Heart's Desire Number."});
    QTest::newRow("no consonant: why there is no number") << "personality" << "Ai" << december28 << lines(QStringList{"Name: Ai", ""} + vowelRule + QStringList{"", "The name has no consonants, so it has no Personality Number."});
    // With no letters the working is a single sentence, with no Name line and no rule lines.
    QTest::newRow("no letters: one sentence") << "heartsDesire" << "1 - 2" << december28 << "The name has no letters A to Z, so it has no Heart's Desire Number.";
    QTest::newRow("the 28th") << "birthday" << "" << december28 << lines({"Day of birth: 28", "2 + 8 = 10", "1 + 0 = 1", "", "Your Birthday Number is 1."});
    QTest::newRow("the 29th: 11 kept") << "birthday" << "" << QDate(2000, 2, 29) << lines({"Day of birth: 29", "2 + 9 = 11", "11 is a master number and is kept.", "", "Your Birthday Number is 11."});
    // 22 gets no sum line; a master number is kept as it stands.
    QTest::newRow("the 22nd: kept as it is") << "birthday" << "" << QDate(2000, 1, 22) << lines({"Day of birth: 22", "22 is a master number and is kept.", "", "Your Birthday Number is 22."});
    QTest::newRow("the 5th") << "birthday" << "" << QDate(2000, 1, 5) << lines({"Day of birth: 5", "The day has one digit: it is the number.", "", "Your Birthday Number is 5."});
    QTest::newRow("John Smith's Maturity") << "maturity" << "John Smith" << december28 << lines({"Life Path Number: 5", "Destiny Number: 8", "", "Total: Life Path + Destiny", "5 + 8 = 13", "1 + 3 = 4", "", "Your Maturity Number is 4."});
    // 22 + 7 = 29 gives 11 by its digit sum, and that 11 is kept.
    QTest::newRow("Maturity 22 + 7: 11 by the digit sum") << "maturity" << "Tom Lee" << QDate(1999, 9, 3) << lines({"Life Path Number: 22", "Destiny Number: 7", "", "Total: Life Path + Destiny", "22 + 7 = 29", "2 + 9 = 11", "11 is a master number and is kept.", "", "Your Maturity Number is 11."});
    QTest::newRow("no Destiny, no Maturity") << "maturity" << "-" << december28 << "The name has no letters A to Z, so it has no Destiny Number and no Maturity Number.";
    // A name total is a debt if it or its digit sum is 13, 14, 16 or 19; 44 sums to 8, so no debt.
    // The Life Path total and the day are judged with no sum line.
    QTest::newRow("John Smith's Karmic Debt and Lessons") << "karmic" << "John Smith" << december28 << lines({"Karmic Debt: 13, 14, 16 or 19", "For the name's totals, their digit sums count too.", "", "Life Path total: 14", "14 is a Karmic Debt.", "", "Destiny letter total: 44", "4 + 4 = 8", "No Karmic Debt.", "", "Heart's Desire vowel total: 15", "1 + 5 = 6", "No Karmic Debt.", "", "Personality consonant total: 29", "2 + 9 = 11", "No Karmic Debt.", "", "Day of birth: 28", "No Karmic Debt.", "", "Your Karmic Debt: 14 (Life Path).", "", "Karmic Lessons: the digits no letter is worth", "The letters are worth 1, 2, 4, 5, 6, 8, 9.", "", "Your Karmic Lessons: 3, 7."});
    QTest::newRow("debts by a digit sum and the day; no lessons") << "karmic" << "Olivia Thompson" << QDate(1962, 7, 16) << lines({"Karmic Debt: 13, 14, 16 or 19", "For the name's totals, their digit sums count too.", "", "Life Path total: 23", "No Karmic Debt.", "", "Destiny letter total: 71", "7 + 1 = 8", "No Karmic Debt.", "", "Heart's Desire vowel total: 37", "3 + 7 = 10", "No Karmic Debt.", "", "Personality consonant total: 34", "3 + 4 = 7", "No Karmic Debt.", "", "Day of birth: 16", "16 is a Karmic Debt.", "", "Your Karmic Debt: 16 (Birthday).", "", "Karmic Lessons: the digits no letter is worth", "The letters are worth 1, 2, 3, 4, 5, 6, 7, 8, 9.", "", "Every digit is some letter's value: you have no Karmic Lessons."});
    // With an empty name every total is 0 and gets no sum line, and the lessons end with the
    // no-letters sentence.
    QTest::newRow("no letters: no Karmic Lessons") << "karmic" << "" << december28 << lines({"Karmic Debt: 13, 14, 16 or 19", "For the name's totals, their digit sums count too.", "", "Life Path total: 14", "14 is a Karmic Debt.", "", "Destiny letter total: 0", "No Karmic Debt.", "", "Heart's Desire vowel total: 0", "No Karmic Debt.", "", "Personality consonant total: 0", "No Karmic Debt.", "", "Day of birth: 28", "No Karmic Debt.", "", "Your Karmic Debt: 14 (Life Path).", "", "Karmic Lessons: the digits no letter is worth", "", "The name has no letters A to Z, so it has no Karmic Lessons."});
    // December counts 3 (1 + 2), day 28 counts 1 and 1999 counts 1. The first period ends at 36
    // minus the Life Path, 36 - 5 = 31, and each of the next two lasts nine years.
    QTest::newRow("John Smith's Pinnacles and Challenges") << "pinnacles" << "John Smith" << december28 << lines({"Birth date: 28 December 1999", "", "Month: December", "October to December count 1 to 3, so December counts 3.", "", "Day: 28", "2 + 8 = 10", "1 + 0 = 1", "The day counts 1.", "", "Year: 1999", "1 + 9 + 9 + 9 = 28", "2 + 8 = 10", "1 + 0 = 1", "The year counts 1.", "", "First Pinnacle: month + day", "3 + 1 = 4", "Second Pinnacle: day + year", "1 + 1 = 2", "Third Pinnacle: first + second", "4 + 2 = 6", "Fourth Pinnacle: month + year", "3 + 1 = 4", "", "A Challenge takes the smaller number from the larger.", "First Challenge: month - day", "3 - 1 = 2", "Second Challenge: day - year", "1 - 1 = 0", "Third Challenge: first - second", "2 - 0 = 2", "Fourth Challenge: month - year", "3 - 1 = 2", "", "Life Path Number: 5", "36 - 5 = 31", "The first period ends at age 31; the next two last nine years each.", "First period: from birth to age 31", "Second period: from age 31 to 40", "Third period: from age 40 to 49", "Fourth period: from age 49", "", "Your Pinnacles: 4, 2, 6, 4.", "Your Challenges: 2, 0, 2, 2."});
    // The master Pinnacles 11 and 22 are kept, but the Challenges use the month, day and year
    // counts: 9 - 2 = 7, and 7 - 7 = 0 for the third.
    QTest::newRow("master Pinnacles kept") << "pinnacles" << "" << QDate(1998, 9, 2) << lines({"Birth date: 2 September 1998", "", "Month: September", "September counts 9.", "", "Day: 2", "The day counts 2.", "", "Year: 1998", "1 + 9 + 9 + 8 = 27", "2 + 7 = 9", "The year counts 9.", "", "First Pinnacle: month + day", "9 + 2 = 11", "11 is a master number and is kept.", "Second Pinnacle: day + year", "2 + 9 = 11", "11 is a master number and is kept.", "Third Pinnacle: first + second", "11 + 11 = 22", "22 is a master number and is kept.", "Fourth Pinnacle: month + year", "9 + 9 = 18", "1 + 8 = 9", "", "A Challenge takes the smaller number from the larger.", "First Challenge: month - day", "9 - 2 = 7", "Second Challenge: day - year", "9 - 2 = 7", "Third Challenge: first - second", "7 - 7 = 0", "Fourth Challenge: month - year", "9 - 9 = 0", "", "Life Path Number: 2", "36 - 2 = 34", "The first period ends at age 34; the next two last nine years each.", "First period: from birth to age 34", "Second period: from age 34 to 43", "Third period: from age 43 to 52", "Fourth period: from age 52", "", "Your Pinnacles: 11, 11, 22, 9.", "Your Challenges: 7, 7, 0, 0."});
    // Life Path 11 is reduced to 2 only for the ages, so the first period ends at 36 - 2 = 34.
    QTest::newRow("Life Path 11 counts 2 for the ages") << "pinnacles" << "" << QDate(1908, 1, 1) << lines({"Birth date: 1 January 1908", "", "Month: January", "January counts 1.", "", "Day: 1", "The day counts 1.", "", "Year: 1908", "1 + 9 + 0 + 8 = 18", "1 + 8 = 9", "The year counts 9.", "", "First Pinnacle: month + day", "1 + 1 = 2", "Second Pinnacle: day + year", "1 + 9 = 10", "1 + 0 = 1", "Third Pinnacle: first + second", "2 + 1 = 3", "Fourth Pinnacle: month + year", "1 + 9 = 10", "1 + 0 = 1", "", "A Challenge takes the smaller number from the larger.", "First Challenge: month - day", "1 - 1 = 0", "Second Challenge: day - year", "9 - 1 = 8", "Third Challenge: first - second", "8 - 0 = 8", "Fourth Challenge: month - year", "9 - 1 = 8", "", "Life Path Number: 11", "1 + 1 = 2", "For the ages it counts 2.", "36 - 2 = 34", "The first period ends at age 34; the next two last nine years each.", "First period: from birth to age 34", "Second period: from age 34 to 43", "Third period: from age 43 to 52", "Fourth period: from age 52", "", "Your Pinnacles: 2, 1, 3, 1.", "Your Challenges: 0, 8, 8, 8."});
    // The ordinal words stop at the tenth, so the eleventh Y is "the next". 11 × 7 = 77, then 14,
    // then 5.
    QTest::newRow("eleven Ys in a word") << "heartsDesire" << QString(11, u'Y') << december28 << lines(QStringList{"Name: YYYYYYYYYYY", ""} + vowelRule + QStringList{"The first Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The second Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The third Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The fourth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The fifth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The sixth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The seventh Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The eighth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The ninth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The tenth Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "The next Y in YYYYYYYYYYY: no vowel next to it, so a vowel.", "", "Vowels counted:", "YYYYYYYYYYY: Y 7, Y 7, Y 7, Y 7, Y 7, Y 7, Y 7, Y 7, Y 7, Y 7, Y 7", "", "Total of the vowels: 77", "7 + 7 = 14", "1 + 4 = 5", "", "Your Heart's Desire Number is 5."});
    // A 30-letter word is cut to its first 24 letters plus an ellipsis in the Y and counted lines,
    // while the Name line shows it whole.
    QTest::newRow("a long word named by its start") << "heartsDesire" << QString(QString(29, u'B') + u'Y') << december28 << lines(QStringList{"Name: " + QString(29, u'B') + u'Y', ""} + vowelRule + QStringList{"The Y in " + QString(24, u'B') + QChar(0x2026) + ": no vowel next to it, so a vowel.", "", "Vowels counted:", QString(24, u'B') + QChar(0x2026) + ": Y 7", "", "Total of the vowels: 7", "", "Your Heart's Desire Number is 7."});
    // An impossible date and a null date each give only the sentence saying the date is not one of
    // the calendar.
    QTest::newRow("no date: one sentence") << "pinnacles" << "John Smith" << QDate(2000, 2, 31) << "The birth date is not a date of the calendar.";
    QTest::newRow("no date: no Birthday") << "birthday" << "John Smith" << QDate() << "The birth date is not a date of the calendar.";
    // clang-format on
}

namespace {

// Maps a working's key to its function. Any key not listed here falls through to the pinnacles
// working.
TextRuns workingText(const QString& working, const NumerologyChart& chart)
{
    if (working == QLatin1String("heartsDesire"))
        return heartsDesireWorkingText(chart);
    if (working == QLatin1String("personality"))
        return personalityWorkingText(chart);
    if (working == QLatin1String("birthday"))
        return birthdayWorkingText(chart);
    if (working == QLatin1String("maturity"))
        return maturityWorkingText(chart);
    if (working == QLatin1String("karmic"))
        return karmicWorkingText(chart);
    return pinnaclesWorkingText(chart);
}

// The six keys workingText knows; workingLook runs every one of them on each chart.
const QStringList allWorkings{"heartsDesire", "personality", "birthday", "maturity", "karmic", "pinnacles"};

} // namespace

void TestChartReport::wholeWorkings()
{
    QFETCH(QString, working);
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QString, text);
    // The chart is built anew for each row, and the whole plain text is compared, so every line,
    // sum and blank line must match.
    QCOMPARE(plainText(workingText(working, numerologyChart(name, birthDate))), text);
}

void TestChartReport::workingLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::newRow("John Smith") << "John Smith" << QDate(1999, 12, 28);
    QTest::newRow("Y both ways, masters") << "Maya Yvy Kay" << QDate(1998, 9, 2);
    QTest::newRow("no vowels, Life Path 22") << "Ng" << QDate(1999, 9, 3);
    QTest::newRow("no letters") << "-" << QDate(2000, 2, 29);
    // A name of 5000 Zs, so the look is also checked on a very long name.
    QTest::newRow("past the limit") << QString(5000, u'Z') << QDate(1970, 10, 19);
    QTest::newRow("no date") << "John Smith" << QDate();
}

void TestChartReport::workingLook()
{
    // Every chart working reads as the others do: the palette's colours, nothing underlined, the
    // numbers in bold (digits stand in plain text only where a note states the rule itself), the
    // program's line breaks, and a last line giving the outcome in the colour of the number.
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    // One chart feeds all six workings, so every working of a row describes the same numbers.
    const NumerologyChart chart = numerologyChart(name, birthDate);
    const QList<QColor> colours{
        palette::black, palette::darkRed, palette::darkGreen, palette::darkCyan, palette::darkMagenta};
    // Digits in plain runs are allowed only inside these two phrases: the "1 to 3" of the month
    // rule, and "32,767".
    static const QRegularExpression ruleNumbers(QStringLiteral("1 to 3|32,767"));
    for (const QString& which : allWorkings) {
        const TextRuns runs = workingText(which, chart);
        QVERIFY(!runs.isEmpty());
        for (const TextRun& run : runs) {
            // Only the five palette colours listed above may appear.
            QVERIFY2(colours.contains(run.colour), qPrintable(which + u' ' + run.text));
            QVERIFY(!run.underline);
            QCOMPARE(run.alignment, Qt::AlignLeft);
            if (!run.bold) {
                const QString withoutRules = QString(run.text).remove(ruleNumbers);
                QVERIFY2(!withoutRules.contains(QRegularExpression(QStringLiteral("\\d"))),
                    qPrintable(which + u' ' + run.text));
            }
        }
        const QString text = plainText(runs);
        QVERIFY(!text.contains(u'\r'));
        // The plain text of a working never ends in a break, so a caller adds its own, as
        // workingsOverEveryDate does.
        QVERIFY(!text.endsWith(lineBreak));
        const bool oneSentence = !text.contains(lineBreak);
        // A working that is one sentence, such as for an invalid date, ends in black; a longer one
        // ends its outcome line in dark cyan.
        QCOMPARE(runs.constLast().colour, oneSentence ? palette::black : palette::darkCyan);
    }
}

// The workings of the date as the reader reads them, for every birth date from 1900 to 2050, with a
// name that moves with the date: every sum and difference written is right, and the numbers,
// debts and ages named are those the rules give, worked out by the test on its own.
void TestChartReport::workingsOverEveryDate()
{
    // Matches a line that is only a sum, as "1 + 9 + 9 + 9 = 28"; the terms are added back and
    // compared with the written total.
    static const QRegularExpression sum(QStringLiteral("^(\\d+(?: \\+ \\d+)+) = (\\d+)$"));
    // Matches a line such as "36 - 5 = 31". The result must be right and must not be negative,
    // since a Challenge takes the smaller number from the larger.
    static const QRegularExpression difference(QStringLiteral("^(\\d+) - (\\d+) = (\\d+)$"));
    const QStringList names{
        "John Smith", "Ann Lee", "Murray", "Ng", "Olivia Thompson", "Andrew", "-", "Joan"};
    for (QDate date(1900, 1, 1); date <= QDate(2050, 12, 31); date = date.addDays(1)) {
        // The Julian day modulo eight picks the name, so consecutive days cycle through all eight,
        // among them "-", which has no letters.
        const QString& name = names.at(date.toJulianDay() % names.size());
        const NumerologyChart chart = numerologyChart(name, date);
        const reference::Chart expected = reference::chart(name, date);
        QString fault;
        // Starting with a break and ending each working with one puts a break on both sides of
        // every line. The contains check below then matches whole lines only, so "Fourth period:
        // from age 4" cannot match inside "from age 49".
        QString all = lineBreak;
        // Only the workings that depend on the date are read; the Heart's Desire and Personality
        // workings depend on the name alone.
        for (const QString which : {"birthday", "maturity", "karmic", "pinnacles"})
            all += plainText(workingText(which, chart)) + lineBreak;
        // The leading and final breaks give empty lines here, and those match neither pattern.
        for (const QString& line : all.split(lineBreak)) {
            if (const QRegularExpressionMatch match = sum.match(line); match.hasMatch()) {
                int total = 0;
                for (const QString& term : match.captured(1).split(QStringLiteral(" + ")))
                    total += term.toInt();
                if (total != match.captured(2).toInt())
                    fault += QStringLiteral(" \"%1\" does not add up").arg(line);
            } else if (const QRegularExpressionMatch minus = difference.match(line); minus.hasMatch()) {
                if (minus.captured(1).toInt() - minus.captured(2).toInt() != minus.captured(3).toInt()
                    || minus.captured(3).toInt() < 0)
                    fault += QStringLiteral(" \"%1\" is wrong").arg(line);
            }
        }
        // The three ages at which the first three periods end, each used both as an end and as the
        // next start.
        const QList<int>& ends = expected.periodEnds;
        QStringList expectedLines{QStringLiteral("Your Birthday Number is %1.").arg(expected.birthday),
            QStringLiteral("Your Pinnacles: %1.")
                .arg(reference::joined(expected.pinnacles, QStringLiteral(", "))),
            QStringLiteral("Your Challenges: %1.")
                .arg(reference::joined(expected.challenges, QStringLiteral(", "))),
            QStringLiteral("First period: from birth to age %1").arg(ends.at(0)),
            QStringLiteral("Second period: from age %1 to %2").arg(ends.at(0)).arg(ends.at(1)),
            QStringLiteral("Third period: from age %1 to %2").arg(ends.at(1)).arg(ends.at(2)),
            QStringLiteral("Fourth period: from age %1").arg(ends.at(2)),
            expected.debts.isEmpty()
                ? QStringLiteral("You have no Karmic Debt.")
                : QStringLiteral("Your Karmic Debt: %1.").arg(expected.debts.join(QStringLiteral(", ")))};
        // The reference gives a Maturity of 0 when there is none, as for "-", and then no Maturity
        // line is looked for.
        if (expected.maturity != 0)
            expectedLines << QStringLiteral("Your Maturity Number is %1.").arg(expected.maturity);
        for (const QString& line : expectedLines) {
            if (!all.contains(lineBreak + line + lineBreak))
                fault += QStringLiteral(" no line \"%1\"").arg(line);
        }
        // All faults of one date are gathered and reported together with the date and the name.
        // QFAIL ends the test at the first failing date among the 55,152 days.
        if (!fault.isEmpty())
            QFAIL(qPrintable(date.toString(Qt::ISODate) + u' ' + name + u':' + fault));
    }
}

VELMORA_CORE_TEST_MAIN(TestChartReport)
#include "test_chart_report.moc"
