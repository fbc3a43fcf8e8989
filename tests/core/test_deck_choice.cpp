#include "TestMain.h"
#include "deck/DeckChoice.h"
#include "deck/DeckLibrary.h"
#include "support/DeckFolders.h"
#include "support/DoubleSizeRun.h"
#include "tables/CardPictures.h"

#include <QTemporaryDir>

using namespace velmora;
using namespace deckfolders;

namespace {

// The ratio this run expects its pictures at. The test runs itself a second time with
// QT_SCALE_FACTOR=2 and this variable set to 2, as on a screen of high pixel density.
const char* const ratioVariable = "VELMORA_TEST_PICTURE_RATIO";

QColor middleOf(const QImage& image)
{
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

QStringList idsAndNames(const QList<InstalledDeck>& decks)
{
    QStringList found;
    for (const InstalledDeck& deck : decks)
        found.append(deck.id + QStringLiteral(" = ") + deck.name);
    return found;
}

} // namespace

// The decks a reader has installed, and the one chosen: every picture call follows it, the
// built-in deck comes back pixel for pixel, and what is wrong with a deck is reported.
class TestDeckChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void libraryFolders();
    void installedDecks();
    void unknownDeckChangesNothing();
    void picturesFollowTheChosenDeck();
    void vanishedFolder();
    void denseScreenTakesTwiceTheSize();

private:
    QTemporaryDir m_scratch;
    QString m_first; // a library folder searched first
    QString m_second;
    QImage m_builtInFool;
};

void TestDeckChoice::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_first = m_scratch.filePath(QStringLiteral("home/tarot/decks"));
    m_second = m_scratch.filePath(QStringLiteral("system/tarot/decks"));
    QVERIFY(DeckMaker(m_first + QStringLiteral("/older")).writeDeck(majorArcanaNames(true)));
    QVERIFY(DeckMaker(m_first + QStringLiteral("/shared"))
                .writeBytes(QStringLiteral("deck.toml"), "[deck]\nname = \"From the first\"\n"));
    QVERIFY(
        DeckMaker(m_first + QStringLiteral("/Broken")).writeBytes(QStringLiteral("deck.toml"), "[deck\n"));
    QVERIFY(DeckMaker(m_first + QStringLiteral("/no-deck"))
                .writeBytes(QStringLiteral("readme.txt"), "no deck here"));
    QVERIFY(DeckMaker(m_first).writeBytes(QStringLiteral("stray.toml"), "[deck]\nname = \"Stray\"\n"));
    QVERIFY(DeckMaker(m_second + QStringLiteral("/shared"))
                .writeBytes(QStringLiteral("deck.toml"), "[deck]\nname = \"From the second\"\n"));
    QVERIFY(DeckMaker(m_second + QStringLiteral("/beta"))
                .writeBytes(QStringLiteral("deck.toml"), "[deck]\nname = \"  Beta   Deck \"\n"));
    QVERIFY(DeckMaker(m_second + u'/' + builtInDeckId())
                .writeBytes(QStringLiteral("deck.toml"), "[deck]\nname = \"Impostor\"\n"));
    m_builtInFool = deckPicture(0).toImage();
    QVERIFY(!m_builtInFool.isNull());
}

void TestDeckChoice::cleanup()
{
    QVERIFY(chooseDeck(builtInDeckId()));
}

void TestDeckChoice::libraryFolders()
{
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/home/ann/.local/share");
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    const QStringList folders = deckLibraryFolders();
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);
    QStandardPaths::setTestModeEnabled(testMode);
    QCOMPARE(folders,
        (QStringList{
            "/home/ann/.local/share/tarot/decks", "/usr/local/share/tarot/decks", "/usr/share/tarot/decks"}));
}

void TestDeckChoice::installedDecks()
{
    const QList<InstalledDeck> decks
        = velmora::installedDecks({m_first, m_second, m_scratch.filePath("nowhere")});
    // The built-in deck first and shadowing any folder of its id; then by name, each id once, the
    // earlier library folder's taken; a deck.toml that is no TOML listed by its folder's name.
    QCOMPARE(idsAndNames(decks),
        (QStringList{builtInDeckId() + " = " + builtInDeckName(), "beta = Beta Deck", "Broken = Broken",
            "shared = From the first", "older = Test Deck"}));
    QVERIFY(decks.first().folder.isEmpty());
    QCOMPARE(decks.at(3).folder, m_first + QStringLiteral("/shared"));
}

void TestDeckChoice::unknownDeckChangesNothing()
{
    const QList<InstalledDeck> decks = velmora::installedDecks({m_first, m_second});
    QVERIFY(chooseDeck(QStringLiteral("older"), decks));
    const qint64 shown = deckPicture(11).cacheKey();
    const auto refused = chooseDeck(QStringLiteral("Older"), decks);
    QVERIFY(!refused);
    QCOMPARE(refused.reason(),
        QStringLiteral(
            "There is no deck \"Older\". The decks installed are: %1, beta, Broken, shared, older.")
            .arg(builtInDeckId()));
    QCOMPARE(chosenDeckId(), QStringLiteral("older"));
    QCOMPARE(deckPicture(11).cacheKey(), shown);
}

void TestDeckChoice::picturesFollowTheChosenDeck()
{
    // The deck in the older order, Justice filed as 08 and Strength as 11, with one card missing.
    const DeckMaker older(m_first + QStringLiteral("/older"));
    const QString seven = older.minorFile(QStringLiteral("cups"), QStringLiteral("seven"));
    QVERIFY(older.remove(seven));
    const auto report = chooseDeck(QStringLiteral("older"), velmora::installedDecks({m_first, m_second}));
    QVERIFY2(report, qPrintable(report.reason()));
    QCOMPARE(chosenDeckId(), QStringLiteral("older"));
    QCOMPARE(report->deckName, QStringLiteral("Test Deck"));
    QCOMPARE(deckReportText(*report),
        QStringLiteral(
            "The deck \"Test Deck\" (%1) has faults; a card they touch shows its name instead of a "
            "picture:\n  h100/minor_arcana/cups/seven: Missing: no picture shows Seven of Cups")
            .arg(older.path(QString()).chopped(1)));

    // Strength is found by its name, on the spread, the number pages and paper alike, and keeps its
    // proportions within each size.
    const QColor strength = colourOf(older.majorFile(QStringLiteral("11")));
    const QColor justice = colourOf(older.majorFile(QStringLiteral("08")));
    const QPixmap spread = deckPicture(11);
    const int ratio
        = qEnvironmentVariableIsSet(ratioVariable) ? qEnvironmentVariableIntValue(ratioVariable) : 1;
    QCOMPARE(spread.devicePixelRatio(), qreal(ratio));
    QCOMPARE(spread.size(), QSize(68, 120) * ratio);
    QCOMPARE(middleOf(spread.toImage()), strength);
    QCOMPARE(middleOf(deckPicture(8).toImage()), justice);
    QCOMPARE(numberCardPicture(QStringLiteral("Strength")).deviceIndependentSize(), QSizeF(142, 250));
    QCOMPARE(middleOf(numberCardPicture(QStringLiteral("strength")).toImage()), strength);
    QCOMPARE(deckPrintPicture(11).size(), QSize(136, 240));
    QCOMPARE(middleOf(deckPrintPicture(11)), strength);
    QCOMPARE(middleOf(numberCardPrintPicture(QStringLiteral("justice"))), justice);
    QCOMPARE(numberCardPrintPicture(QStringLiteral("justice")).size(), QSize(284, 500));
    // Decoded and scaled once.
    QCOMPARE(deckPicture(11).cacheKey(), spread.cacheKey());

    // The deck's alt texts; its name where a card has no picture; the picture keys stay.
    QCOMPARE(deckPictureAltText(11), altTextOf(QStringLiteral("major_arcana"), QStringLiteral("11")));
    QCOMPARE(numberCardAltText(QStringLiteral("the seven of swords")),
        altTextOf(QStringLiteral("swords"), QStringLiteral("seven")));
    QVERIFY(deckPicture(42).isNull());
    QCOMPARE(deckPictureAltText(42), QStringLiteral("Seven of Cups"));
    QCOMPARE(deckPictureKey(11), QStringLiteral("11 Strength"));
    // What has no picture in any deck has none in this one.
    QVERIFY(deckPicture(78).isNull());
    QVERIFY(deckPictureAltText(-1).isEmpty());
    QVERIFY(numberCardPicture(QStringLiteral("two of cups")).isNull());
    QVERIFY(numberCardAltText(QStringLiteral("two of cups")).isEmpty());

    // Back to the built-in deck: its own pictures, pixel for pixel, and nothing to report.
    const auto builtIn = chooseDeck(builtInDeckId(), velmora::installedDecks({m_first, m_second}));
    QVERIFY(builtIn);
    QVERIFY(builtIn->faults.isEmpty());
    QVERIFY(builtIn->folder.isEmpty());
    QCOMPARE(deckPicture(0).toImage(), m_builtInFool);
    QVERIFY(deckReportText(chosenDeckReport()).isEmpty());
}

void TestDeckChoice::vanishedFolder()
{
    // Removed after the list was read: chosen all the same, every card with its placeholder.
    const InstalledDeck gone{
        QStringLiteral("gone"), QStringLiteral("Gone"), m_scratch.filePath(QStringLiteral("gone"))};
    const auto report = chooseDeck(QStringLiteral("gone"), {gone});
    QVERIFY(report);
    QCOMPARE(report->faults.size(), 1);
    QCOMPARE(report->faults.first().problem,
        QStringLiteral("The deck's folder cannot be opened: No such file or directory"));
    QVERIFY(deckPicture(0).isNull());
    QVERIFY(numberCardPicture(QStringLiteral("magician")).isNull());
}

void TestDeckChoice::denseScreenTakesTwiceTheSize()
{
    if (qEnvironmentVariableIsSet(ratioVariable))
        QSKIP("this is the run at double size");
    bool passed = false;
    const QByteArray output
        = runAtDoubleSize(ratioVariable, {QStringLiteral("picturesFollowTheChosenDeck")}, &passed);
    QVERIFY2(passed, output.constData());
    QVERIFY2(output.contains("PASS   : TestDeckChoice::picturesFollowTheChosenDeck()"), output.constData());
}

VELMORA_CORE_TEST_MAIN(TestDeckChoice)
#include "test_deck_choice.moc"
