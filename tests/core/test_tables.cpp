/*
 * Pins the built-in constant tables to known values: the number profiles and their texts, the card
 * sets of each number, the 78-card deck by index and name, the spread catalogue and the 25
 * combination rules. Most checks are data rows with literal expected strings. The whole deck and
 * the rules are instead compared with deck_keywords.json and combination_rules.json, and their
 * _data functions stop the run with qFatal when a file's shape is wrong. Cross-checks tie the
 * tables together, for instance a set card must carry the keywords and description of the deck
 * card it refers to.
 */
#include "TestMain.h"
#include "support/TestData.h"
#include "tables/CardPictures.h"
#include "tables/CartomancyTables.h"
#include "tables/CombinationRules.h"
#include "tables/NumberCardSets.h"
#include "tables/NumberProfiles.h"

#include <QJsonArray>
#include <QSet>

using namespace velmora;

// The constant tables: what a reading shows for each number, the cards of each set, the deck
// in its order, the spread catalogue and the combination rules.
class TestTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void profiles_data();
    void profiles();
    void profileLookupOutsideTheTable();
    void cardSets_data();
    void cardSets();
    void cardsOfTheSets();
    void deckOrder_data();
    void deckOrder();
    void wholeDeck_data();
    void wholeDeck();
    void deckAgreesWithTheCardSets();
    void catalogue();
    void loadingTheTablesAgainChangesNothing();
    void combinationRules();
    void combinationRulesAsRecorded_data();
    void combinationRulesAsRecorded();
};

void TestTables::profiles_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("fields"); // label, planet, lucky day, best day, colours, stones

    // clang-format off
    QTest::newRow("1") << 1 << QStringList{"1", "Sun", "Sunday", "1st, 10th, 19th, 28th", "Yellow And Brown", "Topaz And Amber"};
    QTest::newRow("2") << 2 << QStringList{"2", "Moon", "Monday", "2nd, 11th, 20th, 29th", "Cream, White And Green", "Pearl, Jade, Moonstone"};
    QTest::newRow("4") << 4 << QStringList{ "4", "Sun", "Sunday", "4th, 13th, 22nd, 31st", "Blue, Grey", "Sapphire"};
    // Number 6's best days are those of 9 without the 24th, a difference that this row pins down.
    QTest::newRow("6: the days of 9 without the 24th") << 6 << QStringList{"6", "Venus", "Friday", "3rd, 6th, 9th, 12th, 15th, 18th, 21st, 27th, 30th", "Pink or Blue", "Emerald And Turquoise"};
    QTest::newRow("9: Sun, but Tuesday") << 9 << QStringList{"9", "Sun", "Tuesday", "3rd, 6th, 9th, 12th, 15th, 18th, 21st, 24th, 27th, 30th", "Red", "Ruby, Garnet"};
    QTest::newRow("11 is not 2") << 11 << QStringList{ "11", "Saturn", "Saturday", "11th, 29th", "Indigo Blue", "Amethyst"};
    QTest::newRow("22 is not 4: a lower-case 'and' in its stones") << 22 << QStringList{"22", "Pluto", "Friday", "22nd", "White And Black", "White and Black Pearl"};
    // clang-format on
}

void TestTables::profiles()
{
    QFETCH(int, number);
    QFETCH(QStringList, fields);
    // A number without a profile gives a null pointer, so QVERIFY stops the row before anything is
    // dereferenced.
    const NumberProfile* profile = findNumberProfile(qint16(number));
    QVERIFY(profile);
    // The six fields in the column's order, as strings, so one QCOMPARE shows every difference at
    // once.
    const QStringList actual{profile->numberLabel.toString(), profile->planet.toString(),
        profile->luckyDay.toString(), profile->bestDay.toString(), profile->bestColors.toString(),
        profile->luckyStones.toString()};
    QCOMPARE(actual, fields);
    QVERIFY(!profile->lifePathText().isEmpty());
    QVERIFY(!profile->destinyText().isEmpty());
    // Life path and destiny texts must both exist and differ for every profile.
    QVERIFY(profile->lifePathText() != profile->destinyText());
    // A profile's planet text is the shared text of its planet, which is why numbers with the same
    // planet share it.
    QCOMPARE(profile->planetText(), planetText(profile->planet));
}

void TestTables::profileLookupOutsideTheTable()
{
    // Eleven profiles; numbers outside them, such as 0, 10, 21, 23, 33 and negatives, give null.
    QCOMPARE(numberProfiles().size(), size_t(11));
    for (int number : {0, 10, 12, 21, 23, -1, 33})
        QVERIFY2(!findNumberProfile(qint16(number)), qPrintable(QString::number(number)));
    // Numbers that share a planet share its text; the Moon's has two paragraphs.
    QCOMPARE(findNumberProfile(1)->planetText(), findNumberProfile(9)->planetText());
    QCOMPARE(findNumberProfile(8)->planetText(), findNumberProfile(11)->planetText());
    // One line feed means two paragraphs.
    QCOMPARE(findNumberProfile(2)->planetText().count(QStringLiteral("\n")), 1);
    QCOMPARE(findNumberProfile(4)->destinyText().count(QStringLiteral("\n")), 1);
}

void TestTables::cardSets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("titles");
    // clang-format off
    QTest::newRow("1") << 1 << QStringList{"The Magician - Major Arcana", "The Sun - Major Arcana", "Wheel of Fortune - Major Arcana", "The Aces - Minor Arcana"};
    QTest::newRow("2") << 2 << QStringList{"Judgement - Major Arcana", "The High Priestess - Major Arcana", "The Knights - Minor Arcana"};
    QTest::newRow("3") << 3 << QStringList{"The Empress - Major Arcana", "The Hanged Man - Major Arcana", "The World - Major Arcana", "The Queens - Minor Arcana"};
    QTest::newRow("5") << 5 << QStringList{"Temperance - Major Arcana", "The High Priestess - Major Arcana", "The Fives - Minor Arcana"};
    QTest::newRow("7") << 7 << QStringList{"The Chariot - Major Arcana", "The Tower - Major Arcana", "The Sevens - Minor Arcana"};
    QTest::newRow("11") << 11 << QStringList{"Justice - Major Arcana"};
    QTest::newRow("22") << 22 << QStringList{"The Fool - Major Arcana"};
    // clang-format on
}

void TestTables::cardSets()
{
    QFETCH(int, number);
    QFETCH(QStringList, titles);
    // A number with no set gives a result that tests false, so QVERIFY guards the dereference
    // below.
    const auto set = cardSetFor(qint16(number));
    QVERIFY(set);
    QStringList actual;
    for (const NumberCard& card : set->cards)
        actual << card.title.toString();
    QCOMPARE(actual, titles);
    // The reported size must match the number of cards iterated.
    QCOMPARE(int(set->size()), titles.size());
}

void TestTables::cardsOfTheSets()
{
    int total = 0;
    // The numbers that have a set: 1 to 9, 11 and 22.
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22}) {
        const auto set = cardSetFor(qint16(number));
        QVERIFY(set);
        total += set->size();
        for (int position = 0; position < set->size(); ++position) {
            const NumberCard& card = set->cards[position];
            // Each card's stored position equals its index in the set.
            QCOMPARE(int(card.position), position);
            QVERIFY(!card.description().isEmpty());
            QVERIFY2(card.keywords().endsWith(u'.'), qPrintable(card.keywords().toString()));
            // Every picture key must resolve to a non-null picture; the failure message names the
            // key.
            QVERIFY2(!numberCardPicture(card.pictureKey.toString()).isNull(),
                qPrintable(card.pictureKey.toString()));
        }
    }
    // The flat list of all set cards has the same count as the sets taken together.
    QCOMPARE(total, 31);
    QCOMPARE(int(allNumberCards().size()), 31);
    for (int number : {0, 10, 12, -4})
        QVERIFY(!cardSetFor(qint16(number)));

    // The third card of 2 is titled for the Knights but shows the Page of Cups, with a page's text.
    const NumberCard& knights = cardSetFor(2)->cards[2];
    QCOMPARE(knights.title, QStringView(u"The Knights - Minor Arcana"));
    QCOMPARE(knights.pictureKey, QStringView(u"page of cups"));
    QCOMPARE(knights.keywords(),
        QStringView(u"Service Rendered, Messenger, Intuitive, Loving, Emotional, Loving, Good Taste."));
    // The High Priestess of 2 and of 5 is one card in two sets.
    const NumberCard& priestessOf2 = cardSetFor(2)->cards[1];
    const NumberCard& priestessOf5 = cardSetFor(5)->cards[1];
    QCOMPARE(priestessOf2.title, priestessOf5.title);
    QCOMPARE(priestessOf2.keywords(), priestessOf5.keywords());
    QCOMPARE(priestessOf2.description(), priestessOf5.description());
    QCOMPARE(priestessOf2.pictureKey, priestessOf5.pictureKey);
}

void TestTables::deckOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("first") << 0 << "The Fool";
    // Justice is at 8 and Strength at 11, so these two rows fix that order.
    QTest::newRow("Justice is 8") << 8 << "Justice";
    QTest::newRow("Strength is 11") << 11 << "Strength";
    QTest::newRow("last Major") << 21 << "The World";
    QTest::newRow("first Wand") << 22 << "Ace of Wands";
    QTest::newRow("last Wand") << 35 << "King of Wands";
    QTest::newRow("first Cup") << 36 << "Ace of Cups";
    QTest::newRow("Page of Cups") << 46 << "Page of Cups";
    QTest::newRow("first Sword") << 50 << "Ace of Swords";
    QTest::newRow("Seven of Swords") << 56 << "Seven of Swords";
    QTest::newRow("first Pentacle") << 64 << "Ace of Pentacles";
    QTest::newRow("last") << 77 << "King of Pentacles";
    // clang-format on
}

void TestTables::deckOrder()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    const TarotDeck deck = builtInTarotDeck();
    QCOMPARE(deck.at(index).name, name);
    // Name and index lookups must agree with the deck in both directions.
    QCOMPARE(tarotCardName(index), QStringView(name));
    QCOMPARE(tarotCardIndex(name), index);
}

void TestTables::wholeDeck_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keywords");

    // The Minor Arcana are named by rule: rank, " of ", suit, in suit order and rank order.
    const QStringList ranks{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
        "Page", "Knight", "Queen", "King"};
    const QStringList suits{"Wands", "Cups", "Swords", "Pentacles"};
    const QJsonArray cards = readTestData("deck_keywords.json").value("cards").toArray();
    // A wrong card count stops the run, since the rows would then not cover the deck.
    if (cards.size() != tarotDeckSize)
        qFatal("deck_keywords.json holds %lld cards", qlonglong(cards.size()));
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const QJsonObject card = cards.at(index).toObject();
        // Each card's recorded index must match its place in the file.
        if (card.value("index").toInt() != index)
            qFatal("deck_keywords.json is out of order at %lld", qlonglong(index));
        QString name = card.value("name").toString();
        if (index >= 22) {
            const qsizetype minor = index - 22;
            // minor = index − 22; the rank is minor % 14 and the suit minor / 14. For index 56:
            // minor 34, rank 6 "Seven", suit 2 "Swords", giving "Seven of Swords".
            const QString byRule = ranks.at(minor % 14) + QStringLiteral(" of ") + suits.at(minor / 14);
            if (name != byRule)
                qFatal("deck_keywords.json names card %lld %s", qlonglong(index), qPrintable(name));
            name = byRule;
        }
        // clang-format off
        QTest::addRow("%lld %s", qlonglong(index), qPrintable(name)) << int(index) << name << card.value("keywords").toString();
        // clang-format on
    }
}

void TestTables::wholeDeck()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, keywords);
    const TarotDeck deck = builtInTarotDeck();
    // Each row also checks the deck holds all 78 cards.
    QCOMPARE(deck.size(), tarotDeckSize);
    QCOMPARE(deck.at(index).name, name);
    QCOMPARE(deck.at(index).keywords, keywords);
    QCOMPARE(tarotCardName(index), QStringView(name));
    QCOMPARE(tarotCardIndex(name), index);
}

void TestTables::deckAgreesWithTheCardSets()
{
    const TarotDeck deck = builtInTarotDeck();
    QCOMPARE(deck.size(), tarotDeckSize);
    QCOMPARE(deck.at(8).keywords,
        QStringLiteral("Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect."));
    QCOMPARE(deck.at(11).keywords,
        QStringLiteral("Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance."));
    QVERIFY(deck.at(8).description.startsWith(QStringLiteral("You may get involved in legal issues.")));
    QVERIFY(deck.at(11).description.startsWith(
        QStringLiteral("You have the courage, determination and will power")));

    // Collected to prove below that no two cards share a name.
    QSet<QString> names;
    for (const TarotCard& card : deck) {
        names.insert(card.name);
        // No built-in name holds a playing-card suit, which is why no combination rule can fire on
        // the plain deck.
        for (const char* suit : {"Hearts", "Spades", "Clubs", "Diamonds"})
            QVERIFY(!card.name.contains(QLatin1String(suit)));
        QVERIFY(card.keywords.endsWith(u'.'));
        QVERIFY(!card.description.isEmpty());
    }
    QCOMPARE(names.size(), tarotDeckSize);

    // A Major Arcana card of a set carries its deck keywords and description; the Hierophant is
    // the only Major Arcana card in no set.
    // A rank of the Minor Arcana shows the keywords of the suit card its picture shows.
    QSet<int> majorsInSets;
    for (const NumberCard& card : allNumberCards()) {
        // Cards titled " - Major Arcana" are matched to the Majors by title; the rest are checked
        // through the deck card they refer to.
        if (!card.title.endsWith(u" - Major Arcana")) {
            QVERIFY2(card.deckCard >= 22 && card.deckCard < tarotDeckSize, qPrintable(card.title.toString()));
            // The picture key ends with that deck card's lowercase name, for example "page of
            // cups" for deck card 46, "Page of Cups".
            QVERIFY2(card.pictureKey.endsWith(deck.at(card.deckCard).name.toLower()),
                qPrintable(card.title.toString()));
            QCOMPARE(card.keywords().toString(), deck.at(card.deckCard).keywords);
            continue;
        }
        // chopped(15) removes the 15 characters of " - Major Arcana", so "The Magician - Major
        // Arcana" becomes "The Magician".
        const int index = tarotCardIndex(card.title.chopped(15));
        QVERIFY2(index >= 0 && index < 22, qPrintable(card.title.toString()));
        QCOMPARE(int(card.deckCard), index);
        QCOMPARE(card.keywords().toString(), deck.at(index).keywords);
        QCOMPARE(card.description(), deck.at(index).description);
        majorsInSets.insert(index);
    }
    // 22 Majors minus the Hierophant at index 5 leaves 21 in the sets.
    QCOMPARE(majorsInSets.size(), 21);
    QVERIFY(!majorsInSets.contains(5));
}

void TestTables::catalogue()
{
    const SpreadCatalogue catalogue = builtInSpreadCatalogue();
    // Nineteen spread slots, each with its card count; the catalogue entry and spreadCardCount
    // must agree.
    QCOMPARE(catalogue.size(), 19);
    const QList<int> counts{1, 6, 3, 5, 6, 7, 9, 15, 10, 7, 10, 10, 7, 10, 9, 10, 12, 13, 21};
    for (int slot = 0; slot < 19; ++slot) {
        QCOMPARE(int(catalogue.at(slot).cardCount()), counts.at(slot));
        QCOMPARE(int(spreadCardCount(slot)), counts.at(slot));
    }
    const SpreadEntry& numerology = catalogue.at(numerologySpreadSlot);
    QVERIFY(!numerology.description.contains(u'\r'));
    QCOMPARE(numerology.positions.first(), QStringLiteral("Card 1 - You see yourself as an Innovator."));
    QCOMPARE(numerology.positions.last(), QStringLiteral("Card 9 - You see yourself as a Crusader."));
    // Slot 15 has no description or position texts, yet it still counts 10 cards.
    QVERIFY(catalogue.at(15).description.isEmpty());
    QVERIFY(std::all_of(catalogue.at(15).positions.begin(), catalogue.at(15).positions.end(),
        [](const QString& text) { return text.isEmpty(); }));
    // Slot 19 is past the catalogue and counts 0 cards.
    QCOMPARE(spreadCardCount(19), qint16(0));
}

void TestTables::loadingTheTablesAgainChangesNothing()
{
    CartomancyTables tables = builtInCartomancyTables();
    const CartomancyTables first = tables;
    // The copy is changed after `first` was saved, and the reload at the next step must undo both
    // changes.
    tables.tarotDeck[8].name = QStringLiteral("changed");
    tables.spreadCatalogue[14].positions.clear();
    tables = builtInCartomancyTables();
    QCOMPARE(tables.tarotDeck.size(), first.tarotDeck.size());
    for (int i = 0; i < tables.tarotDeck.size(); ++i) {
        QCOMPARE(tables.tarotDeck.at(i).name, first.tarotDeck.at(i).name);
        QCOMPARE(tables.tarotDeck.at(i).description, first.tarotDeck.at(i).description);
    }
    // An unchanged catalogue entry shows that loading again does not reuse the edited copy.
    QCOMPARE(tables.spreadCatalogue.at(14).positions, first.spreadCatalogue.at(14).positions);
}

void TestTables::combinationRules()
{
    const auto rules = specialInterpretations();
    QCOMPARE(int(rules.size()), 25);
    // Empty entries in a rule's card list are unused slots and are skipped.
    const auto namesOf = [](const SpecialInterpretation& rule) {
        QSet<QString> names;
        for (QStringView name : rule.cards) {
            if (!name.isEmpty())
                names.insert(name.toString());
        }
        return names;
    };
    for (const SpecialInterpretation& rule : rules) {
        const int count = int(
            std::count_if(rule.cards.begin(), rule.cards.end(), [](QStringView n) { return !n.isEmpty(); }));
        // Every rule names between two and five cards.
        QVERIFY(count >= 2 && count <= 5);
        // A set as large as the count means no name repeats within a rule.
        QCOMPARE(namesOf(rule).size(), count); // different names within a rule
        QVERIFY(!rule.text.isEmpty());
    }
    // Rules 18 and 24 use the same cards, so a draw that fires one fires the other.
    QCOMPARE(namesOf(rules[18]), namesOf(rules[24]));
    QCOMPARE(
        rules[13].text, QStringView(u"Knight of Diamond and 7 of Spade denotes worries for a single man."));
}

void TestTables::combinationRulesAsRecorded_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("text");
    const QJsonArray rules = readTestData("combination_rules.json").value("rules").toArray();
    // Anything but 25 rules stops the run rather than adding rows that leave rules unchecked.
    if (rules.size() != 25)
        qFatal("combination_rules.json holds %lld rules", qlonglong(rules.size()));
    for (const QJsonValue& value : rules) {
        const QJsonObject rule = value.toObject();
        // clang-format off
        QTest::addRow("rule %d", rule.value("rule").toInt()) << rule.value("rule").toInt() << rule.value("cards").toVariant().toStringList() << rule.value("text").toString();
        // clang-format on
    }
}

void TestTables::combinationRulesAsRecorded()
{
    QFETCH(int, rule);
    QFETCH(QStringList, cards);
    QFETCH(QString, text);
    const auto rules = specialInterpretations();
    // Guards the indexing below against a recorded rule number past the table.
    QVERIFY(rule < int(rules.size()));
    // The names in their order, and nothing after the last of them.
    QStringList names;
    for (QStringView name : rules[rule].cards)
        names << name.toString();
    // Only trailing empty slots are dropped; an empty slot before a name would stay and fail the
    // comparison.
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    QCOMPARE(names, cards);
    QCOMPARE(rules[rule].text.toString(), text);
}

VELMORA_CORE_TEST_MAIN(TestTables)
#include "test_tables.moc"
