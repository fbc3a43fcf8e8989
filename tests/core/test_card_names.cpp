/*
 * Checks cardIndexNamed, which gives a card's deck index for a name or -1, and cardsMatching,
 * which gives the indexes of the cards whose names match a type-ahead query, in ascending order as
 * the rows expect. everyCardFindsItself ties both to tarotCardName over the whole deck.
 */
#include "TestMain.h"
#include "tables/CardNames.h"
#include "tables/TarotDeck.h"

using namespace velmora;

// Card names as people and decks write them: which card a name means, and the type-ahead match.
class TestCardNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardNamed_data();
    void cardNamed();
    void everyCardFindsItself();
    void typeAhead_data();
    void typeAhead();
};

void TestCardNames::cardNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cardIndex");
    // clang-format off
    QTest::newRow("as the deck writes it") << "Queen of Swords" << 62;
    QTest::newRow("any case") << "qUEEN OF sWORDS" << 62;
    QTest::newRow("blanks around and between") << "  queen   of swords " << 62;
    QTest::newRow("\"The\" left out") << "Tower" << 16;
    QTest::newRow("\"The\" in another case") << "THE tower" << 16;
    QTest::newRow("\"The\" added where the name has none") << "The Queen of Swords" << 62;
    QTest::newRow("Judgement") << "Judgement" << 20;
    QTest::newRow("Judgment, the other spelling") << "judgment" << 20;
    QTest::newRow("Justice is 8, not 11") << "Justice" << 8;
    QTest::newRow("Strength is 11, not 8") << "strength" << 11;
    QTest::newRow("the last card") << "King of Pentacles" << 77;
    // A lone "The" is dropped and leaves nothing to match, so it gives -1 like the empty and blank
    // rows.
    QTest::newRow("\"The\" alone is no card") << "The" << -1;
    QTest::newRow("nothing") << "" << -1;
    QTest::newRow("blanks") << "   " << -1;
    QTest::newRow("a suit no deck of ours has") << "Queen of Stars" << -1;
    QTest::newRow("a word short") << "Queen of" << -1;
    // "The" is ignored only as the first word. Anywhere else it must be part of the name.
    QTest::newRow("\"The\" only at the start") << "Queen of the Swords" << -1;
    QTest::newRow("a picture key is no name") << "08 Justice" << -1;
    QTest::newRow("an older title is no name") << "The Magician or Juggler" << -1;
    QTest::newRow("a numeral is no rank word") << "7 of Cups" << -1;
    // clang-format on
}

void TestCardNames::cardNamed()
{
    QFETCH(QString, name);
    QFETCH(int, cardIndex);
    QCOMPARE(cardIndexNamed(name), cardIndex);
}

void TestCardNames::everyCardFindsItself()
{
    // Each deck name, and its upper-case form, must come back to its own index.
    for (int index = 0; index < tarotDeckSize; ++index) {
        const QString name = tarotCardName(index).toString();
        QCOMPARE(cardIndexNamed(name), index);
        QCOMPARE(cardIndexNamed(name.toUpper()), index);
        // A full name used as a query must match only its own card, so no other card's words may
        // begin with all of its words.
        QCOMPARE(cardsMatching(name), QList<int>{index});
    }
}

void TestCardNames::typeAhead_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("cards");
    // clang-format off
    QTest::newRow("qu sw: the Queen of Swords") << "qu sw" << QList<int>{62};
    QTest::newRow("in another order") << "sw qu" << QList<int>{62};
    QTest::newRow("in capitals") << "QU SW" << QList<int>{62};
    QTest::newRow("blanks around and between") << "  qu   sw  " << QList<int>{62};
    // The Queens are 14 apart, one in each suit: 34, 48, 62 and 76, in ascending order.
    QTest::newRow("one word: every Queen") << "queen" << QList<int>{34, 48, 62, 76};
    QTest::newRow("a word must begin a word, not sit inside one") << "ueen" << QList<int>{};
    // Two query words cannot share one name word, so "queen queen" finds nothing, though each
    // Queen begins with "queen".
    QTest::newRow("each query word takes a word of its own") << "queen queen" << QList<int>{};
    // "s s" needs two words starting with s, as Six of Swords (55) and Seven of Swords (56) have.
    // Strength has only one.
    QTest::newRow("two words may begin alike") << "s s" << QList<int>{55, 56};
    // "the" takes "The", so "t" needs another word starting with t. Only The Tower (16) has one.
    QTest::newRow("the longer word takes the word only it begins") << "t the" << QList<int>{16};
    QTest::newRow("Judgment finds Judgement") << "judgm" << QList<int>{20};
    QTest::newRow("and Judgement itself") << "judge" << QList<int>{20};
    // "The" counts as a word only for cards whose deck name has it, so "the st" finds The Star
    // (17) but not Strength.
    QTest::newRow("\"the\" is a word of the names that have it") << "the st" << QList<int>{17};
    QTest::newRow("a word no card has") << "stars" << QList<int>{};
    QTest::newRow("more words than the name") << "ace of cups two" << QList<int>{};
    // clang-format on
}

void TestCardNames::typeAhead()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, cards);
    QCOMPARE(cardsMatching(query), cards);
}

VELMORA_CORE_TEST_MAIN(TestCardNames)
#include "test_card_names.moc"
