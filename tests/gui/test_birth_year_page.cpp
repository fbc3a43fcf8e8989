#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "support/ReadingFixture.h"
#include "tables/CardPictures.h"
#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/working/WorkingDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

using namespace velmora;

// The fourth page of the result window: the Birth Cards, the Personal Year and the Year Cards of
// the reading as of the clock's today, reached like the other pages, with their workings. John
// Smith, 28 December 1999, on 13 December 2026: Temperance and The Hierophant, Personal Year 5,
// Death until 27 December 2026, then Temperance.
class TestBirthYearPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void filledOnlyWhenFirstShown();
    void pageShowsTheReading();
    void workings_data();
    void workings();
    void followsTheDay();
    void keptReadingOpensAsOfToday();

private:
    ResultWindow* startJohnSmith()
    {
        return m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
            QStringLiteral("December"), QStringLiteral("1999"));
    }
    // Ctrl+Tab from the tab strip until the page is in front, as a keyboard user turns to it.
    static void turnToThePage(ResultWindow* result)
    {
        result->activateWindow();
        QApplication::setActiveWindow(result);
        result->tabStrip()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    static QStringList labelTexts(QWidget* page)
    {
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
};

void TestBirthYearPage::init()
{
    m_reading.clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    m_flow = m_reading.startFlow();
}

void TestBirthYearPage::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
}

void TestBirthYearPage::filledOnlyWhenFirstShown()
{
    ResultWindow* result = startJohnSmith();
    QVERIFY(result);
    // The window opens without building the page: nothing on it until its tab is chosen.
    QCOMPARE(result->tabStrip()->count(), 5);
    QCOMPARE(result->tabStrip()->tabText(ResultWindow::BirthYearTab), QStringLiteral("Birth && Year Cards"));
    QVERIFY(result->birthYearPage()->cardPictures().isEmpty());
    QVERIFY(!result->birthYearPage()->personalYearButton());
    turnToThePage(result);
    QCOMPARE(result->tabStrip()->currentIndex(), int(ResultWindow::BirthYearTab));
    QCOMPARE(result->frontPage(), result->birthYearPage());
    QVERIFY(result->birthYearPage()->isVisible());
    // At once the size of its place, not the size of a widget never laid out.
    QCOMPARE(result->birthYearPage()->size(), result->lifePathPage()->size());
    QCOMPARE(result->birthYearPage()->cardPictures().size(), 4);
    // One more Ctrl+Tab goes on to the Numerology Chart.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(result->tabStrip()->currentIndex(), int(ResultWindow::ChartTab));
}

void TestBirthYearPage::pageShowsTheReading()
{
    ResultWindow* result = startJohnSmith();
    QVERIFY(result);
    turnToThePage(result);
    BirthYearPage* page = result->birthYearPage();

    // Each picture is the deck's picture of the card with the printed number, named for screen
    // readers by its card and described by the deck's alt text.
    const QList<QPair<QString, QString>> pictures{{"Birth Card: ", "Temperance"},
        {"Birth Card: ", "The Hierophant"}, {"Year Card: ", "Death"}, {"Next Year Card: ", "Temperance"}};
    QCOMPARE(page->cardPictures().size(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        QLabel* picture = page->cardPictures().at(i);
        const int cardIndex = tarotCardIndex(pictures.at(i).second);
        QCOMPARE(picture->accessibleName(), pictures.at(i).first + pictures.at(i).second);
        QCOMPARE(picture->accessibleDescription(), deckPictureAltText(cardIndex));
        QVERIFY(!picture->accessibleDescription().isEmpty());
        QCOMPARE(picture->pixmap().toImage(), deckPicture(cardIndex).toImage());
        QVERIFY(picture->isVisibleTo(page));
    }

    // The captions, the names under the pictures, the texts of each card and of the year.
    const QStringList texts = labelTexts(page);
    for (const QString& text :
        {QStringLiteral("Birth Cards:"), QStringLiteral("Personal Year Number for 2026:"),
            QStringLiteral("Year Card:"), QStringLiteral("The Hierophant"),
            QStringLiteral("From 28 December 2025 to 27 December 2026: Death"),
            QStringLiteral("From 28 December 2026: Temperance")})
        QVERIFY2(texts.contains(text), qPrintable(text));
    for (const char* key : {"birthcard.14", "birthcard.5", "personalyear.5", "yearcard.13"})
        QVERIFY2(texts.contains(contentText(QLatin1String(key))), key);
    // The next card is named, its text is not shown.
    QVERIFY(!texts.contains(contentText(QStringLiteral("yearcard.14"))));
    QCOMPARE(page->findChild<QLabel*>("lblPersonalYear")->text(), QStringLiteral("5"));
    QCOMPARE(page->personalYearButton()->accessibleName(),
        QStringLiteral("How the Personal Year Number is worked out"));
    QCOMPARE(page->cardsWorkingButton()->accessibleName(),
        QStringLiteral("How the Birth and Year Cards are found"));
}

void TestBirthYearPage::workings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Personal Year") << "cmdPersonalYearWorking"
                                   << "How the Personal Year Number is worked out"
                                   << QStringList{
                                          "Personal Year: 2026", "Your Personal Year Number for 2026 is 5."};
    QTest::newRow("Birth and Year Cards")
        << "cmdCardsWorking"
        << "How the Birth and Year Cards are found"
        << QStringList{"12 + 28 + 1999 = 2039", "Your Birth Cards: Temperance, The Hierophant.",
               "12 + 28 + 2025 = 2065", "Your Year Card is 13, Death.",
               "Your next Year Card is 14, Temperance."};
}

void TestBirthYearPage::workings()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    ResultWindow* result = startJohnSmith();
    QVERIFY(result);
    turnToThePage(result);
    // Pressed where the user sees it: the ring under the number, the button under the cards.
    WorkingDialog* working = ReadingFixture::openWorking(result, qPrintable(button));
    QVERIFY(working);
    QCOMPARE(working->windowTitle(), title);
    const QString text = working->textBox()->toPlainText();
    for (const QString& line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in ") + text));
    working->close();
}

void TestBirthYearPage::followsTheDay()
{
    ResultWindow* result = startJohnSmith();
    QVERIFY(result);
    turnToThePage(result);
    QVERIFY(
        labelTexts(result->birthYearPage()).contains(QStringLiteral("From 28 December 2026: Temperance")));
    // On the birthday the next card is in force: turned to again, the page counts from the new day.
    m_reading.clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
    result->tabStrip()->setCurrentIndex(ResultWindow::BirthYearTab);
    const QStringList texts = labelTexts(result->birthYearPage());
    QVERIFY(texts.contains(QStringLiteral("From 28 December 2026 to 27 December 2027: Temperance")));
    QVERIFY(texts.contains(QStringLiteral("From 28 December 2027: The Devil")));
    QCOMPARE(result->birthYearPage()->cardPictures().at(2)->accessibleName(),
        QStringLiteral("Year Card: Temperance"));
}

void TestBirthYearPage::keptReadingOpensAsOfToday()
{
    QVERIFY(startJohnSmith());
    JournalStore& journal = m_flow->journal();
    const Result<JournalOpening> opened = journal.open(JournalStore::OpenMode::CreateIfMissing);
    QVERIFY2(opened.ok(), qPrintable(opened.reason()));
    const Result<qint64> kept
        = journal.keep(m_flow->state().current, m_flow->state().spread.cards, QString());
    QVERIFY2(kept.ok(), qPrintable(kept.reason()));
    const qint64 id = *kept;

    // A year later the kept reading opens with the cards of that day; the journal gains nothing.
    m_reading.clock.setNow(QDateTime(QDate(2027, 12, 13), QTime(10, 0)));
    m_flow->openKeptReading(id);
    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result);
    result->tabStrip()->setCurrentIndex(ResultWindow::BirthYearTab);
    const QStringList texts = labelTexts(result->birthYearPage());
    QVERIFY(texts.contains(QStringLiteral("From 28 December 2026 to 27 December 2027: Temperance")));
    QVERIFY(texts.contains(QStringLiteral("From 28 December 2027: The Devil")));
    // The Personal Year turned on 1 January: 3 + 1 + 2 = 6 in 2027, and its caption names the year.
    QCOMPARE(result->birthYearPage()->findChild<QLabel*>("lblPersonalYear")->text(), QStringLiteral("6"));
    QVERIFY(texts.contains(QStringLiteral("Personal Year Number for 2027:")));
    const Result<int> count = journal.count();
    QVERIFY2(count.ok(), qPrintable(count.reason()));
    QCOMPARE(*count, 1);
}

VELMORA_GUI_TEST_MAIN(TestBirthYearPage)
#include "test_birth_year_page.moc"
