/*
 * Checks readCardList, which turns a comma-separated list of card names into deck indexes or a
 * CardListProblem. Each data function feeds rows to its slot: readsNineCards compares the returned
 * index list, and refusesAWrongList compares every field of the problem and its message. Positions
 * in a problem count from 1.
 */
#include "TestMain.h"
#include "spread/CardList.h"

using namespace velmora;

// Registers the enum with Qt's metatype system, so QTest::addColumn and QFETCH can carry a
// CardListProblem::Kind column.
Q_DECLARE_METATYPE(CardListProblem::Kind)

// The cards of a spread drawn by hand, given as a list of names: read into the deck's indexes in
// the order of the positions, or refused with the first problem, named.
class TestCardList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsNineCards_data();
    void readsNineCards();
    void refusesAWrongList_data();
    void refusesAWrongList();
};

void TestCardList::readsNineCards_data()
{
    QTest::addColumn<QString>("list");
    // The column uses qint16 because the read returns QList<qint16>, and QCOMPARE needs the same
    // type on both sides.
    QTest::addColumn<QList<qint16>>("cards");
    // clang-format off
    QTest::newRow("as the deck writes them")
        << "The Fool,The Magician,Justice,Strength,Judgement,The World,Ace of Wands,Queen of Swords,King of Pentacles"
        << QList<qint16>{0, 1, 8, 11, 20, 21, 22, 62, 77};
    // This row expects the same nine indexes as the first: case, blanks around a name, a missing
    // or added "The", and the spelling Judgment are all ignored when a name is matched.
    QTest::newRow("any case, blanks around, The left out, Judgment")
        << " fool , MAGICIAN,justice ,  the strength,judgment,world, ace of wands,QUEEN of swords , the king of pentacles "
        << QList<qint16>{0, 1, 8, 11, 20, 21, 22, 62, 77};
    // clang-format on
}

void TestCardList::readsNineCards()
{
    QFETCH(QString, list);
    QFETCH(QList<qint16>, cards);
    const auto read = readCardList(list);
    // On failure the message shows the problem's own text, so a failing row says which entry was
    // refused.
    QVERIFY2(std::holds_alternative<QList<qint16>>(read),
        qPrintable(std::holds_alternative<CardListProblem>(read) ? std::get<CardListProblem>(read).message()
                                                                 : QString()));
    QCOMPARE(std::get<QList<qint16>>(read), cards);
}

void TestCardList::refusesAWrongList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<CardListProblem::Kind>("kind");
    // A field that a kind does not use is 0 or empty. Length is set only for WrongLength, name and
    // position for the two card problems, and firstPosition only for CardTwice.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("firstPosition");
    QTest::addColumn<QString>("message");
    using Kind = CardListProblem::Kind;
    const QString eight
        = QStringLiteral("Fool,Magician,Justice,Strength,Judgement,World,Ace of Wands,Queen of Swords");
    // clang-format off
    QTest::newRow("eight cards") << eight << Kind::WrongLength << 8 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 8.";
    QTest::newRow("ten cards") << eight + ",King of Pentacles,Death" << Kind::WrongLength << 10 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 10.";
    // A trailing comma counts as a tenth, empty entry: nine names plus one gives 10.
    QTest::newRow("a comma after the ninth") << eight + ",Death," << Kind::WrongLength << 10 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 10.";
    // Blanks alone give a length of 0, not one empty entry.
    QTest::newRow("nothing at all") << "  " << Kind::WrongLength << 0 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 0.";
    QTest::newRow("one name, no commas") << "The Fool" << Kind::WrongLength << 1 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 1.";
    // Three entries that hold both an unknown name and a duplicate still report WrongLength, so
    // the count is checked before any name.
    QTest::newRow("the length comes first") << "Queen of Stars,Fool,Fool" << Kind::WrongLength << 3 << "" << 0 << 0
        << "The spread takes 9 cards, one for each position, but the list has 3.";
    // The reported name is trimmed of the blanks around it, and position 4 counts from 1.
    QTest::newRow("a name that is no card") << "Fool,Magician,Justice, Queen of Stars ,Judgement,World,Ace of Wands,Queen of Swords,Death"
        << Kind::UnknownCard << 0 << "Queen of Stars" << 4 << 0
        << "The card \"Queen of Stars\" in position 4 is not in the deck.";
    QTest::newRow("an empty entry") << "Fool,Magician,Justice,Strength,Judgement,World,Ace of Wands,,Death"
        << Kind::UnknownCard << 0 << "" << 8 << 0 << "Position 8 of the list names no card.";
    // Fool at 1 and 2 is a duplicate earlier in the list, yet the unknown "Stars" at 9 is
    // reported. Unknown names are therefore looked for over the whole list before duplicates are.
    QTest::newRow("the first unknown name, before a card given twice") << "Fool,Fool,Justice,Strength,Judgement,World,Ace of Wands,Queen of Swords,Stars"
        << Kind::UnknownCard << 0 << "Stars" << 9 << 0 << "The card \"Stars\" in position 9 is not in the deck.";
    // "the justice" reads as the deck's Justice. The problem gives the deck's spelling, the later
    // position 9 in position and the earlier 3 in firstPosition.
    QTest::newRow("a card twice") << "Fool,Magician,Justice,Strength,Judgement,World,Ace of Wands,Queen of Swords,the justice"
        << Kind::CardTwice << 0 << "Justice" << 9 << 3
        << "Justice is given twice, in positions 3 and 9; a spread holds each card once.";
    // Judgment and Judgement name the same card, so this is a duplicate, reported under the deck's
    // spelling.
    QTest::newRow("twice under its two spellings") << "Judgment,Magician,Justice,Strength,Judgement,World,Ace of Wands,Queen of Swords,Death"
        << Kind::CardTwice << 0 << "Judgement" << 5 << 1
        << "Judgement is given twice, in positions 1 and 5; a spread holds each card once.";
    // clang-format on
}

void TestCardList::refusesAWrongList()
{
    QFETCH(QString, list);
    QFETCH(CardListProblem::Kind, kind);
    QFETCH(int, length);
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(int, firstPosition);
    QFETCH(QString, message);
    const auto read = readCardList(list);
    QVERIFY(std::holds_alternative<CardListProblem>(read));
    const CardListProblem& problem = std::get<CardListProblem>(read);
    QCOMPARE(problem.kind, kind);
    QCOMPARE(problem.length, length);
    QCOMPARE(problem.name, name);
    QCOMPARE(problem.position, position);
    QCOMPARE(problem.firstPosition, firstPosition);
    QCOMPARE(problem.message(), message);
}

VELMORA_CORE_TEST_MAIN(TestCardList)
#include "test_card_list.moc"
