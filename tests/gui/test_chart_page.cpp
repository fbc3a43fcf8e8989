/*
 * Tests the numerology chart page in two ways. On its own, showPage builds a ChartPage at the
 * result window's page size for a given name, birth date and day. Inside the result window,
 * johnSmith starts a reading through the fixture with a set clock, and turnToTheChart reaches the
 * page with Ctrl+Tab. Most slots pair a _data table with a test that reads the page by object name
 * and label text, then compares it with the content, chart and deck tables, after shown() evens
 * out line ends. cleanup deletes the lone page held in m_page and then lets the fixture finish any
 * reading.
 */
#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "report/ChartSection.h"
#include "support/ReadingFixture.h"
#include "tables/CardPictures.h"
#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"
#include "ui/result/ChartPage.h"
#include "ui/result/LifeTimeline.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/Fonts.h"
#include "ui/working/WorkingDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>

using namespace velmora;

// Lets a QVariant hold a ChartPage::Working, so workings() can read the spy's recorded argument
// back with value<ChartPage::Working>().
Q_DECLARE_METATYPE(velmora::ChartPage::Working)

// The numerology chart's page: the four numbers in their rings with their cards and texts, a
// number the name does not give shown as none with the reason, the karmic lines with their texts,
// the workings its buttons ask for, and the timeline of the Pinnacles and Challenges, as drawn and
// as a screen reader reads it.
class TestChartPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void builtWhenFirstFilled();
    void numbers_data();
    void numbers();
    void karmicLines_data();
    void karmicLines();
    void workings_data();
    void workings();
    void periodTexts();
    void timelineReadAndDrawn_data();
    void timelineReadAndDrawn();
    void fifthPageOfTheWindow();
    // Reuses the rows of workings_data, so each button is pressed on a lone page and again inside
    // the window.
    void workingsInTheWindow_data() { workings_data(); }
    void workingsInTheWindow();

private:
    // Fills the page with showFor before show, so it is first shown already built. The page is
    // kept in m_page for cleanup to delete. The default day matches the clock johnSmith sets, so a
    // lone page and a window reading give the same figures.
    ChartPage* showPage(const QString& name, QDate birthDate, QDate today = QDate(2026, 12, 13))
    {
        m_page = new ChartPage;
        // The size of the result window's pages.
        m_page->resize(766, 433);
        m_page->showFor(name, birthDate, today);
        m_page->show();
        // If the window is not exposed in time, only a warning is printed; the visibility checks
        // in each test then decide.
        if (!QTest::qWaitForWindowExposed(m_page))
            qWarning("the page is not exposed");
        return m_page;
    }
    // Gathers the text of every QLabel under the page, at any depth, in the order findChildren
    // returns them; karmicLines and periodTexts compare against ordered lists, so they depend on
    // that order.
    static QStringList labelTexts(QWidget* page)
    {
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }
    static QString shown(const QString& text)
    {
        // Turns each CR LF pair into a lone LF, so a table text written with Windows line ends
        // matches the label showing it. For example, "a\r\nb" becomes "a\nb".
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    // The reading of John Smith in the result window, on 13 December 2026; turned to the chart
    // with Ctrl+Tab as a keyboard user turns to it.
    ResultWindow* johnSmith()
    {
        // The clock is set before the flow starts, so the reading and the chart count from 13
        // December 2026. John Smith, born 28 December 1999, is therefore still 26.
        m_reading.clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        m_reading.startFlow();
        return m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
            QStringLiteral("December"), QStringLiteral("1999"));
    }
    static ResultWindow* turnToTheChart(ResultWindow* result)
    {
        // A null window passes straight through, so a failed start reaches the caller's QVERIFY
        // instead of crashing here.
        if (!result)
            return nullptr;
        // Activating the window and giving the tab strip focus makes the key clicks reach the
        // strip, as a keyboard user's would.
        result->activateWindow();
        QApplication::setActiveWindow(result);
        result->tabStrip()->setFocus(Qt::TabFocusReason);
        // Four presses go from the first page to the fifth, the chart. Each press is sent to
        // whichever widget holds focus at that moment, since focus can move as pages change.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        return result;
    }

    // The lone page of the current test, owned here and deleted in cleanup; it stays null for
    // tests that use only the window.
    ChartPage* m_page = nullptr;
    ReadingFixture m_reading;
};

void TestChartPage::init()
{
    // Registered before each test so QSignalSpy can record workingRequested's argument of this
    // enum type.
    qRegisterMetaType<ChartPage::Working>();
}

void TestChartPage::cleanup()
{
    // Deleting a null m_page does nothing, so tests that never made a lone page need no special
    // case.
    delete m_page;
    m_page = nullptr;
    m_reading.finish();
}

// Checks that the page builds lazily and rebuilds only on a change. Before showFor it has no
// timeline, no working buttons and no pictures. The same name and day keep the same timeline
// object. A new day replaces it: on 1 January 2031, before the 28 December birthday, John Smith is
// 2031 - 1999 - 1 = 31. A new name rebuilds the cards.
void TestChartPage::builtWhenFirstFilled()
{
    auto* page = new ChartPage;
    m_page = page;
    QVERIFY(!page->timeline());
    QVERIFY(!page->workingButton(ChartPage::Working::HeartsDesire));
    QVERIFY(page->cardPictures().isEmpty());

    page->showFor(QStringLiteral("John Smith"), QDate(1999, 12, 28), QDate(2026, 12, 13));
    LifeTimeline* first = page->timeline();
    QVERIFY(first);
    QCOMPARE(page->cardPictures().size(), 4);
    // The same reading on the same day keeps what is built.
    page->showFor(QStringLiteral("John Smith"), QDate(1999, 12, 28), QDate(2026, 12, 13));
    QCOMPARE(page->timeline(), first);
    // A new day moves today's mark; a new name gives new numbers.
    page->showFor(QStringLiteral("John Smith"), QDate(1999, 12, 28), QDate(2031, 1, 1));
    QVERIFY(page->timeline() != first);
    QCOMPARE(page->timeline()->timeline().age, 31);
    page->showFor(QStringLiteral("Ng"), QDate(1999, 12, 28), QDate(2031, 1, 1));
    // "Ng" has no vowels, so the Heart's Desire ring gets no card, and only three of the four
    // rings have pictures.
    QCOMPARE(page->cardPictures().size(), 3);
}

void TestChartPage::numbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    // Heart's Desire, Personality, Birthday and Maturity: the number in the ring and its card, or
    // an empty ring and the line that says why.
    QTest::addColumn<QStringList>("rings");
    QTest::addColumn<QStringList>("cards");

    QTest::newRow("John Smith") << "John Smith" << QDate(1999, 12, 28) << QStringList{"6", "11", "1", "4"}
                                << QStringList{"The Lovers", "Justice", "The Magician", "The Emperor"};
    QTest::newRow("no vowel") << "Ng" << QDate(1998, 9, 2) << QStringList{"", "3", "2", "5"}
                              << QStringList{"None: the name has no vowels.", "The Empress",
                                     "The High Priestess", "The Hierophant"};
    QTest::newRow("no consonant") << "Ai" << QDate(1999, 12, 28) << QStringList{"1", "", "1", "6"}
                                  << QStringList{"The Magician", "None: the name has no consonants.",
                                         "The Magician", "The Lovers"};
    // Only the Birthday ring has a number, since it comes from the date alone. Maturity is empty
    // in this row as well, the same as the name-based rings.
    QTest::newRow("no letters") << "12 - 3" << QDate(1999, 12, 28) << QStringList{"", "", "1", ""}
                                << QStringList{"None: the name has no letters A to Z.",
                                       "None: the name has no letters A to Z.", "The Magician",
                                       "None: the name has no letters A to Z."};
    QTest::newRow("a Birthday of 22, The Fool")
        << "Olivia Thompson" << QDate(1975, 9, 22) << QStringList{"1", "7", "22", "7"}
        << QStringList{"The Magician", "The Chariot", "The Fool", "The Chariot"};
}

// Checks each of the four rings in order: its value label, its accessible name, its caption and
// its working button. The button is checked before the branch, so it must be visible even when the
// ring is empty. An empty ring must show its None line and have no card. A filled ring must show
// its card picture and its chart text.
void TestChartPage::numbers()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QStringList, rings);
    QFETCH(QStringList, cards);
    ChartPage* page = showPage(name, birthDate);
    const QStringList texts = labelTexts(page);
    const QStringList objectNames{"HeartsDesire", "Personality", "Birthday", "Maturity"};
    const QStringList numberNames{"Heart's Desire", "Personality", "Birthday", "Maturity"};
    const QList<ChartRole> roles{
        ChartRole::heartsDesire, ChartRole::personality, ChartRole::birthday, ChartRole::maturity};
    qsizetype picture = 0;
    for (int i = 0; i < 4; ++i) {
        const QString number = numberNames.at(i);
        auto* value = page->findChild<QLabel*>(QStringLiteral("lbl") + objectNames.at(i));
        QVERIFY2(value, qPrintable(number));
        QCOMPARE(value->text(), rings.at(i));
        QCOMPARE(value->accessibleName(), number + QStringLiteral(" number"));
        // Its caption reads the number to a screen reader.
        QVERIFY(texts.contains(number + QStringLiteral(" Number:")));
        // The cast assumes the first four Working values are the rings, in the same order as
        // objectNames.
        QVERIFY(page->workingButton(ChartPage::Working(i))->isVisible());

        auto* none = page->findChild<QLabel*>(QStringLiteral("lbl%1None").arg(objectNames.at(i)));
        if (rings.at(i).isEmpty()) {
            // No card and no text: the line says why.
            QVERIFY2(none && none->isVisible(), qPrintable(number));
            QCOMPARE(none->text(), cards.at(i));
            QVERIFY(!page->findChild<QLabel*>(QStringLiteral("img%1Card").arg(objectNames.at(i))));
            continue;
        }
        QVERIFY(!none);
        // The card of the number, its deck picture, named for screen readers and described by the
        // deck's alt text; the number's text beside it.
        QLabel* card = page->cardPictures().at(picture++);
        QCOMPARE(card->objectName(), QStringLiteral("img%1Card").arg(objectNames.at(i)));
        const int cardIndex = tarotCardIndex(cards.at(i));
        QVERIFY2(cardIndex >= 0, qPrintable(cards.at(i)));
        QCOMPARE(card->accessibleName(), QStringLiteral("%1 card: %2").arg(number, cards.at(i)));
        QCOMPARE(card->accessibleDescription(), deckPictureAltText(cardIndex));
        QVERIFY(!card->accessibleDescription().isEmpty());
        QCOMPARE(card->pixmap().toImage(), deckPicture(cardIndex).toImage());
        QVERIFY(card->isVisibleTo(page));
        QVERIFY(texts.contains(cards.at(i)));
        // The ring's text gives the number for the chart table; "11" becomes 11.
        QVERIFY2(texts.contains(shown(chartText(roles.at(i), rings.at(i).toShort()))), qPrintable(number));
    }
    QCOMPARE(page->cardPictures().size(), picture);
}

void TestChartPage::karmicLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QString>("debt");
    QTest::addColumn<QString>("lessons");
    // The keys of the texts the page shows under the lines, in order.
    QTest::addColumn<QStringList>("textKeys");

    QTest::newRow("John Smith") << "John Smith" << QDate(1999, 12, 28) << "14 (Life Path)"
                                << "3, 7" << QStringList{"karmicdebt.14", "karmiclesson.3", "karmiclesson.7"};
    // Debt 13 arises twice here, once from Heart's Desire and once from Birthday, yet textKeys
    // holds karmicdebt.13 only once.
    QTest::newRow("the same debt twice, read once")
        << "Ann Johnson" << QDate(1981, 4, 13) << "13 (Heart's Desire), 13 (Birthday)"
        << "2, 3, 4, 7, 9"
        << QStringList{"karmicdebt.13", "karmiclesson.2", "karmiclesson.3", "karmiclesson.4",
               "karmiclesson.7", "karmiclesson.9"};
    QTest::newRow("two debts") << "Joan" << QDate(1970, 10, 19) << "13 (Destiny), 19 (Birthday)"
                               << "2, 3, 4, 7, 8, 9"
                               << QStringList{"karmicdebt.13", "karmicdebt.19", "karmiclesson.2",
                                      "karmiclesson.3", "karmiclesson.4", "karmiclesson.7", "karmiclesson.8",
                                      "karmiclesson.9"};
    QTest::newRow("none of either") << "Olivia Thompson" << QDate(1975, 9, 22) << "none"
                                    << "none" << QStringList{};
    QTest::newRow("no letters") << "12 - 3" << QDate(1999, 12, 28) << "14 (Life Path)"
                                << "none (the name has no letters A to Z)" << QStringList{"karmicdebt.14"};
}

// For each label, in findChildren order, every karmic content key whose text equals the label is
// recorded. The list must equal textKeys exactly, so a text shown twice, out of order or missing
// fails the test.
void TestChartPage::karmicLines()
{
    QFETCH(QString, name);
    QFETCH(QDate, birthDate);
    QFETCH(QString, debt);
    QFETCH(QString, lessons);
    QFETCH(QStringList, textKeys);
    ChartPage* page = showPage(name, birthDate);
    QCOMPARE(page->findChild<QLabel*>("lblKarmicDebt")->text(), debt);
    QCOMPARE(page->findChild<QLabel*>("lblKarmicLessons")->text(), lessons);

    // The karmic texts shown, in the order they stand.
    QStringList karmicShown;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        for (const QString& key : contentKeys()) {
            if ((key.startsWith(QLatin1String("karmic"))) && label->text() == shown(contentText(key)))
                karmicShown << key;
        }
    }
    QCOMPARE(karmicShown, textKeys);
}

void TestChartPage::workings_data()
{
    QTest::addColumn<QString>("button");
    // Kept as an int so QFETCH can read it without a metatype; it is cast back to
    // ChartPage::Working in the test.
    QTest::addColumn<int>("working");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lastLine");
    // John Smith's: each ring, and the buttons under the karmic lines and the Pinnacles.
    QTest::newRow("Heart's Desire") << "cmdHeartsDesireWorking" << int(ChartPage::Working::HeartsDesire)
                                    << "How the Heart's Desire Number is worked out"
                                    << "Your Heart's Desire Number is 6.";
    QTest::newRow("Personality") << "cmdPersonalityWorking" << int(ChartPage::Working::Personality)
                                 << "How the Personality Number is worked out"
                                 << "Your Personality Number is 11.";
    QTest::newRow("Birthday") << "cmdBirthdayWorking" << int(ChartPage::Working::Birthday)
                              << "How the Birthday Number is worked out"
                              << "Your Birthday Number is 1.";
    QTest::newRow("Maturity") << "cmdMaturityWorking" << int(ChartPage::Working::Maturity)
                              << "How the Maturity Number is worked out"
                              << "Your Maturity Number is 4.";
    QTest::newRow("Karmic Debt and Lessons") << "cmdKarmicWorking" << int(ChartPage::Working::Karmic)
                                             << "How the Karmic Debt and Lessons are found"
                                             << "Your Karmic Lessons: 3, 7.";
    QTest::newRow("Pinnacles and Challenges") << "cmdPinnaclesWorking" << int(ChartPage::Working::Pinnacles)
                                              << "How the Pinnacles and Challenges are worked out"
                                              << "Your Challenges: 2, 0, 2, 2.";
}

// On a lone page the press is checked as a request. The button's accessible name is the title, one
// workingRequested is emitted with the right Working, workingTitle agrees, and workingText holds
// the last line. The dialog itself is checked in workingsInTheWindow.
void TestChartPage::workings()
{
    QFETCH(QString, button);
    QFETCH(int, working);
    QFETCH(QString, title);
    QFETCH(QString, lastLine);
    ChartPage* page = showPage(QStringLiteral("John Smith"), QDate(1999, 12, 28));
    auto* pressed = page->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    QCOMPARE(pressed->accessibleName(), title);
    QSignalSpy asked(page, &ChartPage::workingRequested);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).value<ChartPage::Working>(), ChartPage::Working(working));
    QCOMPARE(ChartPage::workingTitle(ChartPage::Working(working)), title);
    QVERIFY2(
        plainText(page->workingText(ChartPage::Working(working))).contains(lastLine), qPrintable(lastLine));
}

void TestChartPage::periodTexts()
{
    // John Smith's Pinnacles 4, 2, 6, 4 and Challenges 2, 0, 2, 2: each period named with its
    // ages and years, each number's text read where the number first comes, and pointed back to
    // after that.
    ChartPage* page = showPage(QStringLiteral("John Smith"), QDate(1999, 12, 28));
    // Builds a list in label order. A label whose text is a pinnacle or challenge content text
    // adds its key; a heading naming a period, Pinnacle or Challenge adds its own text; any other
    // label is ignored.
    QStringList read;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const QString text = label->text();
        const QStringList keys = contentKeys();
        // find_if takes the first key whose shown text equals the label, so a label adds at most
        // one key.
        const auto key = std::find_if(keys.cbegin(), keys.cend(), [&](const QString& candidate) {
            return (candidate.startsWith(QLatin1String("pinnacle."))
                       || candidate.startsWith(QLatin1String("challenge.")))
                && text == shown(contentText(candidate));
        });
        if (key != keys.cend())
            read << *key;
        else if (text.contains(QLatin1String(" period")) || text.startsWith(QLatin1String("Pinnacle "))
            || text.startsWith(QLatin1String("Challenge ")))
            read << text;
    }
    // The periods step by nine years after the first: ages 31, 40 and 49, which are years 1999 +
    // 31 = 2030, then 2039 and 2048. A number already read gets "as in the first period" and no
    // text of its own. So Challenge 2 is read once, and Pinnacle 4 is read once.
    const QStringList expected{"First period, from birth to age 31, 1999 to 2030", "Pinnacle 4", "pinnacle.4",
        "Challenge 2", "challenge.2", "Second period, from age 31 to 40, 2030 to 2039", "Pinnacle 2",
        "pinnacle.2", "Challenge 0", "challenge.0", "Third period, from age 40 to 49, 2039 to 2048",
        "Pinnacle 6", "pinnacle.6", "Challenge 2, as in the first period",
        "Fourth period, from age 49, 2048 on", "Pinnacle 4, as in the first period",
        "Challenge 2, as in the first period"};
    // The whole list is compared, so order, headings and the texts left out are all checked
    // together.
    QCOMPARE(read, expected);
}

void TestChartPage::timelineReadAndDrawn_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("todayWords");

    QTest::newRow("in the first period")
        << QDate(1999, 12, 28) << QDate(2026, 12, 13) << "Today, at age 26, is in the first period.";
    QTest::newRow("in a short middle period")
        << QDate(1980, 3, 5) << QDate(2022, 6, 1) << "Today, at age 42, is in the third period.";
    // A long life: the fourth period is drawn past today, and the others still hold their words.
    QTest::newRow("at 126, far into the fourth")
        << QDate(1900, 1, 1) << QDate(2026, 12, 13) << "Today, at age 126, is in the fourth period.";
    // A birth after today gives no current period, and the test then skips the check of today's
    // mark.
    QTest::newRow("before the birth")
        << QDate(2040, 6, 1) << QDate(2026, 12, 13) << "Today comes before the birth date.";
}

// Checks the timeline both as a screen reader meets it and as it is drawn. The accessible
// description must name every period's years, Pinnacle and Challenge and end with the words for
// today. The four period rectangles must lie inside the widget, touch end to end and each be wider
// than its bold Pinnacle label.
void TestChartPage::timelineReadAndDrawn()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, today);
    QFETCH(QString, todayWords);
    ChartPage* page = showPage(QStringLiteral("John Smith"), birthDate, today);
    LifeTimeline* timeline = page->timeline();
    QVERIFY(timeline);
    QVERIFY(timeline->isVisibleTo(page));

    // A screen reader meets a chart, named, whose description has every period's figures.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(timeline);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pinnacles and Challenges over the years"));
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(description.endsWith(todayWords), qPrintable(description));
    for (const TimelinePeriod& period : timeline->timeline().periods) {
        QVERIFY2(description.contains(QStringLiteral(", %1: Pinnacle %2, Challenge %3.")
                                          .arg(timelineYears(period))
                                          .arg(period.pinnacle)
                                          .arg(period.challenge)),
            qPrintable(description));
    }

    // Drawn: the periods one after the other inside the widget, each wide enough for its words.
    const QList<QRectF> places = timeline->periodRects();
    QCOMPARE(places.size(), 4);
    // Each period must be wider than its "Pinnacle N" label measured in bold 8.25 Verdana from
    // verdana().
    const QFontMetrics bold(verdana(8.25, true));
    for (int i = 0; i < 4; ++i) {
        const TimelinePeriod& period = timeline->timeline().periods.at(i);
        QVERIFY(places.at(i).left() >= 0 && places.at(i).right() <= timeline->width());
        // Each period must start exactly where the one before it ends, so there are no gaps or
        // overlaps.
        if (i > 0)
            QCOMPARE(places.at(i).left(), places.at(i - 1).right());
        QVERIFY2(
            places.at(i).width() > bold.horizontalAdvance(QStringLiteral("Pinnacle %1").arg(period.pinnacle)),
            qPrintable(QStringLiteral("period %1 is %2 wide").arg(i + 1).arg(places.at(i).width())));
    }
    // The middle periods, nine years each, are drawn alike.
    QCOMPARE(places.at(1).width(), places.at(2).width());
    // Today's mark stands in the period it falls in, at its place within it.
    const ChartTimeline& figures = timeline->timeline();
    // currentPeriod is negative when today comes before the birth; only then is there no mark to
    // place.
    if (figures.currentPeriod >= 0) {
        const QRectF current = places.at(figures.currentPeriod);
        const qreal x = timeline->xOfAge(figures.exactAge);
        QVERIFY2(x >= current.left() && x <= current.right(), qPrintable(QString::number(x)));
        // Half a year earlier must sit further left, which checks that the scale rises with age.
        // Ages under half a year are exempt, since half a year earlier would fall before the
        // birth.
        QVERIFY(x > timeline->xOfAge(figures.exactAge - 0.5) || figures.exactAge < 0.5);
    }
}

// The page is the window's fifth, named as its tab, built only when first turned to, reached by
// Ctrl+Tab and left by it to the first page; today's age is the clock's.
void TestChartPage::fifthPageOfTheWindow()
{
    // Before the tab is turned to, the chart has no timeline and no pictures, because it is built
    // only when first shown.
    ResultWindow* result = johnSmith();
    QVERIFY(result);
    QCOMPARE(result->tabStrip()->count(), 5);
    QCOMPARE(result->tabStrip()->tabText(ResultWindow::ChartTab), QStringLiteral("Numerology Chart"));
    QVERIFY(!result->chartPage()->timeline());
    QVERIFY(result->chartPage()->cardPictures().isEmpty());

    QCOMPARE(turnToTheChart(result), result);
    ChartPage* page = result->chartPage();
    QCOMPARE(result->frontPage(), page);
    QVERIFY(page->isVisible());
    // Matching the Life Path page's size shows the page has taken its place in the window, not the
    // size of an unlaid widget.
    QCOMPARE(page->size(), result->lifePathPage()->size());
    QCOMPARE(page->findChild<QLabel*>("lblHeartsDesire")->text(), QStringLiteral("6"));
    QCOMPARE(page->findChild<QLabel*>("lblPersonality")->text(), QStringLiteral("11"));
    QCOMPARE(page->shownOn(), QDate(2026, 12, 13));
    QVERIFY(page->timeline());
    // On 13 December 2026, before the 28 December birthday, the age is 2026 - 1999 - 1 = 26. That
    // falls in the first period, which runs to 31, so currentPeriod is 0.
    QCOMPARE(page->timeline()->timeline().age, 26);
    QCOMPARE(page->timeline()->timeline().currentPeriod, 0);
    // From the last tab, one more Ctrl+Tab wraps round to the Life Path tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(result->tabStrip()->currentIndex(), int(ResultWindow::LifePathTab));
}

// Pressed in the window, each ring and button opens its working over it, for the reading shown.
void TestChartPage::workingsInTheWindow()
{
    // The working column is not fetched, because here the button is pressed in the window and the
    // dialog that opens is read instead.
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, lastLine);
    ResultWindow* result = turnToTheChart(johnSmith());
    QVERIFY(result);
    WorkingDialog* working = ReadingFixture::openWorking(result, qPrintable(button));
    QVERIFY(working);
    QCOMPARE(working->windowTitle(), title);
    const QString text = working->textBox()->toPlainText();
    // Stricter than workings(): the dialog's text, trimmed, must end with the line, not merely
    // contain it.
    QVERIFY2(text.trimmed().endsWith(lastLine), qPrintable(text));
    working->close();
}

VELMORA_GUI_TEST_MAIN(TestChartPage)
#include "test_chart_page.moc"
