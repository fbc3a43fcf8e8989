/*
 * Tests the nine-card draw, the combination rules and the spread text against the built-in tables
 * and one recorded data file. initTestCase loads the tables once and reads combination_rules.json
 * into per-rule card lists and sentences, which later tests use as expected values. deckWithNames
 * copies the built-in deck and renames chosen indexes, so a draw of indexes 0 to 8 carries the
 * playing-card names the rules look for. The draw tests feed FakeClock to ClockSeededGenerator, or
 * use ScriptedGenerator, and check distinctness, range and spread. The text tests either rebuild
 * the expected TextRuns run by run or split plainText into lines.
 */
#include "TestMain.h"
#include "links/WebLinks.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "spread/SpreadDraw.h"
#include "spread/SpreadText.h"
#include "support/FakeServices.h"
#include "support/TestData.h"
#include "tables/CartomancyTables.h"

#include <QJsonArray>
#include <QSet>

using namespace velmora;

using CardNames = QMap<int, QString>; // deck index -> name

// The Numerology Spread: nine different cards drawn at random, the combination rules over them,
// and the text that describes them.
class TestSpread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawGivesDifferentCardsOfTheDeck();
    void drawCompletesWhenTheClockStandsStill();
    void everyCardReachesEveryPosition();
    void noRuleAppliesToTheTarotDeck();
    void rulesWithPlayingCardNames_data();
    void rulesWithPlayingCardNames();
    void everyRuleOnItsOwnCards_data();
    void everyRuleOnItsOwnCards();
    void spreadTextRunsInOrder();
    void spreadTextLines();
    void spreadTextListsTheRulesThatApplied();

private:
    // The built-in deck with some cards renamed, as a deck of playing-card names would have them.
    TarotDeck deckWithNames(const CardNames& names) const;

    // Set once in initTestCase and then only read: deckWithNames copies the deck out of it instead
    // of changing it.
    CartomancyTables m_tables;
    // The 25 rules as recorded in tests/data: the card names and the sentence of each.
    QList<QStringList> m_ruleCards;
    // Index i holds the sentence of rule i, since initTestCase checks every recorded rule number
    // against its position.
    QStringList m_ruleTexts;
};

void TestSpread::initTestCase()
{
    m_tables = builtInCartomancyTables();
    for (const QJsonValue& value : readTestData("combination_rules.json").value("rules").toArray()) {
        const QJsonObject rule = value.toObject();
        // The recorded "rule" field must equal the number of rules read so far, so the file lists
        // rules 0, 1, 2… in order with no gaps.
        QCOMPARE(rule.value("rule").toInt(), int(m_ruleTexts.size()));
        m_ruleCards << rule.value("cards").toVariant().toStringList();
        m_ruleTexts << rule.value("text").toString();
    }
    // The file must hold exactly one rule per result slot, so loops up to
    // specialInterpretationCount can index both lists.
    QCOMPARE(int(m_ruleTexts.size()), specialInterpretationCount);
}

TarotDeck TestSpread::deckWithNames(const CardNames& names) const
{
    // A copy of the fixture's deck, so renaming here never leaks into another test.
    TarotDeck deck = m_tables.tarotDeck;
    for (auto it = names.begin(); it != names.end(); ++it)
        deck[it.key()].name = it.value();
    return deck;
}

void TestSpread::drawGivesDifferentCardsOfTheDeck()
{
    FakeClock clock;
    ClockSeededGenerator random(clock);
    // 200 draws from a clock-seeded generator; each must hold nine distinct indexes within 0..77,
    // the 78-card deck.
    for (int round = 0; round < 200; ++round) {
        const QList<qint16> draw = drawCards(9, random);
        QCOMPARE(draw.size(), 9);
        // The set collapses duplicates, so a size of 9 proves all nine cards differ.
        QCOMPARE(QSet<qint16>(draw.begin(), draw.end()).size(), 9);
        for (qint16 card : draw)
            QVERIFY(card >= 0 && card <= 77);
    }
}

void TestSpread::drawCompletesWhenTheClockStandsStill()
{
    // After every reseed the generator starts its list again, as it would when the clock has not
    // moved: each position's first candidate is the card already placed at position 0.
    ScriptedGenerator random(
        {0.5f, 0.5f, 0.1f, 0.999999f, 0.0f, 0.25f, 0.75f, 0.3f, 0.6f, 0.9f, 0.05f, 0.45f},
        ScriptedGenerator::OnReseed::Restart);
    const QList<qint16> draw = drawCards(9, random);
    // Although every position first draws 39 again, the draw still finishes with nine distinct
    // cards, taking the next values of the list after each repeat.
    QCOMPARE(draw.size(), 9);
    QCOMPARE(QSet<qint16>(draw.begin(), draw.end()).size(), 9);
    QCOMPARE(draw.first(), qint16(39)); // floor(0.5 * 78)
    QCOMPARE(draw.at(1), qint16(7)); // 0.5 twice repeats 39, then floor(0.1 * 78)
    QCOMPARE(draw.at(2), qint16(77)); // 0.999999 stays inside the deck
    // One reseed per position gives nine in all, and each reseed restarts the list at its first
    // value.
    QCOMPARE(random.reseeds(), 9);
}

void TestSpread::everyCardReachesEveryPosition()
{
    FakeClock clock;
    ClockSeededGenerator random(clock);
    // Counts how often each card index lands at each of the nine positions.
    std::array<std::array<int, tarotDeckSize>, 9> seen{};
    // 8000 draws over 78 cards give about 103 expected hits per card and position.
    for (int round = 0; round < 8000; ++round) {
        const QList<qint16> draw = drawCards(9, random);
        for (int position = 0; position < 9; ++position)
            ++seen[position][draw.at(position)];
    }
    // 8000 draws give each card about 100 turns at each position; none may stay at zero, and none
    // should come near twice its share.
    for (int position = 0; position < 9; ++position) {
        for (int card = 0; card < tarotDeckSize; ++card) {
            QVERIFY2(seen[position][card] > 0,
                qPrintable(QStringLiteral("card %1 never at %2").arg(card).arg(position)));
            // 200 is just under twice the expected count of about 103, so a heavily favoured card
            // fails here.
            QVERIFY2(seen[position][card] < 200,
                qPrintable(QStringLiteral("card %1 too often at %2").arg(card).arg(position)));
        }
    }
}

// The built-in deck names hold no playing-card suit, so over 500 draws every one of the 25 result
// slots must stay empty.
void TestSpread::noRuleAppliesToTheTarotDeck()
{
    FakeClock clock;
    ClockSeededGenerator random(clock);
    SpecialInterpretationResults results;
    results.fill(QStringLiteral("left over"));
    for (int round = 0; round < 500; ++round) {
        results = combinationSentences(drawCards(9, random), m_tables.tarotDeck);
        for (const QString& result : results)
            QVERIFY(result.isEmpty());
    }
}

void TestSpread::rulesWithPlayingCardNames_data()
{
    QTest::addColumn<CardNames>("names"); // for the deck indexes 0 to 8, which are the draw
    QTest::addColumn<QList<int>>("applied");

    // clang-format off
    QTest::newRow("rule 13 alone") << CardNames{{0, "Knight of Diamonds"}, {5, "Seven of Spades"}} << QList<int>{13};
    // Rules 18 and 24 name the same cards, so one pair of renamed cards fills both slots.
    QTest::newRow("rules 18 and 24 share their cards") << CardNames{{2, "Six of Diamonds"}, {7, "Eight of Clubs"}} << QList<int>{18, 24};
    QTest::newRow("only some of a rule's cards") << CardNames{{1, "Ace of Hearts"}, {2, "Three of Hearts"}} << QList<int>{};
    // Names are matched with their case, so a lower-case "diamonds" fires nothing.
    QTest::newRow("a name differing in case does not count") << CardNames{{0, "Knight of diamonds"}, {5, "Seven of Spades"}} << QList<int>{};
    // Five of the renamed cards complete rule 1, and the extra Ten of Diamonds at index 8 neither
    // stops it nor completes any other rule.
    QTest::newRow("a five-card rule, extra cards do not hinder") << CardNames{{0, "Knight of Spades"}, {1, "Three of Spades"}, {2, "Five of Spades"}, {3, "Five of Clubs"}, {4, "Seven of Clubs"}, {8, "Ten of Diamonds"}} << QList<int>{1};
    // clang-format on
}

void TestSpread::rulesWithPlayingCardNames()
{
    QFETCH(CardNames, names);
    QFETCH(QList<int>, applied);
    const TarotDeck deck = deckWithNames(names);
    SpecialInterpretationResults results;
    // The draw is indexes 0 to 8, so the renamed deck entries are exactly the drawn cards.
    results = combinationSentences({0, 1, 2, 3, 4, 5, 6, 7, 8}, deck);
    // Every slot is checked: the listed rules must carry their recorded sentence and all others
    // must be empty, with the rule number as the failure message.
    for (int rule = 0; rule < specialInterpretationCount; ++rule) {
        if (applied.contains(rule))
            QCOMPARE(results[rule], m_ruleTexts.at(rule));
        else
            QVERIFY2(results[rule].isEmpty(), qPrintable(QString::number(rule)));
    }
}

void TestSpread::everyRuleOnItsOwnCards_data()
{
    QTest::addColumn<int>("rule");
    // clang-format off
    for (int rule = 0; rule < specialInterpretationCount; ++rule)
        QTest::addRow("rule %d", rule) << rule;
    // clang-format on
}

void TestSpread::everyRuleOnItsOwnCards()
{
    QFETCH(int, rule);
    // A draw holding just this rule's cards, the rest of it tarot cards that no rule names.
    const QStringList cards = m_ruleCards.at(rule);
    CardNames names;
    // The rule's cards take the first indexes of the draw in recorded order; the remaining drawn
    // indexes keep their tarot names.
    for (int position = 0; position < cards.size(); ++position)
        names.insert(position, cards.at(position));
    SpecialInterpretationResults results;
    results.fill(QStringLiteral("left over"));
    results = combinationSentences({0, 1, 2, 3, 4, 5, 6, 7, 8}, deckWithNames(names));

    // The rule applies, and so does every rule whose cards are all among these (18 and 24 share
    // theirs); no other.
    const QSet<QString> drawn(cards.begin(), cards.end());
    for (int other = 0; other < specialInterpretationCount; ++other) {
        const QStringList needed = m_ruleCards.at(other);
        // The expected result of each rule is worked out from the recorded lists: it applies
        // exactly when all its names are among the drawn ones.
        const bool applies = std::all_of(
            needed.begin(), needed.end(), [&](const QString& name) { return drawn.contains(name); });
        QCOMPARE(results[other], applies ? m_ruleTexts.at(other) : QString());
    }
    // Restates that the rule under test is among those that applied.
    QCOMPARE(results[rule], m_ruleTexts.at(rule));

    // One card short, the rule no longer applies.
    names.remove(int(cards.size()) - 1);
    results = combinationSentences({0, 1, 2, 3, 4, 5, 6, 7, 8}, deckWithNames(names));
    QVERIFY(results[rule].isEmpty());
}

void TestSpread::spreadTextRunsInOrder()
{
    // Spans the deck's boundaries: 0 and 21 are the first and last Major, 22 and 35 the first and
    // last Wand, 36 the first Cup, 64 the first Pentacle and 77 the last card.
    const QList<qint16> draw{0, 8, 11, 21, 22, 35, 36, 64, 77};
    const SpreadEntry& spread = m_tables.spreadCatalogue.at(numerologySpreadSlot);
    // Empty results, so the text holds no special interpretation section.
    const TextRuns runs = spreadTextRuns(draw, m_tables.tarotDeck, spread, SpecialInterpretationResults{});

    using namespace palette;
    const QString newline = QStringLiteral("\n");
    // The 512 blanks are drawn underlined and serve as a rule line across the text.
    const QString blanks(512, u' ');
    // Builds one expected run; underline and alignment default to off and left, matching most
    // runs.
    const auto run = [](const QString& text, const QColor& colour, bool bold, bool underline = false,
                         Qt::Alignment alignment = Qt::AlignLeft) {
        return TextRun{text, colour, bold, underline, alignment};
    };
    // The fixed heading runs in their exact order, colours and alignment, ending with the spread's
    // name and description.
    TextRuns expected{
        run(forumName()
                + " the most popular online discussion forum. A place to learn, to share and to make new "
                  "friends."
                + newline + newline,
            darkRed, true),
        run("Visit " + newline, black, true, false, Qt::AlignHCenter),
        run(siteAddress() + " " + newline, black, true, false, Qt::AlignHCenter),
        run("Now " + newline, black, true, false, Qt::AlignHCenter),
        run(blanks + newline, black, false, true),
        run(newline + "Spread Name: " + newline, darkCyan, true),
        run("Numerology Grid" + newline, darkMagenta, true),
        run(spread.description + newline + newline, darkMagenta, false),
    };
    // Eight runs per position, in this order: label, position text, card-name label, name,
    // keywords label, keywords, description label, description.
    for (int k = 0; k < 9; ++k) {
        const TarotCard& card = m_tables.tarotDeck.at(draw.at(k));
        expected << run(newline + "Position " + QString::number(k + 1) + ": " + newline, darkCyan, true)
                 << run(spread.positions.at(k), black, false)
                 << run(newline + "Card Name: " + newline, darkCyan, true) << run(card.name, black, false)
                 << run(newline + "Keywords: ", darkCyan, true) << run(newline + card.keywords, black, false)
                 << run(newline + "Description: ", darkCyan, true)
                 << run(newline + card.description + newline + newline, black, false);
    }
    // After the ninth position come the underlined rule and the closing line, both part of every
    // spread text.
    expected << run(newline + blanks + newline, black, false, true)
             << run(newline + "Thank You for using Velmora Software. Come spend some time with us online at "
                        + siteAddress() + ". The best online discussion forum for every esoteric.",
                    darkRed, true);

    // Sizes are compared first so the loop stays in range; texts are compared on their own so a
    // failure prints both strings, and the full equality then covers colour, bold, underline and
    // alignment.
    QCOMPARE(runs.size(), expected.size());
    for (int i = 0; i < runs.size(); ++i) {
        QCOMPARE(runs.at(i).text, expected.at(i).text);
        QVERIFY2(runs.at(i) == expected.at(i), qPrintable(QStringLiteral("format of run %1").arg(i)));
    }
}

void TestSpread::spreadTextLines()
{
    const QList<qint16> draw{3, 14, 27, 40, 53, 66, 70, 1, 2};
    const TextRuns runs = spreadTextRuns(draw, m_tables.tarotDeck,
        m_tables.spreadCatalogue.at(numerologySpreadSlot), SpecialInterpretationResults{});
    // Splitting on line feeds turns each label and each value into a line of its own.
    const QStringList lines = plainText(runs).split(QStringLiteral("\n"));
    // With no rule applied, the special interpretation heading never appears.
    QVERIFY(!plainText(runs).contains(QStringLiteral("Special Interpretation(s): ")));

    // Each label stands alone on its line and its value follows on the next one.
    for (int k = 0; k < 9; ++k) {
        // Above 0 because the heading lines always come before the first position.
        const int at = int(lines.indexOf(QStringLiteral("Position %1: ").arg(k + 1)));
        QVERIFY2(at > 0, qPrintable(QString::number(k + 1)));
        const TarotCard& card = m_tables.tarotDeck.at(draw.at(k));
        QCOMPARE(lines.at(at + 1), m_tables.spreadCatalogue.at(numerologySpreadSlot).positions.at(k));
        QCOMPARE(lines.at(at + 2), QStringLiteral("Card Name: "));
        QCOMPARE(lines.at(at + 3), card.name);
        QCOMPARE(lines.at(at + 4), QStringLiteral("Keywords: "));
        QCOMPARE(lines.at(at + 5), card.keywords);
        QCOMPARE(lines.at(at + 6), QStringLiteral("Description: "));
        QCOMPARE(lines.at(at + 7), card.description);
        // Two empty lines stand between a position's description and the next position.
        if (k < 8) {
            QCOMPARE(lines.at(at + 8), QString());
            QCOMPARE(lines.at(at + 9), QString());
            QCOMPARE(lines.at(at + 10), QStringLiteral("Position %1: ").arg(k + 2));
        }
    }
    // The spread's name sits on the line right after its label.
    QCOMPARE(
        lines.indexOf(QStringLiteral("Spread Name: ")) + 1, lines.indexOf(QStringLiteral("Numerology Grid")));
    // The ninth description runs straight into the closing rule and the thank-you line.
    QVERIFY(lines.last().startsWith(QStringLiteral("Thank You for using Velmora Software.")));
    // The rule run ends with a line feed and the thank-you run starts with one, so the last three
    // lines are the blanks, an empty line and the thank-you line.
    QCOMPARE(lines.at(lines.size() - 3), QString(512, u' '));
}

void TestSpread::spreadTextListsTheRulesThatApplied()
{
    // Renaming indexes 2 and 7 completes rules 18 and 24 and no other.
    const TarotDeck deck = deckWithNames({{2, "Six of Diamonds"}, {7, "Eight of Clubs"}});
    SpecialInterpretationResults results;
    const QList<qint16> draw{0, 1, 2, 3, 4, 5, 6, 7, 8};
    results = combinationSentences(draw, deck);
    const TextRuns runs
        = spreadTextRuns(draw, deck, m_tables.spreadCatalogue.at(numerologySpreadSlot), results);
    const QString text = plainText(runs);

    const QString heading = QStringLiteral("Special Interpretation(s): \n");
    // Applied rules are numbered from 1 in rule order, so 18 comes first and 24 second, each
    // written as a line feed, number, sentence and line feed.
    const QString first = QStringLiteral("\n1. ") + m_ruleTexts.at(18) + QStringLiteral("\n");
    const QString second = QStringLiteral("\n2. ") + m_ruleTexts.at(24) + QStringLiteral("\n");
    // The numbered list ends with a line feed followed by the 512-blank rule, so the section sits
    // just before the closing line.
    QVERIFY(text.contains(heading + first + second + QStringLiteral("\n") + QString(512, u' ')));

    const auto at
        = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) { return r.text == heading; });
    QVERIFY(at != runs.end());
    QCOMPARE(at->colour, palette::darkMagenta);
    QVERIFY(at->bold);
    const auto number = std::find_if(
        runs.begin(), runs.end(), [](const TextRun& r) { return r.text == QLatin1String("2. "); });
    QVERIFY(number != runs.end());
    QCOMPARE(number->colour, palette::darkCyan);
    QVERIFY(number->bold);
    QCOMPARE((number + 1)->colour, palette::black);
    QVERIFY(!(number + 1)->bold);
}

VELMORA_CORE_TEST_MAIN(TestSpread)
#include "test_spread.moc"
