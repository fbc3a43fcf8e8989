#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "journal/JournalListModel.h"
#include "journal/JournalPeopleModel.h"
#include "support/DarkDesktop.h"
#include "support/JournalFixture.h"
#include "support/ReadingFixture.h"
#include "support/WindowKeys.h"
#include "tables/CardPictures.h"
#include "tables/SpreadCatalogue.h"
#include "ui/form/MainForm.h"
#include "ui/journal/JournalSpreadView.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/NoteDialog.h"
#include "ui/patterns/PatternsWindow.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/ChartPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/OwnCardsDialog.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Twips.h"
#include "ui/working/WorkingDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace velmora;

// Pictures of the windows as a user sees them, left in the build folder to be looked at, and
// checked for what must show in them: each window at the size of its layout, the cards painted
// in their frames and not the empty faces the frames start with. Every picture is taken twice: on
// a light desktop, and on a dark one (in the folder "dark" beside the light pictures).
class TestWindowPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void detailsForm();
    void resultPages_data();
    void resultPages();
    void destinyPageWithoutLetters();
    void focusedTextBox();
    void reportWindow();
    void workingWindows_data();
    void workingWindows();
    void journalWindow();
    void patternsWindow_data();
    void patternsWindow();
    void ownCardsDialog();

private:
    // One folder per platform: the pictures of the run on a real X server ("xcb") are the ones
    // that show what a user sees; the headless run's come from Qt's own painting alone.
    static QString shotPath(const QString& name)
    {
        QString folder = QStringLiteral(VELMORA_TEST_SHOT_DIR "/") + QGuiApplication::platformName();
        if (currentScheme() == Scheme::Dark)
            folder += QStringLiteral("/dark");
        QDir().mkpath(folder);
        return folder + u'/' + name + QStringLiteral(".png");
    }
    // How far two pictures of one size lie apart, as the mean difference of their pixels (0 to 255).
    static double difference(const QImage& a, const QImage& b);
    static QImage grabOf(QWidget* widget)
    {
        QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        picture.setDevicePixelRatio(1);
        return picture;
    }

    // Every picture starts from a fresh run, so that each test stands on its own.
    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
    QPalette m_light;
};

double TestWindowPictures::difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

void TestWindowPictures::initTestCase_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestWindowPictures::initTestCase()
{
    m_light = QApplication::palette();
}

void TestWindowPictures::init()
{
    QFETCH_GLOBAL(bool, dark);
    QApplication::setPalette(dark ? darkDesktop() : m_light);
    // The same cards in each scheme, whatever the tests before drew.
    m_reading.random.setValues(ReadingFixture::fixedDraw());
    m_flow = m_reading.startFlow();
    m_flow->mainForm()->showCobrandLabel();
}

void TestWindowPictures::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
}

void TestWindowPictures::detailsForm()
{
    MainForm* form = m_flow->mainForm();
    form->showDetails(
        {QStringLiteral("Ann Lee"), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980")});
    const QImage picture = grabOf(form->centralWidget());
    QVERIFY(picture.save(shotPath(QStringLiteral("details-form"))));
    QCOMPARE(picture.size(), QSize(501, 353)); // 7515 x 5295 twips
    // The form has the background of its scheme where nothing stands (white on a light desktop),
    // and the name box is dark.
    QCOMPARE(QColor(picture.pixel(3, 150)), colour(Colour::Background));
    const QWidget* name = form->findChild<QWidget*>("txtName");
    const QPoint inName = name->mapTo(form->centralWidget(), QPoint(name->width() - 6, name->height() / 2));
    QVERIFY(QColor(picture.pixel(inName)).lightness() < 100);
}

void TestWindowPictures::resultPages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("Life Path") << int(ResultWindow::LifePathTab) << "result-life-path";
    QTest::newRow("Destiny") << int(ResultWindow::DestinyTab) << "result-destiny";
    QTest::newRow("Numerology Spread") << int(ResultWindow::SpreadTab) << "result-spread";
    QTest::newRow("Birth & Year Cards") << int(ResultWindow::BirthYearTab) << "result-birth-year";
    QTest::newRow("Numerology Chart") << int(ResultWindow::ChartTab) << "result-chart";
    // clang-format on
}

void TestWindowPictures::resultPages()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    // John Smith, 28 December 1999, whose Birth Cards are two (on the fixed clock's 13 December
    // 2026: Temperance and The Hierophant).
    ResultWindow* result = m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
        QStringLiteral("December"), QStringLiteral("1999"));
    QVERIFY(result);
    QTabBar* tabs = result->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    const QImage picture = grabOf(result->centralWidget());
    QVERIFY(picture.save(shotPath(name)));
    QCOMPARE(picture.size(), QSize(765, 525)); // 11475 x 7875 twips

    // The cards in the picture are the cards of the reading.
    const auto cardIn = [&](QLabel* frame) {
        const QRect place(frame->mapTo(result->centralWidget(), QPoint(0, 0)),
            frame->pixmap().deviceIndependentSize().toSize());
        return picture.copy(place);
    };
    const auto expected = [](const QPixmap& pixmap, const QSize& size) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (tab == ResultWindow::SpreadTab) {
        for (int k = 0; k < SpreadPage::frameCount; ++k) {
            QLabel* frame = result->spreadPage()->gridFrame(k);
            const QImage shown = cardIn(frame);
            const QImage card = expected(deckPicture(m_flow->state().spread.cards.at(k)), shown.size());
            // The position number stands over a corner of the card; the rest must match.
            QVERIFY2(difference(shown.copy(20, 0, shown.width() - 20, shown.height() - 30),
                         card.copy(20, 0, card.width() - 20, card.height() - 30))
                    < 12,
                qPrintable(QStringLiteral("frame %1").arg(k)));
        }
    } else if (tab == ResultWindow::BirthYearTab || tab == ResultWindow::ChartTab) {
        // The first cards stand at the top of the page, each picture in its frame two pixels in:
        // the two Birth Cards, or the Heart's Desire card.
        const bool chart = tab == ResultWindow::ChartTab;
        QWidget* page = chart ? static_cast<QWidget*>(result->chartPage()) : result->birthYearPage();
        const QList<QLabel*> pictures
            = chart ? result->chartPage()->cardPictures() : result->birthYearPage()->cardPictures();
        for (int i = 0; i < (chart ? 1 : 2); ++i) {
            QLabel* frame = pictures.at(i);
            const QImage shown = picture.copy(QRect(frame->mapTo(result->centralWidget(), QPoint(2, 2)),
                frame->pixmap().deviceIndependentSize().toSize()));
            QVERIFY2(difference(shown, expected(frame->pixmap(), shown.size())) < 12,
                qPrintable(frame->accessibleName()));
        }
        // The whole page as it scrolls, to be looked at.
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QVERIFY(grabOf(scroll->widget()).save(shotPath(name + QStringLiteral("-whole"))));
        // The page is taller than its place: it scrolls, and never sideways.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    } else {
        NumberPage* page = tab == ResultWindow::LifePathTab ? result->lifePathPage() : result->destinyPage();
        const QImage shown = cardIn(page->cardPicture());
        const QImage card = expected(page->cardPicture()->pixmap(), shown.size());
        QVERIFY(difference(shown, card) < 12);
        // A real card, not the empty face a frame starts with.
        QVERIFY(page->cardTitle()->text() != QLatin1String("Label1"));
    }
}

void TestWindowPictures::destinyPageWithoutLetters()
{
    // A name without letters: the card area beside the empty card face is bare (no title, texts,
    // captions or Back and Next) and the number's text says why.
    ResultWindow* result = m_reading.startReading(QStringLiteral("12345"));
    QVERIFY(result);
    result->tabStrip()->setCurrentIndex(ResultWindow::DestinyTab);
    NumberPage* page = result->destinyPage();
    const QImage picture = grabOf(page);
    QVERIFY(picture.save(shotPath(QStringLiteral("result-destiny-without-letters"))));
    const QRect texts = twips(2280, 90, 9100, 3690);
    const QColor background = picture.pixelColor(texts.topLeft());
    for (int y = texts.top(); y <= texts.bottom(); ++y) {
        for (int x = texts.left(); x <= texts.right(); ++x)
            QVERIFY2(
                picture.pixelColor(x, y) == background, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
    QVERIFY(page->numberText()->toPlainText().startsWith(QStringLiteral("The name has no letters A to Z")));
}

void TestWindowPictures::focusedTextBox()
{
    // The number's text box reached by Tab shows a frame in the focus colour on each side, just
    // outside the box.
    ResultWindow* result = m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
        QStringLiteral("December"), QStringLiteral("1999"));
    QVERIFY(result);
    NumberPage* page = result->lifePathPage();
    QPlainTextEdit* box = page->numberText();
    activate(result);
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    const QRect around = box->geometry().adjusted(-6, -6, 6, 6);
    QTRY_VERIFY(
        page->findChild<QWidget*>("focusFrame") && page->findChild<QWidget*>("focusFrame")->isVisible());
    const QImage picture = grabOf(page).copy(around);
    QVERIFY(picture.save(shotPath(QStringLiteral("focus-text-box"))));
    const QColor frame = colour(Colour::FocusFrame);
    const QRect inPicture = QRect(QPoint(6, 6), box->size());
    const QList<QPoint> sides{{inPicture.center().x(), inPicture.top() - 1},
        {inPicture.center().x(), inPicture.bottom() + 1}, {inPicture.left() - 1, inPicture.center().y()},
        {inPicture.right() + 1, inPicture.center().y()}};
    for (const QPoint& side : sides)
        QVERIFY2(picture.pixelColor(side) == frame,
            qPrintable(QStringLiteral("%1, %2: %3")
                           .arg(side.x())
                           .arg(side.y())
                           .arg(picture.pixelColor(side).name())));
    // Moving on takes the frame along: the box no longer has it.
    box->clearFocus();
    page->planetText()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(grabOf(page).copy(around).pixelColor(sides.first()) != frame);
}

void TestWindowPictures::reportWindow()
{
    QVERIFY(m_reading.startReading());
    ReportWindow* report = m_reading.openReport();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    const QImage picture = grabOf(report);
    QVERIFY(picture.save(shotPath(QStringLiteral("report-window"))));
    QCOMPARE(picture.size(), QSize(515, 501)); // 7725 x 7515 twips
    report->close();
}

void TestWindowPictures::workingWindows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("Life Path") << int(ResultWindow::LifePathTab) << "cmdLifePathWorking" << "working-life-path";
    QTest::newRow("Destiny") << int(ResultWindow::DestinyTab) << "cmdDestinyWorking" << "working-destiny";
    QTest::newRow("Heart's Desire") << int(ResultWindow::ChartTab) << "cmdHeartsDesireWorking" << "working-hearts-desire";
    // clang-format on
}

void TestWindowPictures::workingWindows()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, name);
    ResultWindow* result = m_reading.startReading(QStringLiteral("John Smith"), QStringLiteral("28"),
        QStringLiteral("December"), QStringLiteral("1999"));
    QVERIFY(result);
    result->tabStrip()->setCurrentIndex(tab);
    ReadingFixture::click(result, qPrintable(button));
    auto* working = result->findChild<WorkingDialog*>();
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    const QImage picture = grabOf(working);
    QVERIFY(picture.save(shotPath(name)));
    // The steps of this reading fit the window whole, without scrolling.
    QCOMPARE(working->textBox()->verticalScrollBar()->maximum(), 0);
    QCOMPARE(working->textBox()->horizontalScrollBar()->maximum(), 0);
    // The headings' dark red and the number's dark cyan reach the screen, in their dark
    // counterparts on a dark desktop.
    const auto shows = [&picture](const QColor& colour) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (QColor(picture.pixel(x, y)) == colour)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(shows(colour(Colour::RichDarkRed)));
    QVERIFY(shows(colour(Colour::RichDarkCyan)));
    working->close();
}

void TestWindowPictures::journalWindow()
{
    // Three readings kept a few days apart, each with a note.
    const struct
    {
        const char* name;
        const char* day;
        const char* month;
        const char* year;
        const char* note;
    } people[] = {
        {"Ann Lee", "5", "March", "1980", "A calm week ahead. The Star at the end of the spread."},
        {"Bea Lind", "2", "June", "1985", "Asked about the new job."},
        {"Cy Moor", "17", "August", "1966",
            "The Tower again, in the middle of the grid.\nTalk it over on Sunday."},
    };
    QList<float> draws[] = {
        ReadingFixture::fixedDraw(),
        {0.91f, 0.82f, 0.73f, 0.64f, 0.55f, 0.46f, 0.37f, 0.28f, 0.19f},
        {0.12f, 0.34f, 0.56f, 0.78f, 0.9f, 0.23f, 0.45f, 0.67f, 0.01f},
    };
    QList<qint16> lastCards;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            m_reading.goBack();
        m_reading.clock.setNow(QDateTime(QDate(2026, 12, 10 + 2 * i), QTime(9 + i, 15 * i)));
        m_reading.random.setValues(draws[i]);
        ResultWindow* result = m_reading.startReading(QString::fromUtf8(people[i].name),
            QLatin1String(people[i].day), QLatin1String(people[i].month), QLatin1String(people[i].year));
        QVERIFY(result);
        lastCards = m_flow->state().spread.cards;
        NoteDialog::setNextNote(QString::fromUtf8(people[i].note));
        result->findChild<QAction*>("mnuKeep")->trigger();
    }
    m_flow->resultWindow()->findChild<QAction*>("mnuJournal")->trigger();
    JournalWindow* journal = m_flow->journalWindow();
    QVERIFY(journal);
    QVERIFY(QTest::qWaitForWindowExposed(journal));
    QCOMPARE(journal->model()->rowCount(), 3);
    QCOMPARE(journal->selectedReadingId(), journal->model()->readingId(0));
    // Everyone, then the three people.
    QCOMPARE(journal->peopleModel()->rowCount(), 4);

    const QImage picture = grabOf(journal);
    QVERIFY(picture.save(shotPath(QStringLiteral("journal-window"))));
    // The newest reading's cards, small, in the picture.
    JournalSpreadView* cards = journal->spreadView();
    for (int k = 0; k < JournalSpreadView::positionCount; ++k) {
        QLabel* frame = cards->picture(k);
        const QSize size = frame->pixmap().deviceIndependentSize().toSize();
        const QPoint corner = frame->mapTo(journal, QPoint((frame->width() - size.width()) / 2, 0));
        const QImage shown = picture.copy(QRect(corner, size));
        const QImage card = deckPicture(lastCards.at(k))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The position number stands over the lower left corner; the rest must match.
        QVERIFY2(difference(shown.copy(16, 0, size.width() - 16, size.height()),
                     card.copy(16, 0, size.width() - 16, size.height()))
                < 16,
            qPrintable(QStringLiteral("position %1").arg(k + 1)));
    }
}

void TestWindowPictures::patternsWindow_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("most frequent cards") << 0;
    QTest::newRow("suits") << 1;
    QTest::newRow("major, court and number") << 2;
    QTest::newRow("readings per month") << 3;
}

void TestWindowPictures::patternsWindow()
{
    // Nearly two years of readings up to now, one every eight hours, of twelve people.
    QFETCH(int, page);
    {
        JournalStore store(JournalStore::defaultFileName(), m_reading.clock);
        QVERIFY(store.open(JournalStore::OpenMode::CreateIfMissing));
        Peek peek(store.fileName());
        QVERIFY(fillJournal(peek, 2000, 12, QStringLiteral("2025-01-01"), 8));
        QVERIFY(peek.exec(QStringLiteral(
            "UPDATE spread_cards SET card = (card * 7 + reading_id % 5) % 78 WHERE position < 4")));
    }
    m_flow->mainForm()->findChild<QAction*>("mnuJournal")->trigger();
    JournalWindow* journal = m_flow->journalWindow();
    QVERIFY(journal && QTest::qWaitForWindowExposed(journal));
    journal->choosePerson(journal->peopleModel()->person(3));
    QTest::mouseClick(journal->findChild<QPushButton*>("cmdPatterns"), Qt::LeftButton);
    PatternsWindow* patterns = journal->patternsWindow();
    QVERIFY(patterns && QTest::qWaitForWindowExposed(patterns));
    patterns->findChild<QTabWidget*>("tabPatterns")->setCurrentIndex(page);
    QTest::qWait(50);
    const QImage picture = grabOf(patterns);
    const QString names[] = {
        QStringLiteral("cards"), QStringLiteral("suits"), QStringLiteral("kinds"), QStringLiteral("months")};
    QVERIFY(picture.save(shotPath(QStringLiteral("patterns-window-") + names[page])));
}

void TestWindowPictures::ownCardsDialog()
{
    // Seven positions filled, The Tower chosen twice, two still empty.
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    const QList<qint16> cards{17, 0, 46, 16, 62, 16, 77, -1, -1};
    OwnCardsDialog dialog(
        m_flow->state().spread.tables.spreadCatalogue.value(numerologySpreadSlot).positions, {}, result);
    for (int k = 0; k < 7; ++k)
        Q_EMIT dialog.cardChoice(k + 1)->activated(cards.at(k));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.cards(), cards);
    const QImage picture = grabOf(&dialog);
    QVERIFY(picture.save(shotPath(QStringLiteral("own-cards-dialog"))));
    // The mark of the card chosen twice reads on the dialog's background in either scheme.
    QLabel* mark = dialog.twiceMark(4);
    QVERIFY(mark->isVisible());
    const QColor text = mark->palette().color(QPalette::WindowText);
    const QColor background = dialog.palette().color(QPalette::Window);
    QVERIFY2(qAbs(text.lightness() - background.lightness()) > 100,
        qPrintable(QStringLiteral("%1 on %2").arg(text.name(), background.name())));
}

VELMORA_GUI_TEST_MAIN(TestWindowPictures)
#include "test_window_pictures.moc"
