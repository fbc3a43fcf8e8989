#include "TestMain.h"
#include "deck/DeckChoice.h"
#include "support/DarkDesktop.h"
#include "support/DeckFolders.h"
#include "support/ReadingFixture.h"
#include "tables/CardNames.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/SpreadPage.h"

#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>

using namespace velmora;
using namespace deckfolders;

// The windows follow the deck the reader chose, with no change of theirs: a reading's spread, its
// number pages and its Birth & Year Cards show the chosen deck's pictures and read its alt texts,
// and a card the deck cannot show stands as its placeholder.
class TestDeckPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void readingShowsTheChosenDeck();

private:
    static QString shotPath(const QString& name, bool dark)
    {
        const QString folder = QStringLiteral(VELMORA_TEST_SHOT_DIR "/") + QGuiApplication::platformName()
            + (dark ? QStringLiteral("/dark") : QString());
        QDir().mkpath(folder);
        return folder + u'/' + name + QStringLiteral(".png");
    }
    // The colour in the middle of a label's picture.
    static QColor middleOf(const QLabel* label)
    {
        const QImage image = label->pixmap().toImage();
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    }
    // The colour the test deck paints a card's picture with.
    QColor colourOfCard(int cardIndex) const { return colourOf(m_deck->cardFile(cardIndex)); }

    QTemporaryDir m_scratch;
    std::shared_ptr<DeckFolder> m_deck; // the same folder read again, to know which file is which
    InstalledDeck m_installed;
    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
    QPalette m_light;
};

void TestDeckPictures::initTestCase_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestDeckPictures::initTestCase()
{
    m_light = QApplication::palette();
    QVERIFY(m_scratch.isValid());
    // The older order, and the Cups missing: some of the spread stands as placeholders.
    const DeckMaker maker(m_scratch.filePath(QStringLiteral("older")));
    QVERIFY(maker.writeDeck(majorArcanaNames(true)));
    QVERIFY(maker.remove(QStringLiteral("h100/minor_arcana/cups")));
    m_installed = {QStringLiteral("older"), QStringLiteral("Test Deck"), maker.path(QString()).chopped(1)};
    m_deck = DeckFolder::load(m_installed.folder);
    QCOMPARE(m_deck->cardFile(11), maker.majorFile(QStringLiteral("11")));
}

void TestDeckPictures::init()
{
    QFETCH_GLOBAL(bool, dark);
    QApplication::setPalette(dark ? darkDesktop() : m_light);
    QVERIFY(chooseDeck(m_installed.id, {m_installed}));
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
}

void TestDeckPictures::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
    QVERIFY(chooseDeck(builtInDeckId()));
}

void TestDeckPictures::readingShowsTheChosenDeck()
{
    QFETCH_GLOBAL(bool, dark);
    // John Smith, 28 December 1999: Life Path 5, Destiny 8.
    ResultWindow* result = m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
        QStringLiteral("December"), QStringLiteral("1999"));
    QVERIFY(result);

    const auto numberPicture = [this](NumberPage* page, qint16 number) {
        const int card = cardIndexNamed(cardSetFor(number)->cards.front().pictureKey);
        QCOMPARE(middleOf(page->cardPicture()), colourOfCard(card));
        QCOMPARE(page->cardPicture()->accessibleDescription(), m_deck->cardAltText(card));
    };
    numberPicture(result->lifePathPage(), 5);
    numberPicture(result->destinyPage(), 8);

    QTabBar* tabs = result->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ResultWindow::SpreadTab).center());
    int placeholders = 0;
    for (int k = 0; k < SpreadPage::frameCount; ++k) {
        const int card = m_flow->state().spread.cards.at(k);
        QLabel* frame = result->spreadPage()->gridFrame(k);
        const QString where = QStringLiteral("position %1, %2").arg(k + 1).arg(tarotCardName(card));
        if (m_deck->cardFile(card).isEmpty()) {
            // The placeholder fills the frame; the deck's pictures keep their proportions in it.
            ++placeholders;
            QVERIFY2(frame->pixmap().deviceIndependentSize().toSize() == frame->size(), qPrintable(where));
            QCOMPARE(frame->accessibleDescription(), tarotCardName(card).toString());
        } else {
            QVERIFY2(middleOf(frame) == colourOfCard(card), qPrintable(where));
            QCOMPARE(frame->pixmap().deviceIndependentSize().toSize(), QSize(68, 120));
            QCOMPARE(frame->accessibleDescription(), m_deck->cardAltText(card));
        }
    }
    QVERIFY2(
        placeholders > 0 && placeholders < SpreadPage::frameCount, "the fixed draw holds Cups and others");
    QVERIFY(result->centralWidget()->grab().save(shotPath(QStringLiteral("deck-spread"), dark)));

    // The Birth Cards, on the fixed clock's 13 December 2026: Temperance and The Hierophant.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ResultWindow::BirthYearTab).center());
    const QList<QLabel*>& pictures = result->birthYearPage()->cardPictures();
    QVERIFY(pictures.size() >= 2);
    QCOMPARE(middleOf(pictures.at(0)), colourOfCard(14));
    QCOMPARE(middleOf(pictures.at(1)), colourOfCard(5));
    QVERIFY(result->centralWidget()->grab().save(shotPath(QStringLiteral("deck-birth-year"), dark)));
}

VELMORA_GUI_TEST_MAIN(TestDeckPictures)
#include "test_deck_pictures.moc"
