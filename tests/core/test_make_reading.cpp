#include "TestMain.h"
#include "reading/DetailsLists.h"
#include "reading/MakeReading.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QSet>
#include <QTemporaryDir>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::ReadingDetails)

using Field = ReadingProblem::Field;
using Why = ReadingProblem::Why;

// The one way into a reading: typed details, a reading file and a kept reading each give the
// whole reading or the problem that stops it, with the field at fault and why. (The calendar's
// rules themselves are test_details_check's.)
class TestMakeReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedDetails_data();
    void typedDetails();
    void readingFile_data();
    void readingFile();
    void fileDetailsIntoListsWhereTheyStand();
    void keptReading();
    void keptSpreadNotWhole();
    void enteredCardsThenDrawAgain();
    void enteredCardsNotWhole();

private:
    static void addProblemColumns();
    // The cards of a new spread: nine different cards of the deck.
    static bool isWholeDraw(const QList<qint16>& cards);

    QTemporaryDir m_folder;
};

void TestMakeReading::addProblemColumns()
{
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("why");
}

bool TestMakeReading::isWholeDraw(const QList<qint16>& cards)
{
    const QSet<qint16> different(cards.begin(), cards.end());
    return cards.size() == 9 && different.size() == 9
        && std::all_of(cards.begin(), cards.end(), [](qint16 card) { return card >= 0 && card < 78; });
}

void TestMakeReading::typedDetails_data()
{
    QTest::addColumn<ReadingDetails>("typed");
    addProblemColumns();
    QTest::addColumn<QString>("birthDate");
    // clang-format off
    QTest::newRow("the form's details") << ReadingDetails{"  Ann Lee ", "5", "March", "1980"} << true << 0 << 0 << "5 March 1980";
    QTest::newRow("blanks are a name") << ReadingDetails{"   ", "1", "January", "1970"} << true << 0 << 0 << "1 January 1970";
    QTest::newRow("no name, before a wrong date") << ReadingDetails{"", "31", "February", "2001"} << false << int(Field::Name) << int(Why::Missing) << "";
    QTest::newRow("29 February 2001") << ReadingDetails{"Ann", "29", "February", "2001"} << false << int(Field::BirthDate) << int(Why::ImpossibleFebruaryDay) << "";
    QTest::newRow("31 April") << ReadingDetails{"Ann", "31", "April", "1999"} << false << int(Field::BirthDate) << int(Why::ThirtyFirstOfShortMonth) << "";
    // clang-format on
}

void TestMakeReading::typedDetails()
{
    QFETCH(ReadingDetails, typed);
    QFETCH(bool, made);
    QFETCH(int, field);
    QFETCH(int, why);
    QFETCH(QString, birthDate);
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});

    const ReadingResult reading = readingFromDetails(typed, random);
    QCOMPARE(reading.ok(), made);
    QCOMPARE(checkTypedDetails(typed).ok(), made);
    if (!made) {
        QCOMPARE(int(reading.failure().field), field);
        QCOMPARE(int(reading.failure().why), why);
        QCOMPARE(checkTypedDetails(typed).failure(), reading.failure());
        // Refused details draw no cards.
        QCOMPARE(random.valuesTaken(), 0);
        return;
    }
    QCOMPARE(reading->current.name, typed.name.trimmed());
    QCOMPARE(reading->current.birthDate, birthDate);
    QVERIFY(isWholeDraw(reading->spread.cards));
    QCOMPARE(reading->spread.origin, SpreadOrigin::drawnByVelmora);
    QCOMPARE(reading->spread.tables.tarotDeck.size(), 78);
    if (typed.name.trimmed().isEmpty())
        QCOMPARE(reading->current.destinyNumber, qint16(0));
    else
        QCOMPARE(reading->current.lifePathNumber, qint16(8));
}

void TestMakeReading::readingFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("make"); // "details" writes the details below; else as MadePath makes it
    QTest::addColumn<ReadingDetails>("saved");
    addProblemColumns();
    QTest::addColumn<QString>("birthDate"); // of the reading, or the problem's detail
    // clang-format off
    QTest::newRow("a saved reading") << "bea.vlm" << "details" << ReadingDetails{"Bea", "2", "June", "1985"} << true << 0 << 0 << "2 June 1985";
    QTest::newRow("date lines that are no entries: a new form's date") << "odd.vlm" << "details" << ReadingDetails{"Bea", "32", "june", "1899"} << true << 0 << 0 << "1 January 1970";
    QTest::newRow("only a name") << "name.vlm" << "details" << ReadingDetails{"Bea", "", "", ""} << true << 0 << 0 << "1 January 1970";
    QTest::newRow("no name") << "blank.vlm" << "details" << ReadingDetails{"", "2", "June", "1985"} << false << int(Field::Name) << int(Why::Missing) << "";
    QTest::newRow("31 April") << "april.vlm" << "details" << ReadingDetails{"Bea", "31", "April", "1985"} << false << int(Field::BirthDate) << int(Why::ThirtyFirstOfShortMonth) << "";
    QTest::newRow("capital VLM") << "bea.VLM" << "file" << ReadingDetails{} << false << int(Field::ReadingFile) << int(Why::NotAReadingFileName) << "A reading file's name ends in .vlm";
    QTest::newRow("a missing file") << "missing.vlm" << "" << ReadingDetails{} << false << int(Field::ReadingFile) << int(Why::Unreadable) << "No such file or directory";
    QTest::newRow("a named pipe") << "pipe.vlm" << "pipe" << ReadingDetails{} << false << int(Field::ReadingFile) << int(Why::Unreadable) << "";
    // clang-format on
}

void TestMakeReading::readingFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, make);
    QFETCH(ReadingDetails, saved);
    QFETCH(bool, made);
    QFETCH(int, field);
    QFETCH(int, why);
    QFETCH(QString, birthDate);
    const QString path = m_folder.filePath(fileName);
    MadePath madePath;
    if (make == QLatin1String("details"))
        QVERIFY(writeReadingFile(path, saved).ok());
    else
        QVERIFY(madePath.make(make, path));
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});

    const ReadingResult reading = readingFromFile(path, random);
    QCOMPARE(reading.ok(), made);
    if (made) {
        QCOMPARE(reading->current.name, saved.name);
        QCOMPARE(reading->current.birthDate, birthDate);
        QVERIFY(isWholeDraw(reading->spread.cards));
        return;
    }
    QCOMPARE(int(reading.failure().field), field);
    QCOMPARE(int(reading.failure().why), why);
    QCOMPARE(random.valuesTaken(), 0);
    // A file that cannot be read says why, for the line under the words.
    if (reading.failure().field == Field::ReadingFile)
        QVERIFY2(!reading.failure().detail.isEmpty(), "no detail");
    if (!birthDate.isEmpty())
        QCOMPARE(reading.failure().detail, birthDate);
}

void TestMakeReading::fileDetailsIntoListsWhereTheyStand()
{
    // A form whose lists stand at 12 May 1999 keeps them where the file's date lines are no
    // entries, and takes the file's name as it is.
    const QString path = m_folder.filePath(QStringLiteral("partly.vlm"));
    QVERIFY(writeReadingFile(path, ReadingDetails{"Cy Moor", "40", "June", "1898"}).ok());
    const ReadingDetails lists{
        QStringLiteral("typed before"), QStringLiteral("12"), QStringLiteral("May"), QStringLiteral("1999")};
    const auto details = detailsFromFile(path, lists);
    QVERIFY(details.ok());
    QCOMPARE(*details, (ReadingDetails{"Cy Moor", "12", "June", "1999"}));
    // A new form stands at 1 January 1970.
    QCOMPARE(detailsAsListsTakeThem(*details, newFormDetails()), *details);
    QCOMPARE(detailsAsListsTakeThem(ReadingDetails{"Cy", "0", "", "2051"}, newFormDetails()),
        (ReadingDetails{"Cy", "1", "January", "1970"}));
}

void TestMakeReading::keptReading()
{
    // Kept with a name of blanks (kept empty) and a card the journal no longer holds, the cards
    // entered by hand: the details are not checked again, and the kept cards are the spread,
    // unknown one included, coming as they came.
    const QList<qint16> cards{3, -1, 25, 36, 47, 58, 69, 0, 77};
    const ReadingResult reading
        = readingFromKept({QString(), "5", "March", "1980"}, cards, SpreadOrigin::enteredByHand);
    QVERIFY(reading.ok());
    QCOMPARE(reading->current.name, QString());
    QCOMPARE(reading->current.destinyNumber, qint16(0));
    QCOMPARE(reading->current.lifePathNumber, qint16(8));
    QCOMPARE(reading->spread.cards, cards);
    QCOMPARE(reading->spread.origin, SpreadOrigin::enteredByHand);
}

void TestMakeReading::keptSpreadNotWhole()
{
    const ReadingResult reading = readingFromKept({QStringLiteral("Ann"), "5", "March", "1980"},
        {3, 14, 25, 36, 47, 58, 69, 0}, SpreadOrigin::drawnByVelmora);
    QVERIFY(!reading.ok());
    QCOMPARE(reading.failure().field, Field::Spread);
    QCOMPARE(reading.failure().why, Why::WrongCardCount);
    QCOMPARE(reading.failure().detail, QStringLiteral("It holds 8 cards; the spread has 9 positions."));
}

// Cards the reader drew by hand replace the spread and nothing else; Draw again goes back to
// Velmora's draw, the details still the same.
void TestMakeReading::enteredCardsThenDrawAgain()
{
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});
    const ReadingResult drawn = readingFromDetails({QStringLiteral("Ann Lee"), "5", "March", "1980"}, random);
    QVERIFY(drawn.ok());
    const QList<qint16> cards{8, 0, 30, 34, 36, 20, 77, 50, 64};
    const ReadingResult entered = readingWithEnteredCards(*drawn, cards);
    QVERIFY(entered.ok());
    QCOMPARE(entered->spread.cards, cards);
    QCOMPARE(entered->spread.origin, SpreadOrigin::enteredByHand);
    QCOMPARE(entered->spread.results, combinationSentences(cards, entered->spread.tables.tarotDeck));
    QCOMPARE(entered->current.name, drawn->current.name);
    QCOMPARE(entered->current.birthDate, drawn->current.birthDate);
    QCOMPARE(entered->current.lifePathNumber, drawn->current.lifePathNumber);
    QCOMPARE(entered->current.destinyNumber, drawn->current.destinyNumber);

    random.setValues({0.5f, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.12f, 0.14f});
    const ReadingState again = readingDrawnAgain(*entered, random);
    QCOMPARE(again.spread.origin, SpreadOrigin::drawnByVelmora);
    QVERIFY(isWholeDraw(again.spread.cards));
    QCOMPARE(again.spread.cards.first(), qint16(39)); // floor(0.5 * 78), the new draw's first card
    QCOMPARE(again.current.name, drawn->current.name);
    QCOMPARE(again.current.lifePathNumber, drawn->current.lifePathNumber);
}

void TestMakeReading::enteredCardsNotWhole()
{
    ScriptedGenerator random({0.03f, 0.17f, 0.29f, 0.41f, 0.52f, 0.63f, 0.74f, 0.85f, 0.96f});
    const ReadingResult drawn = readingFromDetails({QStringLiteral("Ann Lee"), "5", "March", "1980"}, random);
    QVERIFY(drawn.ok());
    const ReadingResult entered = readingWithEnteredCards(*drawn, {8, 0, 30});
    QVERIFY(!entered.ok());
    QCOMPARE(entered.failure().field, Field::Spread);
    QCOMPARE(entered.failure().why, Why::WrongCardCount);
}

VELMORA_CORE_TEST_MAIN(TestMakeReading)
#include "test_make_reading.moc"
