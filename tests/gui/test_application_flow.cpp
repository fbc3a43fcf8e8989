/*
 * Walks a reading through the flow's windows as a user would. At start-up the details form shows;
 * Show, by click or by Return, stores the reading and replaces the form with the result window;
 * Back brings a fresh form; and closing either window brings up the exit appeal, whose closing
 * emits ended. Before each test the fixture's scripted generator gets values spread over the deck
 * and a new flow starts. After each test cleanup requires that no top-level window is still
 * visible. Windows that should be gone are watched through QPointer and checked after
 * flushDeletes.
 */
#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "links/WebLinks.h"
#include "support/ReadingFixture.h"
#include "support/UrlCatcher.h"
#include "support/WindowKeys.h"
#include "ui/about/ExitAppeal.h"
#include "ui/form/MainForm.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

using namespace velmora;

// The road of a reading through the windows: start-up, Show, Back, and the two ways of ending
// (the exit appeal, then the end of the run), which the transitions of a reading never take.
class TestApplicationFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startShowsTheForm();
    void promotionalLabelChoice_data();
    void promotionalLabelChoice();
    void showReadingStoresAndOpensResult();
    void refusedDetailsChangeNothing();
    void backGivesAFreshForm();
    void tabsBringTheirPageToFront();
    void closingEndsThroughTheAppeal_data();
    void closingEndsThroughTheAppeal();
    void returnStartsTheReading_data();
    void returnStartsTheReading();
    void returnChecksTheDetailsAsShowDoes();
    void returnOnTheAppeal_data();
    void returnOnTheAppeal();

private:
    static void flushDeletes() { ReadingFixture::flushDeletes(); }
    // Return (or the keypad's Enter) on a window, on the named control or where the keyboard is.
    static void pressReturn(QWidget* window, const char* focus, Qt::Key key);
    void enterAndShow(const QString& name, const QString& day, const QString& month, const QString& year);

    // Values that spread over the whole deck, so that a draw always finds nine different cards.
    static QList<float> spreadOfValues(float first)
    {
        // 101 values: first, then 0.00 up to 0.99 in steps of 0.01.
        QList<float> values{first};
        for (int i = 0; i < 100; ++i)
            values.append(i / 100.0f);
        return values;
    }

    ReadingFixture m_reading;
    // A reference into m_reading, so setValues here scripts the same generator the flow draws
    // from.
    ScriptedGenerator& m_random = m_reading.random;
    // Set in init and cleared in cleanup, so it is valid only inside a test.
    ApplicationFlow* m_flow = nullptr;
};

void TestApplicationFlow::init()
{
    // The values are set before startFlow, so any draw the flow makes from the start comes from
    // this script.
    m_random.setValues(spreadOfValues(0.0f));
    m_flow = m_reading.startFlow();
    QVERIFY(m_flow->mainForm());
}

void TestApplicationFlow::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
    // Every test, whichever way it ended, must leave no top-level window showing; the failure
    // message names the window left visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void TestApplicationFlow::enterAndShow(
    const QString& name, const QString& day, const QString& month, const QString& year)
{
    // The name is typed key by key so the line edit gets real input; the date is then set
    // directly.
    MainForm* form = m_flow->mainForm();
    QTest::keyClicks(form->findChild<QLineEdit*>("txtName"), name);
    // details().name reads back the name just typed, so showDetails changes only the day, month
    // and year.
    form->showDetails({form->details().name, day, month, year});
    QTest::mouseClick(form->findChild<QPushButton*>("cmdProceed"), Qt::LeftButton);
}

void TestApplicationFlow::startShowsTheForm()
{
    QVERIFY(m_flow->mainForm()->isVisible());
    QVERIFY(!m_flow->resultWindow());
    // The generator is seeded from the clock before anything random happens.
    QVERIFY(m_random.reseeds() >= 1);
}

void TestApplicationFlow::promotionalLabelChoice_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("cobrandInFront");
    // k = round(6r + 1): odd k (and 7) keep co-branding in front, even k bring the other label.
    // clang-format off
    QTest::newRow("k 1") << 0.0f << true;
    QTest::newRow("k 2") << 0.2f << false;
    // 6 × 0.34 + 1 = 3.04, which rounds to k 3.
    QTest::newRow("k 3") << 0.34f << true;
    QTest::newRow("k 4") << 0.5f << false;
    QTest::newRow("k 5") << 0.7f << true;
    QTest::newRow("k 6") << 0.84f << false;
    // 6 × 0.95 + 1 = 6.7, which rounds to 7.
    QTest::newRow("k 7") << 0.95f << true;
    // clang-format on
}

void TestApplicationFlow::promotionalLabelChoice()
{
    QFETCH(float, value);
    QFETCH(bool, cobrandInFront);
    // Showing the full brand label first and co-branding last leaves co-branding in front, so each
    // row starts from the same state.
    m_flow->mainForm()->showFullBrandLabel();
    m_flow->mainForm()->showCobrandLabel(); // as laid out
    // The single scripted value is the one the choice draws.
    m_random.setValues({value});
    m_flow->chooseBrandLabel();
    QCOMPARE(m_flow->mainForm()->isCobrandLabelInFront(), cobrandInFront);
}

void TestApplicationFlow::showReadingStoresAndOpensResult()
{
    QPointer<MainForm> form = m_flow->mainForm();
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    // The name is typed with spaces before and after it; the stored name below has them trimmed.
    enterAndShow(
        QStringLiteral("  Ann Lee "), QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980"));

    const CurrentReading& reading = m_flow->state().current;
    QCOMPARE(reading.name, QStringLiteral("Ann Lee"));
    QCOMPARE(reading.day, QStringLiteral("5"));
    QCOMPARE(reading.month, QStringLiteral("March"));
    QCOMPARE(reading.year, QStringLiteral("1980"));
    // birthDate joins the day, the month and the year with single spaces.
    QCOMPARE(reading.birthDate, QStringLiteral("5 March 1980"));
    QCOMPARE(reading.lifePathNumber, qint16(8));
    QCOMPARE(reading.destinyNumber, qint16(6));

    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    // The result window opens on tab 0, the Life Path page.
    QCOMPARE(result->tabStrip()->currentIndex(), 0);
    QCOMPARE(result->frontPage(), static_cast<QWidget*>(result->lifePathPage()));
    // The form closed as part of the reading: no exit appeal, the run goes on.
    flushDeletes();
    // After flushDeletes the QPointer is null, which shows the form was deleted and not only
    // hidden.
    QVERIFY(form.isNull());
    QVERIFY(!m_flow->exitAppeal());
    QCOMPARE(ended.count(), 0);
}

void TestApplicationFlow::refusedDetailsChangeNothing()
{
    // The answer for the message box that the empty name raises, so the box returns at once.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    enterAndShow(QString(), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970"));
    QCOMPARE(MessageBox::takeShown().size(), 1);
    QVERIFY(!m_flow->resultWindow());
    QVERIFY(m_flow->mainForm()->isVisible());
    // The refused Show leaves current as it was at start: an empty name and Life Path 0.
    QVERIFY(m_flow->state().current.name.isEmpty());
    QCOMPARE(m_flow->state().current.lifePathNumber, qint16(0));
}

void TestApplicationFlow::backGivesAFreshForm()
{
    // The full brand label is put in front before the reading, so the form after Back shows
    // whether it starts again with co-branding in front.
    m_flow->mainForm()->showFullBrandLabel();
    enterAndShow(
        QStringLiteral("Ann"), QStringLiteral("9"), QStringLiteral("September"), QStringLiteral("1903"));
    QPointer<ResultWindow> result = m_flow->resultWindow();
    QVERIFY(result);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);

    QTest::mouseClick(result->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(result.isNull());
    MainForm* form = m_flow->mainForm();
    QVERIFY(form && form->isVisible());
    // A fresh form has an empty name and the date 1 January 1970, not the details just shown.
    QCOMPARE(form->details(),
        (velmora::ReadingDetails{
            QString(), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970")}));
    QVERIFY(form->isCobrandLabelInFront());
    // The last reading stays until the next one replaces it.
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann"));
    // 9 September 1903 gave Life Path 22, and it is still stored after Back.
    QCOMPARE(m_flow->state().current.lifePathNumber, qint16(22));
    QVERIFY(!m_flow->exitAppeal());
    QCOMPARE(ended.count(), 0);

    // File > Back does the same, and a new reading opens a new window.
    enterAndShow(
        QStringLiteral("Bob"), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1908"));
    QPointer<ResultWindow> second = m_flow->resultWindow();
    QVERIFY(second);
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Bob"));
    second->findChild<QAction*>("mnuBack")->trigger();
    flushDeletes();
    QVERIFY(second.isNull());
    QVERIFY(m_flow->mainForm()->isVisible());
    QVERIFY(!m_flow->exitAppeal());
}

void TestApplicationFlow::tabsBringTheirPageToFront()
{
    enterAndShow(
        QStringLiteral("Ann"), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970"));
    ResultWindow* result = m_flow->resultWindow();
    QTabBar* tabs = result->tabStrip();
    // Five tabs, each with its caption. "&&" is Qt's escape for a single ampersand shown on the
    // tab.
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tarot && Life Path Number"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Tarot && Destiny Number"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Numerology Spread"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Birth && Year Cards"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("Numerology Chart"));
    // The five share the window's width whole, each caption in full, without scroll buttons.
    QVERIFY2(tabs->tabRect(4).right() < tabs->width(), qPrintable(QString::number(tabs->tabRect(4).right())));
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->tabRect(i).width() > tabs->fontMetrics().horizontalAdvance(
                    tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"))));
    // The tabs are clicked from the last back to the first, and each click must bring its own page
    // to the front.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
    QCOMPARE(result->frontPage(), result->chartPage());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(result->frontPage(), result->birthYearPage());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(result->frontPage()->objectName(), QStringLiteral("picNumerologySpread"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(result->frontPage()->objectName(), QStringLiteral("picDestiny"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(result->frontPage()->objectName(), QStringLiteral("picLifePath"));
    // The pages are stacked at one place; only the one in front is shown, so that the keyboard
    // and screen readers never reach into the pages behind it.
    QCOMPARE(result->lifePathPage()->geometry(), result->spreadPage()->geometry());
    QVERIFY(result->lifePathPage()->isVisible());
    QVERIFY(!result->spreadPage()->isVisible());
    // The hidden menu item never shows.
    QVERIFY(!result->findChild<QAction*>("mnuMakeMoney")->isVisible());
}

void TestApplicationFlow::closingEndsThroughTheAppeal_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("details form, close box") << "form" << "close";
    QTest::newRow("details form, File Exit") << "form" << "mnuExit";
    QTest::newRow("result window, close box") << "result" << "close";
    QTest::newRow("result window, File Exit") << "result" << "mnuExit";
    // clang-format on
}

void TestApplicationFlow::closingEndsThroughTheAppeal()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    if (window == QLatin1String("result"))
        enterAndShow(
            QStringLiteral("Ann"), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970"));
    // The window to close: the form as the flow starts it, or the result window after a reading
    // has been shown.
    QWidget* target = window == QLatin1String("form") ? static_cast<QWidget*>(m_flow->mainForm())
                                                      : static_cast<QWidget*>(m_flow->resultWindow());
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    if (how == QLatin1String("close"))
        target->close();
    else
        target->findChild<QAction*>(how)->trigger();

    // Closing brings up the appeal instead of ending the run: ended is not emitted until the
    // appeal closes.
    ExitAppeal* appeal = m_flow->exitAppeal();
    QVERIFY(appeal);
    QVERIFY(appeal->isVisible());
    QCOMPARE(ended.count(), 0);
    appeal->close();
    // Closing the appeal emits ended exactly once.
    QCOMPARE(ended.count(), 1);
    flushDeletes();
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    // Ending again changes nothing.
    m_flow->exitProgram();
    // A second exitProgram after the end emits nothing more, so ended still counts one.
    QCOMPARE(ended.count(), 1);
}

void TestApplicationFlow::pressReturn(QWidget* window, const char* focus, Qt::Key key)
{
    // The window is activated first, so the focus set next belongs to the active window. With a
    // null focus the key goes wherever the window put the focus itself.
    activate(window);
    if (focus) {
        auto* target = window->findChild<QWidget*>(QLatin1String(focus));
        QVERIFY2(target, focus);
        target->setFocus(Qt::TabFocusReason);
    }
    QWidget* focused = QApplication::focusWidget();
    // The focus must be inside this window; otherwise the key would test another window.
    QVERIFY(focused && focused->window() == window);
    if (focus)
        QCOMPARE(focused->objectName(), QLatin1String(focus));
    // Keypad Enter is sent with KeypadModifier, as a keypad key arrives; Return is sent with no
    // modifier.
    QTest::keyClick(focused, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void TestApplicationFlow::returnStartsTheReading_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the name box") << "txtName" << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad in the name box") << "txtName" << int(Qt::Key_Enter);
    QTest::newRow("Return on the day list") << "cboDate" << int(Qt::Key_Return);
    QTest::newRow("Return on the month list") << "cboMonth" << int(Qt::Key_Return);
    QTest::newRow("Return on the year list") << "cboYear" << int(Qt::Key_Return);
}

void TestApplicationFlow::returnStartsTheReading()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    MainForm* form = m_flow->mainForm();
    QTest::keyClicks(form->findChild<QLineEdit*>("txtName"), QStringLiteral("Ann Lee"));
    // The same steps as enterAndShow, except that the reading is started with Return instead of a
    // click.
    form->showDetails(
        {form->details().name, QStringLiteral("5"), QStringLiteral("March"), QStringLiteral("1980")});
    pressReturn(form, qPrintable(focus), Qt::Key(key));
    // The details are complete, so Return raises no message box.
    QVERIFY(MessageBox::takeShown().isEmpty());
    ResultWindow* result = m_flow->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
    QCOMPARE(m_flow->state().current.lifePathNumber, qint16(8));
    QCOMPARE(m_flow->state().current.destinyNumber, qint16(6));
}

void TestApplicationFlow::returnChecksTheDetailsAsShowDoes()
{
    // Without a name, Return says what Show says and the form stays, with the keyboard in the
    // name box.
    MainForm* form = m_flow->mainForm();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Return is pressed on the year list, away from the empty name box, to show the check runs
    // wherever Return is pressed.
    pressReturn(form, "cboYear", Qt::Key_Return);
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Please Enter Your Name"));
    QVERIFY(!m_flow->resultWindow());
    QVERIFY(form->isVisible());
    // After the message the focus goes to the name box, the field that needs filling.
    QCOMPARE(QApplication::focusWidget(), form->findChild<QWidget*>("txtName"));
}

void TestApplicationFlow::returnOnTheAppeal_data()
{
    // Where the keyboard is when Return is pressed (empty: where the appeal puts it), whether the
    // appeal then closes, and the page it opens, if any.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("opened");
    QTest::newRow("as the appeal opens") << QString() << true << QString();
    QTest::newRow("on Close") << "cmdClose" << true << QString();
    QTest::newRow("on Recommend: a button, no link") << "cmdRecommend" << true << QString();
    // Return on the forum link opens the home page and leaves the appeal open.
    QTest::newRow("on the forum link") << "lblForum" << false << webPageUrl(WebPage::Home).toString();
}

void TestApplicationFlow::returnOnTheAppeal()
{
    QFETCH(QString, focus);
    QFETCH(bool, closes);
    QFETCH(QString, opened);
    // Records the URLs opened while it exists, for the check on opened.
    UrlCatcher urls;
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    // Closing the form without a reading brings up the exit appeal.
    m_flow->mainForm()->close();
    QPointer<ExitAppeal> appeal = m_flow->exitAppeal();
    QVERIFY(appeal);
    // The appeal must be exposed before keys are sent, or they could arrive before it can take
    // them.
    QVERIFY(QTest::qWaitForWindowExposed(appeal));
    pressReturn(appeal, focus.isEmpty() ? nullptr : qPrintable(focus), Qt::Key_Return);
    QCOMPARE(ended.count(), closes ? 1 : 0);
    // Closed means either deleted, so the pointer is null, or hidden.
    QCOMPARE(!appeal || !appeal->isVisible(), closes);
    QCOMPARE(urls.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(urls.opened.first().toString(), opened);
    // Rows where the appeal stays open close it here, so cleanup finds no visible window.
    if (appeal)
        appeal->close();
}

VELMORA_GUI_TEST_MAIN(TestApplicationFlow)
#include "test_application_flow.moc"
