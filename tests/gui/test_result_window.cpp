/*
 * Checks a result window of a reading through its pages and widgets. init builds a fresh
 * ResultWindow, resets the reading state, empties the caught URLs and drains recorded messages;
 * cleanup closes and deletes the window. Most tests call showNumber on the Life Path and Destiny
 * pages directly and read back labels, texts and each page's cardView. Some tests drive a whole
 * reading through ReadingFixture, and the spread tests fill m_state through draw with a scripted
 * generator. Message boxes are answered from a queue filled with setNextAnswer before a press, and
 * takeShown returns what was shown.
 */
#include "TestMain.h"
#include "reading/ReadingState.h"
#include "report/ReportSources.h"
#include "spread/SpreadDraw.h"
#include "spread/SpreadGrid.h"
#include "support/FakeServices.h"
#include "support/ReadingFixture.h"
#include "support/UrlCatcher.h"
#include "tables/CardPictures.h"
#include "tables/NumberCardSets.h"
#include "tables/NumberProfiles.h"
#include "ui/report/ReportPrinting.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/LinkDetector.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Twips.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace velmora;

// A reading as the result window shows it: the two profile pages with their cards and Back/Next,
// the spread page with its pictures and text, and the links in that text.
class TestResultWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void profiles_data();
    void profiles();
    void destinyZeroLeavesThePageEmpty();
    void letterlessNameAfterAnotherReading();
    void letterlessNameShowsNoPlaceholder_data();
    void letterlessNameShowsNoPlaceholder();
    void profileWithoutWindows_data();
    void profileWithoutWindows();
    void sameNumberOnBothPages();
    void layout_data();
    void layout();
    void firstCardsAndPictures();
    void cardOutsideTheSetChangesNothing();
    void navigation_data();
    void navigation();
    void pagesNavigateIndependently();
    void spreadPageMatchesTheDraw();
    void gridNumbersOverTheFrames();
    void addressesOpenOnAPress_data();
    void addressesOpenOnAPress();
    void detectionFollowsTheWindow();

private:
    // Text of one value label on a page, read straight from the widget.
    QString value(NumberPage* page, NumberPage::Value v) const { return page->valueLabel(v)->text(); }
    // Collects every value label in enum order from 0 to ValueCount - 1, so it compares element by
    // element with the six-entry lists in profiles_data.
    QStringList values(NumberPage* page) const
    {
        // Starts empty and gains one entry per value, including empty ones, so a cleared page
        // still gives ValueCount entries.
        QStringList all;
        for (int v = 0; v < NumberPage::ValueCount; ++v)
            all << value(page, NumberPage::Value(v));
        return all;
    }
    // QTest clicks at the widget's centre when no position is given, so this presses the button
    // itself.
    void press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Draws the Numerology Spread into the state, as a reading does, and shows the reading.
    void draw(RandomGenerator& random)
    {
        // The spread must be stored in m_state before showReading, because the window shows the
        // whole state it is given; a second draw replaces the spread outright.
        m_state.spread = drawSpreadCards(random, numerologySpreadSlot);
        m_window->showReading(m_state);
    }
    // The card area as a page shows it without a card: the placeholder picture alone, its texts
    // empty and its captions, Back and Next hidden.
    static void verifyEmptyCardArea(NumberPage* page);
    // The point in the spread text at the middle of the first occurrence of a text.
    QPoint pointOf(const QString& text) const;

    // Reset in init; only draw fills it in these tests.
    ReadingState m_state;
    // Created in init and deleted in cleanup, so each test owns exactly one window.
    ResultWindow* m_window = nullptr;
    // Its opened list is cleared in init, so a count checked in one test sees only that test's
    // presses.
    UrlCatcher m_urls;
};

void TestResultWindow::init()
{
    m_state = ReadingState();
    // A new window per test keeps card cursors and shown messages from carrying over between
    // tests.
    m_window = new ResultWindow;
    // Stops close() from deleting the window, so that the delete in cleanup is the only one and a
    // test may still use m_window after closing it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_urls.opened.clear();
    // The result is thrown away; the call only drains messages recorded by earlier tests, so
    // navigation sees just its own.
    MessageBox::takeShown();
}

void TestResultWindow::cleanup()
{
    // Closing before deleting runs the window's close handling, which detectionFollowsTheWindow
    // relies on to switch link detection off.
    m_window->close();
    delete m_window;
    m_window = nullptr;
    // Drops answers that a test queued but never used, so they cannot answer a box in the next
    // test.
    MessageBox::clearNextAnswers();
}

void TestResultWindow::profiles_data()
{
    // Each row gives the two numbers and the six values expected on each page, in the order that
    // values() reads them.
    QTest::addColumn<int>("lifePath");
    QTest::addColumn<int>("destiny");
    QTest::addColumn<QStringList>("lifePathValues");
    QTest::addColumn<QStringList>("destinyValues");
    // clang-format off
    QTest::newRow("11 and 22 are their own rows") << 11 << 22 << QStringList{"11", "Saturn", "Saturday", "11th, 29th", "Indigo Blue", "Amethyst"} << QStringList{"22", "Pluto", "Friday", "22nd", "White And Black", "White and Black Pearl"};
    // Destiny 4 also shows the Sun, but on Sunday, so the day differs between two numbers that
    // share a planet.
    QTest::newRow("Life Path 9: Sun on a Tuesday") << 9 << 4 << QStringList{"9", "Sun", "Tuesday", "3rd, 6th, 9th, 12th, 15th, 18th, 21st, 24th, 27th, 30th", "Red", "Ruby, Garnet"} << QStringList{"4", "Sun", "Sunday", "4th, 13th, 22nd, 31st", "Blue, Grey", "Sapphire"};
    QTest::newRow("Life Path 2, Destiny 5") << 2 << 5 << QStringList{"2", "Moon", "Monday", "2nd, 11th, 20th, 29th", "Cream, White And Green", "Pearl, Jade, Moonstone"} << QStringList{"5", "Mercury", "Wednesday", "5th, 14th, 22nd", "Light Colors", "Diamond"};
    // clang-format on
}

void TestResultWindow::profiles()
{
    QFETCH(int, lifePath);
    QFETCH(int, destiny);
    QFETCH(QStringList, lifePathValues);
    QFETCH(QStringList, destinyValues);
    // showNumber fills a page at once, without a reading or a shown window.
    m_window->lifePathPage()->showNumber(qint16(lifePath));
    m_window->destinyPage()->showNumber(qint16(destiny));

    NumberPage* lp = m_window->lifePathPage();
    NumberPage* dn = m_window->destinyPage();
    QCOMPARE(values(lp), lifePathValues);
    QCOMPARE(values(dn), destinyValues);
    // The labels carry the window's array names, Life Path 0 to 5 and Destiny 6 to 11.
    QCOMPARE(m_window->findChild<QLabel*>("lblResult_0")->text(), lifePathValues.first());
    QCOMPARE(m_window->findChild<QLabel*>("lblResult_11")->text(), destinyValues.last());

    // The expected texts come from the same tables the pages read, so this checks that the pages
    // copy them whole rather than checking the wording.
    const NumberProfile* lpProfile = findNumberProfile(qint16(lifePath));
    const NumberProfile* dnProfile = findNumberProfile(qint16(destiny));
    // Texts with two paragraphs (the Moon's, the Destiny text of 4) show as two lines of text.
    QCOMPARE(lp->numberText()->toPlainText(), lpProfile->lifePathText());
    QCOMPARE(lp->planetText()->toPlainText(), lpProfile->planetText());
    QCOMPARE(dn->numberText()->toPlainText(), dnProfile->destinyText());
    QCOMPARE(dn->planetText()->toPlainText(), dnProfile->planetText());
    // Life Path 2 is the row with the two-paragraph planet text: a block count of 2 shows the
    // paragraph break kept as a line break in the document.
    if (lifePath == 2) {
        QCOMPARE(lp->planetText()->document()->blockCount(), 2);
        QVERIFY(lp->planetText()->document()->firstBlock().text().startsWith(
            QStringLiteral("The Moon expresses personality and rules over the sign of Cancer.")));
    }
    // Destiny 4 is the row with a two-paragraph number text, checked the same way.
    if (destiny == 4) {
        QCOMPARE(dn->numberText()->document()->blockCount(), 2);
        QVERIFY(dn->numberText()->document()->firstBlock().text().startsWith(
            QStringLiteral("You will have good management and organizational skills.")));
    }
}

// Destiny 0 is what a name without letters gives: no values, the letterless text, no planet text,
// no card and a card count of 0. The Life Path page shown with 3 still reads Jupiter, so emptying
// one page leaves the other alone.
void TestResultWindow::destinyZeroLeavesThePageEmpty()
{
    m_window->lifePathPage()->showNumber(3);
    m_window->destinyPage()->showNumber(0);
    NumberPage* dn = m_window->destinyPage();
    QCOMPARE(values(dn), QStringList(NumberPage::ValueCount, QString()));
    QCOMPARE(dn->numberText()->toPlainText(), letterlessDestinyText());
    QVERIFY(dn->planetText()->toPlainText().isEmpty());
    verifyEmptyCardArea(dn);
    QCOMPARE(m_window->destinyPage()->cardView().cardCount, qint16(0));
    QCOMPARE(value(m_window->lifePathPage(), NumberPage::Planet), QStringLiteral("Jupiter"));
}

// The names checked below are those of the Destiny page, so this helper is only called with the
// Destiny page.
void TestResultWindow::verifyEmptyCardArea(NumberPage* page)
{
    QVERIFY(page->cardTitle()->text().isEmpty());
    QVERIFY(page->cardDescription()->text().isEmpty());
    QVERIFY(page->cardKeywords()->text().isEmpty());
    QLabel* picture = page->cardPicture();
    // Compared as images rather than by cache key, so a placeholder made by a separate call at the
    // same size and pixel ratio still matches.
    QCOMPARE(picture->pixmap().toImage(),
        cardPlaceholder(picture->size(), picture->pixmap().devicePixelRatio()).toImage());
    // What only a card needs is hidden: the captions of its texts, Back and Next.
    for (const char* name : {"lblCaptions_18", "lblCaptions_19", "cmdDestinyBack", "cmdDestinyNext"}) {
        QWidget* part = page->findChild<QWidget*>(QLatin1String(name));
        // A missing widget fails the check as well as a visible one, and the widget's name becomes
        // the failure message.
        QVERIFY2(part && part->isHidden(), name);
    }
}

void TestResultWindow::letterlessNameAfterAnotherReading()
{
    // A reading whose Destiny number has cards, then Back and a name without letters: the second
    // reading's Destiny page has no card set, whatever the first one showed.
    ReadingFixture reading;
    // The guard runs finish even when a QVERIFY returns early from the test.
    const auto finish = qScopeGuard([&reading] { reading.finish(); });
    reading.startFlow();
    ResultWindow* first = reading.startReading(QStringLiteral("Ann Bo"));
    QVERIFY(first);
    const ReadingState& state = reading.flow()->state();
    // "Ann Bo" gives Destiny 1, whose set has cards, so the first reading leaves a non-empty card
    // view behind.
    QCOMPARE(state.current.destinyNumber, qint16(1));
    // One Next moves from the first card to the second, which for 1 is The Sun, as in
    // pagesNavigateIndependently.
    press(first->findChild<QPushButton*>("cmdDestinyNext"));
    QCOMPARE(first->destinyPage()->cardTitle()->text(), QStringLiteral("The Sun - Major Arcana"));

    // goBack returns to name entry, and the second reading is started from there.
    QVERIFY(reading.goBack());
    ResultWindow* second = reading.startReading(QStringLiteral("123"));
    QVERIFY(second);
    // "123" has no letters to count, so its Destiny number is 0.
    QCOMPARE(state.current.destinyNumber, qint16(0));
    // The number, card count and cursor are all 0, rather than the 1, 4 and 1 that the first
    // reading left.
    QCOMPARE(second->destinyPage()->cardView().number, qint16(0));
    QCOMPARE(second->destinyPage()->cardView().cardCount, qint16(0));
    QCOMPARE(second->destinyPage()->cardView().cursor, qint16(0));
    NumberPage* page = second->destinyPage();
    verifyEmptyCardArea(page);

    // A profile shown again on the same page starts from scratch too: a number with cards brings
    // back Back, Next and the captions, and a number without a set takes away the card and the
    // profile of the number before it.
    page->showNumber(4);
    QCOMPARE(page->cardTitle()->text(), QStringLiteral("Death - Major Arcana"));
    // isVisibleTo checks only the hidden flags up to the page, so it works although the window is
    // never shown.
    QVERIFY(page->findChild<QPushButton*>("cmdDestinyNext")->isVisibleTo(page));
    QVERIFY(page->findChild<QLabel*>("lblCaptions_18")->isVisibleTo(page));
    // Going back to 0 must clear the card, the captions and the values that 4 had set.
    page->showNumber(0);
    verifyEmptyCardArea(page);
    QCOMPARE(values(page), QStringList(NumberPage::ValueCount, QString()));
    QCOMPARE(page->numberText()->toPlainText(), letterlessDestinyText());
    QVERIFY(page->planetText()->toPlainText().isEmpty());
    QCOMPARE(second->destinyPage()->cardView().cardCount, qint16(0));
}

void TestResultWindow::letterlessNameShowsNoPlaceholder_data()
{
    // Each name is made only of characters outside A to Z, so each gives Destiny 0.
    QTest::addColumn<QString>("name");
    QTest::newRow("digits") << QStringLiteral("12345");
    QTest::newRow("Greek") << QString::fromUtf8("\u03a3\u03bf\u03c6\u03af\u03b1");
    QTest::newRow("Chinese") << QString::fromUtf8("\u674e\u5c0f\u9f8d");
}

void TestResultWindow::letterlessNameShowsNoPlaceholder()
{
    // The captions a page was once made with must never stand where a result belongs: not on any
    // page of the result window, not in the report, nor in what Print sends.
    QFETCH(QString, name);
    // Design-time captions that must never be left showing where a result belongs.
    const QStringList placeholders{
        "No", "Planet", "Life Path Number", "Label1", "Card Desc", "Card Keywords"};
    ReadingFixture reading;
    const auto finish = qScopeGuard([&reading] { reading.finish(); });
    reading.startFlow();
    ResultWindow* result
        = reading.startReading(name, QStringLiteral("3"), QStringLiteral("July"), QStringLiteral("1988"));
    QVERIFY(result);
    QCOMPARE(reading.flow()->state().current.destinyNumber, qint16(0));

    // Every text a user can see on a page.
    const auto shownTexts = [](QWidget* top) {
        // Pairs of object name and trimmed text; widgets that are neither labels, buttons nor text
        // boxes give an empty text, which never matches a placeholder.
        QList<std::pair<QString, QString>> texts; // object name, text
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            // Widgets hidden relative to the page are skipped, so a placeholder left in a hidden
            // widget does not fail the test.
            if (!widget->isVisibleTo(top))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
                text = box->toPlainText();
            else if (auto* rich = qobject_cast<QTextEdit*>(widget))
                text = rich->toPlainText();
            texts.append({widget->objectName(), text.trimmed()});
        }
        return texts;
    };
    const QList<QWidget*> pages{
        result->lifePathPage(), result->destinyPage(), result->spreadPage(), result->birthYearPage()};
    for (int tab = 0; tab < pages.size(); ++tab) {
        result->tabStrip()->setCurrentIndex(tab); // the Birth & Year Cards page fills on its first showing
        // The captions of a card's texts ("Card Keywords") belong beside a card, and only there.
        const auto* numberPage = qobject_cast<NumberPage*>(pages.at(tab));
        const bool withCard = numberPage && !numberPage->cardTitle()->text().isEmpty();
        for (const auto& shown : shownTexts(pages.at(tab))) {
            // Beside a card the captions are real headings, and "Card Keywords" is both one of
            // them and a placeholder, so these labels are skipped on a page showing a card.
            if (withCard && shown.first.startsWith(QLatin1String("lblCaptions_")))
                continue;
            QVERIFY2(!placeholders.contains(shown.second),
                qPrintable(QStringLiteral("%1 shows \"%2\"").arg(shown.first, shown.second)));
        }
    }
    NumberPage* destiny = result->destinyPage();
    QCOMPARE(destiny->numberText()->toPlainText(), letterlessDestinyText());
    // The working button stays visible on the letterless Destiny page.
    QVERIFY(destiny->workingButton()->isVisibleTo(destiny));
    // The Life Path page is whole: 3 July 1988 gives 9.
    QCOMPARE(value(result->lifePathPage(), NumberPage::NumberValue), QStringLiteral("9"));
    QVERIFY(!result->lifePathPage()->cardTitle()->text().isEmpty());

    ReportWindow* report = reading.openReport();
    QVERIFY(report);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printout.pdf"));
    // The printer source returns a printer that writes a PDF into the temporary folder, so Print
    // makes a file instead of a print job; the folder lasts until the test ends.
    setPrinterSource([pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    ReadingFixture::click(report, "cmdPrint");
    const QString reportText = report->findChild<QTextEdit*>("RTB")->toPlainText();
    // Whatever Print sends must hold the whole report text.
    QVERIFY(report->printBuffer()->toPlainText().contains(reportText));
    // Each line and each value after a caption ("Lucky Day: Life Path Number") is checked.
    for (const QString& line : reportText.split(u'\n')) {
        // Takes everything after the first ": ", for example "Lucky Day: Life Path Number" gives
        // "Life Path Number", which is a placeholder; a line without ": " gives an empty string,
        // which never matches.
        const QString afterCaption = line.section(QStringLiteral(": "), 1).trimmed();
        QVERIFY2(
            !placeholders.contains(line.trimmed()) && !placeholders.contains(afterCaption), qPrintable(line));
    }
    // The letterless Destiny line stands on its own line, followed by a blank line and then the
    // spread heading.
    QVERIFY(reportText.contains(QStringLiteral(
        "\nDestiny Number: none, as the name has no letters A to Z to count.\n\nNumerology Spread\n")));
    // With Destiny at 0, the report writes only one "Cards Use: " line.
    QCOMPARE(reportText.count(QStringLiteral("Cards Use: ")), 1);
    QVERIFY(reportText.contains(QStringLiteral("Life Path Number: 9\n")));
    report->close();
}

void TestResultWindow::layout_data()
{
    // Places in twips inside the window, a page or the frame that holds the control.
    QTest::addColumn<QString>("control");
    // Each place is written in twips and turned by twips into the rect that geometry() is compared
    // with, relative to the widget's parent.
    QTest::addColumn<QRect>("place");
    // The control name serves as both the row tag and the data, so a failing row names its widget.
    const auto row = [](const QString& control, const QRect& place) {
        // clang-format off
        QTest::newRow(qPrintable(control)) << control << place;
        // clang-format on
    };
    row("Label14", twips(1012, 0, 9450, 195));
    row("TS", twips(0, 360, 11500, 320)); // the strip above the pages
    row("pages", twips(0, 680, 11500, 6500));
    row("fraFullBrand", twips(0, 7200, 9105, 700));
    // Both labels take the same place inside fraFullBrand, so whichever one shows stands where the
    // other would.
    row("lblFullBrand", twips(120, 165, 8865, 495));
    row("lblCobrand", twips(120, 165, 8865, 495));
    row("cmdSave", twips(9240, 7320, 1000, 350));
    row("cmdBack", twips(10335, 7320, 1000, 350));

    // The two number pages share one layout. The card title runs the width of the text area, and
    // the column of lucky day to lucky stones stands a little left, so that the longest values fit.
    for (const QString& page : {QStringLiteral("LifePath"), QStringLiteral("Destiny")}) {
        const bool lifePath = page == QLatin1String("LifePath");
        // The same caption on the two pages has different numbers: caption(7, 19) is lblCaptions_7
        // on the Life Path page and lblCaptions_19 on the Destiny page.
        const auto caption = [lifePath](int lifePathIndex, int destinyIndex) {
            return QStringLiteral("lblCaptions_%1").arg(lifePath ? lifePathIndex : destinyIndex);
        };
        const auto result = [lifePath](int index) {
            // Destiny result labels follow the six Life Path ones, so result(5) is lblResult_5 on
            // the Life Path page and lblResult_11 on the Destiny page.
            return QStringLiteral("lblResult_%1").arg(lifePath ? index : index + 6);
        };
        row("img" + page + "Cards", twips(80, 60, 2130, 3750));
        row("lbl" + page + "CardName", twips(2280, 120, 9015, 270));
        row(caption(7, 19), twips(2280, 600, 9015, 195));
        row("lbl" + page + "CardDesc", twips(2280, 855, 9015, 1455));
        row(caption(8, 18), twips(2280, 2380, 9015, 195));
        row("lbl" + page + "Keywords", twips(2280, 2640, 9015, 495));
        row("cmd" + page + "Back", twips(9120, 3375, 1095, 375));
        row("cmd" + page + "Next", twips(10255, 3375, 1095, 375));
        row(caption(0, 26), twips(120, 3960, 11235, 675));
        row(caption(1, 25), twips(120, 4750, 1800, 195));
        row(result(0), twips(2040, 4680, 270, 210));
        row(caption(2, 20), twips(3600, 4750, 1950, 195));
        row(result(1), twips(5580, 4735, 1400, 210));
        // Four caption and value pairs run down in steps of 390 twips; at i = 3 the caption sits
        // at 4800 + 1170 = 5970 and its value at 4995 + 1170 = 6165.
        for (int i = 0; i < 4; ++i) {
            row(caption(3 + i, 21 + i), twips(6945, 4800 + 390 * i, 4410, 195));
            row(result(2 + i), twips(6945, 4995 + 390 * i, 4410, 195));
        }
        row("txt" + page + "Desc", twips(120, 4995, 3300, 1300));
        row("txt" + page + "PlanetDesc", twips(3600, 4995, 3300, 1300));
    }

    // The nine frames form a 3 by 3 grid, with k % 3 picking the column and k / 3 the row; k = 5
    // gives column 4920 and row 2325.
    const int columns[3] = {1080, 3000, 4920};
    const int rows[3] = {280, 2325, 4400};
    for (int k = 0; k < 9; ++k)
        row(QStringLiteral("picNumerologyGrid_%1").arg(k), twips(columns[k % 3], rows[k / 3], 1080, 1800));
    row("RTB", twips(7470, 0, 4005, 6000));
    row("cmdOwnCards", twips(7470, 6090, 2400, 375));
    row("cmdDrawAgain", twips(9960, 6090, 1515, 375));
}

void TestResultWindow::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    // Showing the window and waiting for exposure lets layout settle before any geometry is read.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The central widget has a fixed size of 11475 by 7875 twips.
    QCOMPARE(m_window->centralWidget()->size(), QSize(twipsToPixels(11475), twipsToPixels(7875)));
    const QList<QWidget*> found = m_window->findChildren<QWidget*>(control);
    // Each name must occur exactly once in the whole window, which is why the two pages use
    // different name prefixes and caption numbers.
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.first();
    QCOMPARE(widget->geometry(), place);

    // Every text fits its place in the window's font: on one line, or wrapped over the lines its
    // height holds, none cut off at the edge.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // A text wider than its label must wrap, and the height it needs at that width must fit: a
        // 2000-pixel text in a 1000-pixel label needs at least two lines, so it fails if the label
        // holds only one.
        if (width > label->width()) {
            QVERIFY2(label->wordWrap(), qPrintable(QStringLiteral("needs %1 pixels").arg(width)));
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("needs %1 pixels").arg(needed)));
        }
    }
}

void TestResultWindow::profileWithoutWindows_data()
{
    // Every number a page can show, including 0, the Destiny number of a name without letters.
    QTest::addColumn<int>("number");
    // clang-format off
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 0})
        QTest::addRow("%d", number) << number;
    // clang-format on
}

// The report takes the profiles from the tables (never from the pages), as the pages show them.
void TestResultWindow::profileWithoutWindows()
{
    QFETCH(int, number);
    // The Life Path page is given 1 in the 0 row, because a Life Path of 0 is never compared
    // below.
    m_window->lifePathPage()->showNumber(qint16(number == 0 ? 1 : number));
    m_window->destinyPage()->showNumber(qint16(number));
    const auto shownOn = [](NumberPage* page) {
        // The six values and the two texts exactly as the page's widgets hold them.
        DisplayedProfile shown;
        for (int v = 0; v < NumberPage::ValueCount; ++v)
            shown.values[v] = page->valueLabel(NumberPage::Value(v))->text();
        shown.numberText = page->numberText()->toPlainText();
        shown.planetText = page->planetText()->toPlainText();
        return shown;
    };
    const auto compare = [](const DisplayedProfile& shown, const DisplayedProfile& computed) {
        QCOMPARE(shown.values, computed.values);
        QCOMPARE(shown.numberText, computed.numberText);
        QCOMPARE(shown.planetText, computed.planetText);
    };
    // The boolean chooses the Life Path or the Destiny form of the same number's profile.
    compare(shownOn(m_window->destinyPage()), profileAsShown(qint16(number), false));
    if (number != 0)
        compare(shownOn(m_window->lifePathPage()), profileAsShown(qint16(number), true));
}

// With the same number, both pages share values, planet text and first card; only the number text
// differs, as one is the Life Path text and the other the Destiny text.
void TestResultWindow::sameNumberOnBothPages()
{
    m_window->lifePathPage()->showNumber(7);
    m_window->destinyPage()->showNumber(7);
    NumberPage* lp = m_window->lifePathPage();
    NumberPage* dn = m_window->destinyPage();
    QCOMPARE(values(lp), values(dn));
    QCOMPARE(lp->planetText()->toPlainText(), dn->planetText()->toPlainText());
    QVERIFY(lp->numberText()->toPlainText() != dn->numberText()->toPlainText());
    QCOMPARE(lp->cardTitle()->text(), dn->cardTitle()->text());
}

void TestResultWindow::firstCardsAndPictures()
{
    m_window->lifePathPage()->showNumber(1);
    m_window->destinyPage()->showNumber(11);
    NumberPage* lp = m_window->lifePathPage();
    QCOMPARE(lp->cardTitle()->text(), QStringLiteral("The Magician - Major Arcana"));
    QCOMPARE(lp->cardKeywords()->text(),
        QStringLiteral(
            "Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities."));
    QVERIFY(
        lp->cardDescription()->text().startsWith(QStringLiteral("This card signifies a strong personality")));
    QCOMPARE(
        lp->cardPicture()->pixmap().cacheKey(), numberCardPicture(QStringLiteral("magician")).cacheKey());
    QCOMPARE(lp->cardPicture()->accessibleDescription(), numberCardAltText(QStringLiteral("magician")));
    // Life Path 1 has a set of four cards and Destiny 11 a set of one, matching the navigation
    // rows for 1 and 11.
    QCOMPARE(m_window->lifePathPage()->cardView().cardCount, qint16(4));
    QCOMPARE(m_window->destinyPage()->cardTitle()->text(), QStringLiteral("Justice - Major Arcana"));
    QCOMPARE(m_window->destinyPage()->cardView().cardCount, qint16(1));

    // The third card of 2 shows the Page of Cups under the Knights' title.
    m_window->lifePathPage()->showNumber(2);
    lp->showCard(2);
    QCOMPARE(lp->cardTitle()->text(), QStringLiteral("The Knights - Minor Arcana"));
    QCOMPARE(
        lp->cardPicture()->pixmap().cacheKey(), numberCardPicture(QStringLiteral("page of cups")).cacheKey());
    // Life Path 2 and Destiny 5 show the same High Priestess at their second card.
    m_window->destinyPage()->showNumber(5);
    lp->showCard(1);
    m_window->destinyPage()->showCard(1);
    QCOMPARE(lp->cardTitle()->text(), QStringLiteral("The High Priestess - Major Arcana"));
    QCOMPARE(m_window->destinyPage()->cardTitle()->text(), lp->cardTitle()->text());
    QCOMPARE(m_window->destinyPage()->cardDescription()->text(), lp->cardDescription()->text());
}

void TestResultWindow::cardOutsideTheSetChangesNothing()
{
    // The set of 4 has three cards at positions 0 to 2, so 3 is one past the end.
    m_window->lifePathPage()->showNumber(4);
    NumberPage* lp = m_window->lifePathPage();
    lp->showCard(1);
    const QString title = lp->cardTitle()->text();
    const qint64 picture = lp->cardPicture()->pixmap().cacheKey();
    // Each position outside the set is ignored, and the page keeps showing card 1 with its
    // picture.
    for (int position : {3, -1, 100}) {
        lp->showCard(position);
        QCOMPARE(lp->cardTitle()->text(), title);
        QCOMPARE(lp->cardPicture()->pixmap().cacheKey(), picture);
    }
}

void TestResultWindow::navigation_data()
{
    // Presses: N for Next, B for Back. After each press: the card on screen (by position in the
    // set) and the message ("" for none, "last", "first"). A number without cards has no Back or
    // Next (see letterlessNameAfterAnotherReading).
    QTest::addColumn<int>("number");
    // Each press is one letter, and cards and messages hold one entry per press.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QStringList>("messages");

    // clang-format off
    QTest::newRow("one card (11)") << 11 << "NBB" << QList<int>{0, 0, 0} << QStringList{"last", "first", "first"};
    // Tracing from card 0: N gives 1, N gives 2, N stays at 2 with "last", B gives 1, B gives 0, B
    // stays at 0 with "first", B again "first", and N gives 1.
    QTest::newRow("three cards (4): Back goes back after a change of direction") << 4 << "NNNBBBBN" << QList<int>{1, 2, 2, 1, 0, 0, 0, 1} << QStringList{"", "", "last", "", "", "first", "first", ""};
    QTest::newRow("three cards: Next, Next, Back shows the second") << 6 << "NNB" << QList<int>{1, 2, 1} << QStringList{"", "", ""};
    // The fourth Next from card 3 stays there with "last", and Back then goes to 2.
    QTest::newRow("four cards (1): the fourth Next reports the end") << 1 << "NNNNB" << QList<int>{1, 2, 3, 3, 2} << QStringList{"", "", "", "last", ""};
    QTest::newRow("Back right after opening") << 3 << "BN" << QList<int>{0, 1} << QStringList{"first", ""};
    // clang-format on
}

void TestResultWindow::navigation()
{
    QFETCH(int, number);
    QFETCH(QString, presses);
    QFETCH(QList<int>, cards);
    QFETCH(QStringList, messages);

    m_window->destinyPage()->showNumber(qint16(number));
    NumberPage* page = m_window->destinyPage();
    QPushButton* next = m_window->findChild<QPushButton*>("cmdDestinyNext");
    QPushButton* back = m_window->findChild<QPushButton*>("cmdDestinyBack");
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(back->text(), QStringLiteral("Back"));
    // The expected titles come from the number's card set by position.
    const auto set = cardSetFor(qint16(number));

    for (int i = 0; i < presses.size(); ++i) {
        // An Ok answer is queued before each press so that a box which appears is answered without
        // waiting for input.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        press(presses.at(i) == u'N' ? next : back);
        const auto shown = MessageBox::takeShown();
        // If the queued answer is still pending, no box consumed it; together with an empty shown
        // list this means no message appeared.
        const bool pending = MessageBox::hasPendingAnswers();
        // Dropping the unused answer keeps it from answering a box on the next press.
        MessageBox::clearNextAnswers();
        const QString step = QStringLiteral("press %1 (%2)").arg(i + 1).arg(presses.at(i));

        const QString expectedTitle = set->cards[cards.at(i)].title.toString();
        QVERIFY2(
            page->cardTitle()->text() == expectedTitle, qPrintable(step + ": " + page->cardTitle()->text()));
        if (messages.at(i).isEmpty()) {
            QVERIFY2(shown.isEmpty() && pending, qPrintable(step + ": unexpected message"));
            continue;
        }
        QVERIFY2(shown.size() == 1, qPrintable(step + ": no message"));
        // Both end messages use the critical icon and the window's title.
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QCOMPARE(shown.first().title, QStringLiteral("Velmora"));
        QCOMPARE(shown.first().text,
            messages.at(i) == QLatin1String("last") ? QStringLiteral("You Have Reached The Last Record")
                                                    : QStringLiteral("You Have Reached The First Record"));
    }
}

void TestResultWindow::pagesNavigateIndependently()
{
    m_window->lifePathPage()->showNumber(1);
    m_window->destinyPage()->showNumber(1);
    // Three Next presses on Life Path 1 move its cursor from 0 to 3, its fourth and last card.
    for (int i = 0; i < 3; ++i)
        press(m_window->findChild<QPushButton*>("cmdLifePathNext"));
    QCOMPARE(m_window->lifePathPage()->cardTitle()->text(), QStringLiteral("The Aces - Minor Arcana"));
    QCOMPARE(m_window->destinyPage()->cardTitle()->text(), QStringLiteral("The Magician - Major Arcana"));
    // Each page keeps its own cardView, so the Destiny cursor stays at 0.
    QCOMPARE(m_window->lifePathPage()->cardView().cursor, qint16(3));
    QCOMPARE(m_window->destinyPage()->cardView().cursor, qint16(0));
    // One Destiny Next moves only the Destiny page, to its second card.
    press(m_window->findChild<QPushButton*>("cmdDestinyNext"));
    QCOMPARE(m_window->destinyPage()->cardTitle()->text(), QStringLiteral("The Sun - Major Arcana"));
    QCOMPARE(m_window->lifePathPage()->cardTitle()->text(), QStringLiteral("The Aces - Minor Arcana"));
}

void TestResultWindow::spreadPageMatchesTheDraw()
{
    // The generator returns these values in order, one for each of the nine positions.
    ScriptedGenerator random({0.01f, 0.12f, 0.23f, 0.34f, 0.45f, 0.56f, 0.67f, 0.78f, 0.89f});
    draw(random);
    // The cards drawn from these values are fixed, so the picture and text checks below are
    // repeatable.
    QCOMPARE(m_state.spread.cards, (QList<qint16>{0, 9, 17, 26, 35, 43, 52, 60, 69}));
    SpreadPage* page = m_window->spreadPage();
    const QString text = page->textBox()->toPlainText();
    for (int k = 0; k < 9; ++k) {
        const qint16 card = m_state.spread.cards.at(k);
        // Frame k shows the card whose name follows "Position k + 1".
        QCOMPARE(page->gridFrame(k)->pixmap().cacheKey(), deckPicture(card).cacheKey());
        QCOMPARE(page->gridFrame(k)->accessibleDescription(), deckPictureAltText(card));
        // For k = 0 this finds "Position 1: \nCard 1", the heading of the first card's block.
        const QString block = QStringLiteral("Position %1: \nCard %1").arg(k + 1);
        const qsizetype at = text.indexOf(block);
        QVERIFY2(at >= 0, qPrintable(block));
        const QString name = m_state.spread.tables.tarotDeck.at(card).name;
        // The first "Card Name: " after the heading must be followed by the drawn card's name on
        // its own line; equal positions show that the nearest card name is the right one.
        QCOMPARE(text.indexOf(QStringLiteral("Card Name: \n") + name + u'\n', at),
            text.indexOf(QStringLiteral("Card Name: "), at));
    }
    // A second draw replaces everything of the first.
    ScriptedGenerator other({0.95f, 0.85f, 0.75f, 0.65f, 0.55f, 0.44f, 0.33f, 0.22f, 0.11f});
    draw(other);
    const QString second = page->textBox()->toPlainText();
    // Exactly one "Position 1: " shows that the second draw replaced the text rather than adding
    // to it.
    QCOMPARE(second.count(QStringLiteral("Position 1: ")), 1);
    QVERIFY(second.contains(QStringLiteral("Card Name: \n")
        + m_state.spread.tables.tarotDeck.at(m_state.spread.cards.first()).name));
}

// The PDF prints each card under the grid number the window shows over its frame.
void TestResultWindow::gridNumbersOverTheFrames()
{
    SpreadPage* page = m_window->spreadPage();
    // The badges are found by name prefix; the spread page has exactly nine.
    const QList<QLabel*> badges = page->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblNo_")));
    QCOMPARE(badges.size(), 9);
    for (int k = 0; k < SpreadPage::frameCount; ++k) {
        const QRect frame = page->gridFrame(k)->geometry();
        // The badge of a frame stands at its left edge, just above it.
        QLabel* over = nullptr;
        for (QLabel* badge : badges) {
            // Among badges at the frame's left edge and above it, the one lowest down is the
            // nearest above the frame.
            if (badge->x() == frame.x() && badge->y() < frame.y() && (!over || badge->y() > over->y()))
                over = badge;
        }
        QVERIFY2(over, qPrintable(QString::number(k)));
        // The badge must show the grid number the layout gives to frame k.
        QCOMPARE(over->text(), QString::number(numerologyGridNumber(k)));
    }
}

QPoint TestResultWindow::pointOf(const QString& text) const
{
    QTextEdit* box = m_window->spreadPage()->textBox();
    // Searched in plain text, so the offset matches the positions a QTextCursor uses.
    const qsizetype at = box->document()->toPlainText().indexOf(text);
    // Missing text gives a null point, which addressesOpenOnAPress checks before clicking.
    if (at < 0)
        return {};
    QTextCursor cursor(box->document());
    // Half the length past the start lands inside the text: "Numerology Grid" is 15 characters
    // long, so the cursor goes 7 past its start.
    cursor.setPosition(int(at + text.size() / 2));
    box->setTextCursor(cursor);
    // Scrolls the text so that the point is inside the viewport; cursorRect is in viewport
    // coordinates, which is why the mouse events below go to the viewport.
    box->ensureCursorVisible();
    return box->cursorRect(cursor).center();
}

void TestResultWindow::addressesOpenOnAPress_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>(
        "action"); // 0 press and release, 1 press only, 2 release only, 3 right button, 4 double click
    QTest::addColumn<int>("opened");
    // clang-format off
    QTest::newRow("left click on the address") << "www.velmora" << 0 << 1;
    // The press alone is enough, so opening happens on the press, not on the release.
    QTest::newRow("the press alone opens") << "www.velmora" << 1 << 1;
    QTest::newRow("a release opens nothing") << "www.velmora" << 2 << 0;
    QTest::newRow("the right button opens nothing") << "www.velmora" << 3 << 0;
    // A click followed by a double click opens the address only once in total.
    QTest::newRow("a double click opens once") << "www.velmora" << 4 << 1;
    // A point on plain text opens nothing, whichever button is used.
    QTest::newRow("plain text opens nothing") << "Numerology Grid" << 0 << 0;
    // clang-format on
}

void TestResultWindow::addressesOpenOnAPress()
{
    QFETCH(QString, where);
    QFETCH(int, action);
    QFETCH(int, opened);
    ScriptedGenerator random({0.01f, 0.12f, 0.23f, 0.34f, 0.45f, 0.56f, 0.67f, 0.78f, 0.89f});
    draw(random);
    m_window->show();
    // The spread tab is chosen before waiting for exposure, so the text box is laid out and
    // visible when the point is worked out.
    m_window->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget* viewport = m_window->spreadPage()->textBox()->viewport();
    const QPoint point = pointOf(where);
    QVERIFY(!point.isNull());
    switch (action) {
    case 0:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        break;
    case 1:
        QTest::mousePress(viewport, Qt::LeftButton, {}, point);
        break;
    case 2:
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
        break;
    case 3:
        QTest::mouseClick(viewport, Qt::RightButton, {}, point);
        break;
    case 4:
        // The double click follows a plain click, as a real double click does.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
        break;
    }
    QCOMPARE(m_urls.opened.size(), opened);
    // Only the first opened URL is checked, as at most one is expected.
    if (opened)
        QCOMPARE(m_urls.opened.first(), QUrl(QStringLiteral("https://www.velmora.example")));
}

void TestResultWindow::detectionFollowsTheWindow()
{
    QTextEdit* box = m_window->spreadPage()->textBox();
    // The window's text box already has a detector before any reading is shown.
    QVERIFY(LinkDetector::of(box));
    // A detector serves the box it belongs to, and no other.
    QTextEdit other;
    other.setPlainText(QStringLiteral("see www.velmora.example"));
    // Before a detector is added, the first fragment of the plain text carries no link.
    QVERIFY(other.document()->firstBlock().begin().fragment().charFormat().anchorHref().isEmpty());
    new LinkDetector(&other);
    QTextBlock::iterator fragments = other.document()->firstBlock().begin();
    // The second fragment is the address, after the "see " fragment; the detector marked it with
    // the address text as its link target.
    ++fragments;
    QCOMPARE(fragments.fragment().charFormat().anchorHref(), QStringLiteral("www.velmora.example"));

    // The window's load turns detection on; closing it turns it off again.
    m_window->close();
    QVERIFY(!LinkDetector::of(box));
    QVERIFY(LinkDetector::of(&other));
}

// Runs every private slot above as a Qt test, with init before and cleanup after each one.
VELMORA_GUI_TEST_MAIN(TestResultWindow)
#include "test_result_window.moc"
