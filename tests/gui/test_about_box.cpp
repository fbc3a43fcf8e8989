/*
 * Tests for the about box, each showing a fresh box through showBox and checking its texts, fonts
 * and painted colours, its place in twips turned into pixels, its icon, and its behaviour when
 * opened from a running program. The last test builds an ApplicationFlow on a fake clock and a
 * scripted generator, opens the box from the details form or the result window, closes it one of
 * four ways and checks that the window beneath is blocked only while the box is open. cleanup runs
 * after each test and each data row, so no box or queued message-box answer carries over.
 */
#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "links/WebLinks.h"
#include "support/FakeServices.h"
#include "ui/about/AboutBox.h"
#include "ui/form/MainForm.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <memory>

using namespace velmora;

// The about box: what it says and how it looks, and its life as a modal box over the window
// that opened it, whichever way it is closed.
class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void texts();
    void look();
    void layout_data();
    void layout();
    void icon();
    void modalOverItsOpener_data();
    void modalOverItsOpener();

private:
    // A missing control stops the whole run with its name rather than handing back null for a
    // later step to dereference.
    template <typename T> static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Grabs what the widget actually paints and samples a pixel just inside its corner, so a
    // palette colour that is never filled in fails the check.
    static QColor backgroundSeen(QWidget* widget) { return widget->grab().toImage().pixelColor(1, 1); }
    AboutBox* showBox()
    {
        m_box = new AboutBox;
        // Closing then only hides the box, so cleanup's delete is the only one and m_box never
        // dangles.
        m_box->setAttribute(Qt::WA_DeleteOnClose, false);
        m_box->show();
        if (!QTest::qWaitForWindowExposed(m_box))
            qFatal("the about box never showed");
        return m_box;
    }

    AboutBox* m_box = nullptr;
};

void TestAboutBox::cleanup()
{
    // Deleting null is harmless, so this also holds for tests that never showed a box.
    delete m_box;
    m_box = nullptr;
    MessageBox::clearNextAnswers();
    // The result is dropped; the call only empties the record of boxes shown, for the next test.
    MessageBox::takeShown();
}

void TestAboutBox::texts()
{
    AboutBox* box = showBox();
    QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmora v1.45"));
    QCOMPARE(child<QLabel>(box, "Label2")->text(), QStringLiteral("Velmora v1.45"));

    const QString opening = QStringLiteral(
        "Numerology and tarot, both of these continued to be the most popular forms of divination since "
        "the ancient ages. Velmora Software is an unique software that shows the association of tarot cards "
        "with numerology. The program calculates your life path as well as destiny number from the "
        "associated Tarot cards based on your date of birth. This advanced yet handy software tells you a "
        "lot about the positive and negative aspects of your character and also gives a general overview "
        "about your near future. ");
    const QString about = child<QLabel>(box, "Label1")->text();
    QVERIFY2(about.startsWith(opening), qPrintable(about));
    // One more sentence: the maker's rights to the program.
    const QString rights = about.mid(opening.size());
    // Exactly one sentence: it ends with a full stop and has no ". " before that last character.
    QVERIFY2(rights.endsWith(QLatin1Char('.')) && !rights.chopped(1).contains(QLatin1String(". ")),
        qPrintable(rights));
    QVERIFY2(rights.contains(QLatin1String("rights")), qPrintable(rights));

    const QString invitation = child<QLabel>(box, "lblHomePage")->text();
    QVERIFY2(invitation.contains(siteAddress()), qPrintable(invitation));
    QVERIFY(!invitation.contains(QLatin1Char('\n')));
    QCOMPARE(child<QLabel>(box, "Label3")->text(),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website."));
    QCOMPARE(child<QLabel>(box, "lblCoBrand")->text(), QStringLiteral("Click here for more details"));
    auto* ok = child<QPushButton>(box, "cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

void TestAboutBox::look()
{
    AboutBox* box = showBox();
    QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(box->font().pixelSize(), 11);
    QCOMPARE(backgroundSeen(box), QColor(Qt::white));

    auto* title = child<QLabel>(box, "Label2");
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pixelSize(), 16);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(backgroundSeen(title), QColor(255, 192, 192));

    auto* about = child<QLabel>(box, "Label1");
    QVERIFY(!about->font().bold());
    QVERIFY(about->wordWrap());
    QCOMPARE(about->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(backgroundSeen(about), QColor(255, 255, 128));

    auto* offer = child<QLabel>(box, "Label3");
    QVERIFY(offer->font().bold());
    QCOMPARE(offer->palette().color(QPalette::WindowText), QColor(Qt::black));

    for (const char* name : {"lblHomePage", "lblCoBrand"}) {
        auto* link = child<QLabel>(box, name);
        QVERIFY2(link->font().underline(), name);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QVERIFY(child<QPushButton>(box, "cmdOK")->font().bold());
}

void TestAboutBox::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    // clang-format off
    QTest::newRow("picIcon") << "picIcon" << twips(90, 120, 480, 480);
    // Each row gives the control's place in twips, as left, top, width and height, turned into
    // pixels by twips().
    QTest::newRow("Label2") << "Label2" << twips(750, 120, 3690, 270);
    QTest::newRow("Label1") << "Label1" << twips(750, 510, 6225, 1785);
    QTest::newRow("lblHomePage") << "lblHomePage" << twips(2925, 2295, 4050, 195);
    QTest::newRow("Label3") << "Label3" << twips(90, 2640, 6885, 435);
    QTest::newRow("lblCoBrand") << "lblCoBrand" << twips(4680, 3075, 2295, 195);
    QTest::newRow("cmdOK") << "cmdOK" << twips(5715, 3600, 1260, 345);
    // The rule runs from x -60 to 7200 at 3510, two pixels thick.
    QTest::newRow("Line2") << "Line2" << QRect(twipsToPixels(-60), twipsToPixels(3510), twipsToPixels(7260), 2);
    // clang-format on
}

void TestAboutBox::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    AboutBox* box = showBox();
    QCOMPARE(box->size(), QSize(twipsToPixels(7065), twipsToPixels(4020)));
    auto* widget = child<QWidget>(box, qPrintable(control));
    QCOMPARE(widget->geometry(), place);

    // Every text fits its place in the program's font, none cut off at the edge.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        // Wrapped labels are checked on height at their own width, single-line labels on the width
        // of their text in their own font.
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("needs %1 pixels").arg(needed)));
        } else {
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(QStringLiteral("needs %1 pixels").arg(needed)));
        }
    }
}

void TestAboutBox::icon()
{
    // The program's own icon, at the size of its place.
    const QPixmap shown = child<QLabel>(showBox(), "picIcon")->pixmap();
    // The size is taken independent of the pixel ratio, and the reference icon is rendered at the
    // same ratio, so the images match on high-density screens too.
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(shown.toImage(), applicationIcon().pixmap(QSize(32, 32), shown.devicePixelRatio()).toImage());
}

void TestAboutBox::modalOverItsOpener_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    // clang-format off
    for (const char* opener : {"details form", "result window"}) {
        QTest::addRow("%s, OK", opener) << opener << "OK" << accepted;
        QTest::addRow("%s, Enter", opener) << opener << "Enter" << accepted;
        QTest::addRow("%s, Escape", opener) << opener << "Escape" << rejected;
        QTest::addRow("%s, close box", opener) << opener << "close box" << rejected;
        // clang-format on
    }
}

void TestAboutBox::modalOverItsOpener()
{
    QFETCH(QString, opener);
    QFETCH(QString, way);
    QFETCH(int, result);

    FakeClock clock;
    // Values across the whole deck, so that a reading's draw finds its nine different cards.
    QList<float> values;
    for (int i = 0; i < 100; ++i)
        values << i / 100.0f;
    ScriptedGenerator random(values);
    ApplicationFlow flow(clock, random);
    // A reminder question would block the run; the answer waits only in case.
    MessageBox::setNextAnswer(QMessageBox::No);
    flow.start();
    // The answer still waiting shows that the start asked nothing; clearing it keeps it from
    // answering a later box.
    QVERIFY(MessageBox::hasPendingAnswers());
    MessageBox::clearNextAnswers();
    flow.mainForm()->showDetails(
        {QStringLiteral("Ann"), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970")});

    QWidget* window = flow.mainForm();
    const char* buttonName = "cmdProceed";
    if (opener == QLatin1String("result window")) {
        // From the result window, the button tested against a click is cmdBack instead of
        // cmdProceed.
        flow.startReading();
        window = flow.resultWindow();
        buttonName = "cmdBack";
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The menu action is triggered on this window, so it must be the active one for the box to
    // open over it.
    QApplication::setActiveWindow(window);

    child<QAction>(window, "mnuAbout")->trigger();
    // A QPointer turns null once the box is deleted, which the closing checks wait for.
    QPointer<AboutBox> box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->isModal());
    QCOMPARE(box->parentWidget(), window);
    // Checks the parent at the window-system level as well, so the box stays above its opener
    // there too.
    QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
    QSignalSpy finished(box.data(), &QDialog::finished);

    // While the box is open, the window under it does not react to a click.
    QPointer<QWidget> opened = window;
    auto* button = child<QPushButton>(window, buttonName);
    // The click goes to the window handle, as the window system would send it, so it passes
    // through the application's modal blocking rather than straight to the button.
    const QPoint buttonCentre = button->mapTo(window, button->rect().center());
    // Which signal shows a reaction depends on the opener; the unique_ptr lets both kinds of spy
    // share one variable.
    const auto reacted = opener == QLatin1String("result window")
        ? std::make_unique<QSignalSpy>(flow.resultWindow(), &ResultWindow::backRequested)
        : std::make_unique<QSignalSpy>(flow.mainForm(), &MainForm::readingRequested);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, buttonCentre);
    QCOMPARE(reacted->count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), box.data());

    // The key presses go to the focus widget, so the box must be active for it to lie inside the
    // box.
    QApplication::setActiveWindow(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    if (way == QLatin1String("OK")) {
        QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
    } else if (way == QLatin1String("Enter")) {
        // Return reaches the focused control, and cmdOK as the default button accepts the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (way == QLatin1String("Escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // What the window system sends when its close box is pressed.
        QCloseEvent closeBox;
        // Sent to the QWindow, not to the dialog, so it takes the path a real close box takes.
        QCoreApplication::sendEvent(box->windowHandle(), &closeBox);
    }
    // Exactly one finished signal, whichever way it was closed, with the code expected for that
    // way.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    // Polls until the box has been deleted, since that can happen only after the event loop runs.
    QTRY_VERIFY(box.isNull());

    // Back at the window that opened it: still open, the program going on, and clicks work again.
    QVERIFY(opened && opened->isVisible());
    // Closing the box neither ends the program nor asks whether to exit.
    QVERIFY(!flow.hasEnded());
    QVERIFY(!flow.exitAppeal());
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, buttonCentre);
    // The same click as before now reaches the button, once.
    QCOMPARE(reacted->count(), 1);
}

VELMORA_GUI_TEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
