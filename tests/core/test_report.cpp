#include "TestMain.h"
#include "numerology/Months.h"
#include "reading/CurrentReading.h"
#include "reading/ReadingState.h"
#include "report/Report.h"
#include "report/ReportSources.h"
#include "support/ChartReference.h"
#include "tables/CartomancyTables.h"
#include "tables/ContentTexts.h"
#include "tables/NumberCardSets.h"
#include "tables/NumberProfiles.h"

using namespace velmora;

namespace {
// The day the report is composed on: the Year Cards in force and the Personal Year count from it.
const QDate today(2026, 12, 13);
} // namespace

// The report: the whole reading as rich text, and the print buffer built from it.
class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void beginningOfAReport();
    void formatOfEachKindOfLine();
    void nameWithoutLetters();
    void textsKeepTheirLineBreaks();
    void spreadSection();
    void spreadSectionRuns();
    void yearAheadSection();
    void yearAheadCards_data();
    void yearAheadCards();
    void chartSectionEndsTheReport_data();
    void chartSectionEndsTheReport();
    void printBuffer();

private:
    // A number page as the result window shows it after the profile was written.
    static DisplayedProfile shownProfile(qint16 number, bool lifePath);
    ReportSources reading(
        const QString& name, const QString& birthDate, qint16 lifePath, qint16 destiny) const;
    static QStringList lines(const TextRuns& runs) { return plainText(runs).split(QStringLiteral("\n")); }

    CartomancyTables m_tables;
};

void TestReport::initTestCase()
{
    m_tables = builtInCartomancyTables();
}

DisplayedProfile TestReport::shownProfile(qint16 number, bool lifePath)
{
    const NumberProfile* profile = findNumberProfile(number);
    if (!profile) // a number without a profile shows nothing
        return {};
    return {{profile->numberLabel.toString(), profile->planet.toString(), profile->luckyDay.toString(),
                profile->bestDay.toString(), profile->bestColors.toString(), profile->luckyStones.toString()},
        lifePath ? profile->lifePathText() : profile->destinyText(), profile->planetText()};
}

ReportSources TestReport::reading(
    const QString& name, const QString& birthDate, qint16 lifePath, qint16 destiny) const
{
    ReportSources sources;
    sources.name = name;
    sources.birthDate = birthDate;
    const QStringList parts = birthDate.split(u' ');
    sources.bornOn = dateOf(parts.value(0), parts.value(1), parts.value(2));
    sources.lifePath = shownProfile(lifePath, true);
    sources.destiny = shownProfile(destiny, false);
    sources.lifePathNumber = lifePath;
    sources.destinyNumber = destiny;
    sources.spreadDraw = {5, 10, 15, 20, 25, 30, 45, 60, 77};
    sources.deck = m_tables.tarotDeck;
    sources.numerologySpread = m_tables.spreadCatalogue.at(numerologySpreadSlot);
    sources.chart = numerologyChart(name, sources.bornOn);
    return sources;
}

void TestReport::beginningOfAReport()
{
    const QStringList report = lines(composeReport(reading("Ann Lee", "1 January 1999", 3, 6), today));
    const NumberProfile* three = findNumberProfile(3);
    const auto set = cardSetFor(3);
    const NumberCard& empress = set->cards[0];
    const QStringList expected{
        "Name: Ann Lee",
        "",
        "Date of Birth: 1 January 1999",
        "",
        "Tarot & Life Path Number",
        lifePathExplanation(),
        "Life Path Number: 3",
        three->lifePathText(),
        "Associated Planet: Jupiter",
        three->planetText(),
        "Lucky Day: Thursday",
        "Best Day: 3rd, 12th, 21st, 30th",
        "Best Colors: Purple, Mauve And Violet",
        "Lucky Stones: Amethyst",
        "",
        "Cards Use: ",
        "Card Name: The Empress - Major Arcana",
        "Card Description: " + empress.description(),
        "Card Keywords: Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature.",
        "",
    };
    QCOMPARE(report.mid(0, expected.size()), expected);
    // The three further cards of 3 follow in the same form, then the Destiny section.
    for (int card = 1; card < 4; ++card) {
        const int at = 16 + 4 * card;
        QCOMPARE(report.at(at), "Card Name: " + set->cards[card].title.toString());
        QCOMPARE(report.at(at + 3), QString());
    }
    QCOMPARE(report.at(32), QStringLiteral("Tarot & Destiny Number"));
    QCOMPARE(report.at(33), destinyExplanation());
    QCOMPARE(report.at(34), QStringLiteral("Destiny Number: 6"));
}

void TestReport::formatOfEachKindOfLine()
{
    const TextRuns runs = composeReport(reading("Ann Lee", "1 January 1999", 3, 6), today);
    const auto runOf = [&](const QString& text) {
        const auto it
            = std::find_if(runs.begin(), runs.end(), [&](const TextRun& run) { return run.text == text; });
        return it == runs.end() ? TextRun{} : *it;
    };
    using namespace palette;
    struct Expect
    {
        QString text;
        QColor colour;
        bool bold;
    };
    const QList<Expect> expected{
        {"Name: ", darkCyan, true},
        {"Ann Lee\n\n", black, false},
        {"Tarot & Life Path Number\n", darkMagenta, true},
        {lifePathExplanation() + "\n", darkMagenta, false},
        {"Life Path Number: ", darkCyan, true},
        {"3\n", black, false},
        {"Cards Use: \n", darkCyan, true},
        {"Card Name: ", darkGreen, true},
        {"Card Keywords: ", darkGreen, true},
        {"Numerology Spread\n", darkMagenta, true},
        {m_tables.spreadCatalogue.at(14).description + "\n", darkMagenta, true},
        {"\nPosition 1: \n", darkCyan, true},
        {"Card 1 - You see yourself as an Innovator.", black, false},
        {"Birth Cards and the Year Ahead\n", darkMagenta, true},
        {"Birth Cards: \n", darkCyan, true},
        {"Personal Year Number for 2026: ", darkCyan, true},
        {"Year Card: \n", darkCyan, true},
        {"From 1 January 2026 to 31 December 2026: ", darkGreen, true},
        {"From 1 January 2027: ", darkGreen, true},
    };
    for (const Expect& e : expected) {
        const TextRun run = runOf(e.text);
        QVERIFY2(run.text == e.text, qPrintable("no run " + e.text));
        QCOMPARE(run.colour, e.colour);
        QCOMPARE(run.bold, e.bold);
    }
    for (const TextRun& run : runs) {
        QVERIFY(!run.underline);
        QCOMPARE(run.alignment, Qt::Alignment(Qt::AlignLeft));
    }
}

void TestReport::nameWithoutLetters()
{
    // A name without letters has no Destiny number: its section says so in one line after the
    // explanation, and neither a profile nor a card follows before the spread.
    const QStringList report = lines(composeReport(reading("1234", "5 May 1955", 7, 0), today));
    const int destiny = int(report.indexOf(QStringLiteral("Tarot & Destiny Number")));
    QVERIFY(destiny > 0);
    const QStringList expected{"Tarot & Destiny Number", destinyExplanation(),
        "Destiny Number: none, as the name has no letters A to Z to count.", "", "Numerology Spread"};
    QCOMPARE(report.mid(destiny, expected.size()), expected);
    // The Life Path section before it is whole, with its own "Cards Use: " and cards.
    QCOMPARE(report.count(QStringLiteral("Cards Use: ")), 1);
    QVERIFY(report.indexOf(QStringLiteral("Cards Use: ")) < destiny);
    QVERIFY(report.contains(QStringLiteral("Life Path Number: 7")));
}

void TestReport::textsKeepTheirLineBreaks()
{
    const QString report = plainText(composeReport(reading("Bea", "2 February 2000", 2, 4), today));
    QVERIFY(report.contains(findNumberProfile(2)->planetText() + QStringLiteral("\n")));
    QVERIFY(report.contains(QStringLiteral("Associated Planet: Moon\nThe Moon expresses personality")));
    QVERIFY(report.contains(findNumberProfile(4)->destinyText()));
    QCOMPARE(findNumberProfile(4)->destinyText().count(QStringLiteral("\n")), 1);
}

void TestReport::spreadSection()
{
    const ReportSources sources = reading("Ann Lee", "1 January 1999", 11, 22);
    const QString report = plainText(composeReport(sources, today));
    const QStringList all = report.split(QStringLiteral("\n"));
    const int heading = int(all.indexOf(QStringLiteral("Numerology Spread")));
    QCOMPARE(all.at(heading + 1), sources.numerologySpread.description);
    for (int k = 0; k < 9; ++k) {
        const TarotCard& card = sources.deck.at(sources.spreadDraw.at(k));
        const int at = heading + 2 + 9 * k;
        // One empty line before each position, each label alone on its line.
        const QStringList block{"", QStringLiteral("Position %1: ").arg(k + 1),
            sources.numerologySpread.positions.at(k), "Card Name: ", card.name, "Keywords: ", card.keywords,
            "Description: ", card.description};
        QCOMPARE(all.mid(at, block.size()), block);
    }
    // The ninth description and one empty line lead into the year ahead, without the spread
    // text's closing lines or any special interpretation.
    QVERIFY(report.contains(
        sources.deck.at(77).description + QStringLiteral("\n\nBirth Cards and the Year Ahead\n")));
    QVERIFY(!report.contains(QStringLiteral("Special Interpretation")));
    QVERIFY(!report.contains(QStringLiteral("Thank You")));
    // Numbers 11 and 22 list one card each.
    QCOMPARE(report.count(QStringLiteral("Card Name: Justice - Major Arcana")), 1);
    QCOMPARE(report.count(QStringLiteral("Card Name: The Fool - Major Arcana")), 1);
    // Besides the Birth Card of 1 January 1999 (2001 gives 3, The Empress).
    QCOMPARE(report.count(QStringLiteral("\nCard Name: ")), 2 + 9 + 1);
}

void TestReport::spreadSectionRuns()
{
    const ReportSources sources = reading("Ann Lee", "1 January 1999", 3, 6);
    const TextRuns runs = composeReport(sources, today);
    const auto heading = std::find_if(runs.begin(), runs.end(),
        [](const TextRun& run) { return run.text == QLatin1String("Numerology Spread\n"); });
    QVERIFY(heading != runs.end());

    // From the heading to the end, each run with its colour and weight: the heading and the
    // spread's description bold in dark magenta, each label bold in dark cyan, each value plain
    // black.
    using namespace palette;
    const QString newline = QStringLiteral("\n");
    const auto run = [](const QString& text, const QColor& colour, bool bold) {
        return TextRun{text, colour, bold, false, Qt::AlignLeft};
    };
    TextRuns expected{run("Numerology Spread" + newline, darkMagenta, true),
        run(sources.numerologySpread.description + newline, darkMagenta, true)};
    for (int k = 0; k < 9; ++k) {
        const TarotCard& card = sources.deck.at(sources.spreadDraw.at(k));
        expected << run(newline + "Position " + QString::number(k + 1) + ": " + newline, darkCyan, true)
                 << run(sources.numerologySpread.positions.at(k), black, false)
                 << run(newline + "Card Name: " + newline, darkCyan, true) << run(card.name, black, false)
                 << run(newline + "Keywords: ", darkCyan, true) << run(newline + card.keywords, black, false)
                 << run(newline + "Description: ", darkCyan, true)
                 << run(newline + card.description + newline, black, false);
    }
    // The heading and the line before the first position are marked for the PDF's grid.
    expected[0].blockMark = int(ReportMark::spreadHeading);
    expected[2].blockMark = int(ReportMark::spreadPositions);
    const auto yearAhead = std::find_if(heading, runs.end(), [](const TextRun& candidate) {
        return candidate.text == QLatin1String("Birth Cards and the Year Ahead\n");
    });
    QVERIFY(yearAhead != runs.end());
    // One empty line parts the spread from the year ahead, whose heading is marked for the PDF.
    QCOMPARE((yearAhead - 1)->text, QStringLiteral("\n"));
    QCOMPARE(yearAhead->blockMark, int(ReportMark::yearAheadHeading));
    const TextRuns section(heading, yearAhead - 1);
    QCOMPARE(section.size(), expected.size());
    for (int i = 0; i < section.size(); ++i) {
        QCOMPARE(section.at(i).text, expected.at(i).text);
        QVERIFY2(section.at(i) == expected.at(i),
            qPrintable(QStringLiteral("format of run %1: %2").arg(i).arg(section.at(i).text.left(40))));
    }
}

void TestReport::yearAheadSection()
{
    ReportSources sources = reading("John Smith", "28 December 1999", 5, 9);
    const QStringList report = lines(composeReport(sources, today));
    const int at = int(report.indexOf(QStringLiteral("Birth Cards and the Year Ahead")));
    QVERIFY(at > 0);
    // 12 + 28 + 1999 = 2039 gives 14 and 5; 2025 gives 13, 2026 gives 14; 3 + 1 + 1 = 5 in 2026.
    const QStringList expected{"Birth Cards and the Year Ahead", "Birth Cards: ", "Card Name: Temperance",
        contentText("birthcard.14"), "", "Card Name: The Hierophant", contentText("birthcard.5"), "",
        "Personal Year Number for 2026: 5", contentText("personalyear.5"), "",
        "Year Card: ", "From 28 December 2025 to 27 December 2026: Death", contentText("yearcard.13"), "",
        "From 28 December 2026: Temperance", "", "The Numerology Chart"};
    QCOMPARE(report.mid(at, expected.size()), expected);

    // The lines that lead into the PDF's pictures are marked.
    const TextRuns runs = composeReport(sources, today);
    const auto markOf = [&](const QString& text) {
        const auto it
            = std::find_if(runs.begin(), runs.end(), [&](const TextRun& run) { return run.text == text; });
        return it == runs.end() ? -1 : it->blockMark;
    };
    QCOMPARE(markOf("Birth Cards: \n"), int(ReportMark::birthCards));
    QCOMPARE(markOf("Year Card: \n"), int(ReportMark::yearCards));

    // On the birthday the next card takes over, and the Personal Year has already turned.
    const QStringList onBirthday = lines(composeReport(sources, QDate(2026, 12, 28)));
    QVERIFY(onBirthday.contains("From 28 December 2026 to 27 December 2027: Temperance"));
    QVERIFY(onBirthday.contains("From 28 December 2027: The Devil"));
    // The Personal Year turns on 1 January, and the line names the year it holds for.
    QVERIFY(lines(composeReport(sources, QDate(2027, 1, 1))).contains("Personal Year Number for 2027: 6"));

    // Without a date of the calendar there is nothing to count: the report ends with the spread.
    sources.bornOn = QDate();
    sources.chart = numerologyChart(sources.name, QDate());
    const QString withoutDate = plainText(composeReport(sources, today));
    QVERIFY(!withoutDate.contains(QStringLiteral("Birth Cards")));
    QVERIFY(!withoutDate.contains(QStringLiteral("Numerology Chart")));
    QVERIFY(withoutDate.endsWith(sources.deck.at(77).description + QStringLiteral("\n")));
}

// The cards are named, and their texts chosen, by the number printed on them: 22 is The Fool's
// text 0, 8 is Strength and 11 Justice although the deck holds them the other way round.
void TestReport::yearAheadCards_data()
{
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QStringList>("birthCards"); // "name|text key"
    QTest::addColumn<int>("personalYear");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("currentKey");
    QTest::addColumn<QString>("next");

    // 1 + 12 + 1980 = 1993 gives 22 and 4; in 2026: 1 + 3 + 1 = 5; 13 + 2026 = 2039 gives 14,
    // 2040 gives 6.
    QTest::newRow("22 is The Fool") << "12 January 1980"
                                    << QStringList{"The Fool|birthcard.0", "The Emperor|birthcard.4"} << 5
                                    << "From 12 January 2026 to 11 January 2027: Temperance"
                                    << "yearcard.14"
                                    << "From 12 January 2027: The Lovers";
    // 16 + 1990 = 2006 gives 8 alone, as does 16 + 2026 = 2042; 2043 gives 9. 1 + 6 + 1 = 8.
    QTest::newRow("8 is Strength") << "6 October 1990" << QStringList{"Strength|birthcard.8"} << 8
                                   << "From 6 October 2026 to 5 October 2027: Strength"
                                   << "yearcard.8"
                                   << "From 6 October 2027: The Hermit";
    // 10 + 1999 = 2009 gives 11, then 2; 10 + 2026 = 2036 gives 11; 2037 gives 12. 9 + 1 + 1 = 11,
    // then 2.
    QTest::newRow("11 is Justice") << "1 September 1999"
                                   << QStringList{"Justice|birthcard.11", "The High Priestess|birthcard.2"}
                                   << 2 << "From 1 September 2026 to 31 August 2027: Justice"
                                   << "yearcard.11"
                                   << "From 1 September 2027: The Hanged Man";
    // 2 + 29 + 2000 = 2031 gives 6 alone; in 2026 the birthday is 1 March: 2 + 29 + 2026 = 2057
    // gives 14; 2058 gives 15. 2 + 2 + 1 = 5.
    QTest::newRow("29 February in a common year")
        << "29 February 2000" << QStringList{"The Lovers|birthcard.6"} << 5
        << "From 1 March 2026 to 28 February 2027: Temperance"
        << "yearcard.14"
        << "From 1 March 2027: The Devil";
}

void TestReport::yearAheadCards()
{
    QFETCH(QString, birthDate);
    QFETCH(QStringList, birthCards);
    QFETCH(int, personalYear);
    QFETCH(QString, current);
    QFETCH(QString, currentKey);
    QFETCH(QString, next);

    const QStringList report = lines(composeReport(reading("Ann Lee", birthDate, 3, 6), today));
    int at = int(report.indexOf(QStringLiteral("Birth Cards: ")));
    QVERIFY(at > 0);
    for (const QString& card : birthCards) {
        const QStringList nameAndKey = card.split(u'|');
        QCOMPARE(report.at(at + 1), "Card Name: " + nameAndKey.at(0));
        QCOMPARE(report.at(at + 2), contentText(nameAndKey.at(1)));
        at += 3;
    }
    QCOMPARE(report.at(at + 1),
        QStringLiteral("Personal Year Number for %1: %2").arg(today.year()).arg(personalYear));
    QCOMPARE(report.at(at + 2), contentText(QStringLiteral("personalyear.%1").arg(personalYear)));
    QCOMPARE(report.at(at + 5), current);
    QCOMPARE(report.at(at + 6), contentText(currentKey));
    QCOMPARE(report.at(at + 8), next);
}

// The chart of the reading as the form makes it ends the report, each of its figures as a
// recomputation from the rules by hand gives it: Y both ways, master numbers, each source of a
// Karmic Debt, a name without vowels and a birthday on 29 February.
void TestReport::chartSectionEndsTheReport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    // clang-format off
    QTest::newRow("the worked example") << "John Smith" << QDate(1999, 12, 28);
    QTest::newRow("Y a vowel beside consonants, born on 29 February") << "Lynn Mary" << QDate(1984, 2, 29);
    QTest::newRow("Y a consonant beside vowels") << "Yolanda Murray" << QDate(1990, 11, 22);
    QTest::newRow("debts from the Destiny and the Birthday") << "Joan" << QDate(1970, 10, 19);
    QTest::newRow("debts from the Heart's Desire and the Birthday") << "Ann Johnson" << QDate(1981, 4, 13);
    QTest::newRow("debts from the Destiny, the Personality and the Birthday") << "Kurt" << QDate(1966, 7, 16);
    QTest::newRow("no vowel; Pinnacles of 11 and 22") << "Ng" << QDate(1998, 9, 2);
    QTest::newRow("Birthday 22, no lessons") << "Olivia Thompson" << QDate(1975, 9, 22);
    // clang-format on
}

void TestReport::chartSectionEndsTheReport()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    ReadingState state;
    state.current = makeReading(name, QString::number(birthDate.day()),
        monthNames().at(birthDate.month() - 1), QString::number(birthDate.year()));
    state.spread.tables = m_tables;
    state.spread.cards = {5, 10, 15, 20, 25, 30, 45, 60, 77};
    const QStringList report = lines(composeReport(reportSources(state), today));

    const int heading = int(report.indexOf(QStringLiteral("The Numerology Chart")));
    QVERIFY(heading > int(report.indexOf(QStringLiteral("Birth Cards and the Year Ahead"))));
    // The chart's lines, each followed by its text, in their order and nothing after them.
    const reference::Chart chart = reference::chart(name, birthDate);
    const auto number = [](const char* caption, int value) {
        return QStringLiteral("%1 Number: %2")
            .arg(QLatin1String(caption), value == 0 ? QStringLiteral("none") : QString::number(value));
    };
    QStringList expected{number("Heart's Desire", chart.heartsDesire),
        number("Personality", chart.personality), number("Birthday", chart.birthday),
        number("Maturity", chart.maturity),
        "Karmic Debt: " + (chart.debts.isEmpty() ? QStringLiteral("none") : chart.debts.join(", ")),
        "Karmic Lessons: " + (chart.lessons.isEmpty() ? QStringLiteral("none") : chart.lessons.join(", "))};
    const QStringList places{"First", "Second", "Third", "Fourth"};
    const auto ages = [&](int i) {
        if (i == 0)
            return QStringLiteral("from birth to age %1").arg(chart.periodEnds.at(0));
        if (i == 3)
            return QStringLiteral("from age %1").arg(chart.periodEnds.at(2));
        return QStringLiteral("from age %1 to %2")
            .arg(chart.periodEnds.at(i - 1))
            .arg(chart.periodEnds.at(i));
    };
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("%1 Pinnacle: %2, %3")
                        .arg(places.at(i))
                        .arg(chart.pinnacles.at(i))
                        .arg(ages(i));
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("%1 Challenge: %2, %3")
                        .arg(places.at(i))
                        .arg(chart.challenges.at(i))
                        .arg(ages(i));

    QStringList shown;
    for (const QString& line : report.mid(heading + 1)) {
        const bool figure = std::any_of(expected.begin(), expected.end(),
            [&](const QString& wanted) { return line.startsWith(wanted.section(u':', 0, 0) + u':'); });
        if (figure) // a line without a number says why after "none"
            shown << (line.contains(QStringLiteral(": none (")) ? line.section(QStringLiteral(" ("), 0, 0)
                                                                : line);
    }
    QCOMPARE(shown, expected);
    QCOMPARE(report.last(), QString());
    QVERIFY(!report.at(report.size() - 2).isEmpty()); // the last Challenge's text
}

void TestReport::printBuffer()
{
    QCOMPARE(footerLine(), QStringLiteral("Report Generated By www.velmora.example"));
    QCOMPARE(printBufferText(QStringLiteral("Name: Ann\n")),
        QStringLiteral("Report Generated By www.velmora.example\n\nName: Ann\n\n\nReport Generated By "
                       "www.velmora.example"));
}

VELMORA_CORE_TEST_MAIN(TestReport)
#include "test_report.moc"
