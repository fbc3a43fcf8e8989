#include "TestMain.h"
#include "richtext/TextRuns.h"
#include "support/ReadingFixture.h"
#include "support/WindowKeys.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/working/WorkingDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace velmora;

// The working of a reading's numbers, opened from the number in its ring on each page as a user
// opens it: the steps of the reading's own name and date, the keys that open and close the
// window, and the number that keeps its look.
class TestWorkingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stepsOfTheReading_data();
    void stepsOfTheReading();
    void keysOpenAndClose_data();
    void keysOpenAndClose();
    void numberKeepsItsLook();
    void destinyWithoutLetters();

private:
    // Shows the page and presses its number; the working window it opens.
    WorkingDialog* openWorking(ResultWindow* result, int tab);
    static QPushButton* buttonOf(ResultWindow* result, int tab)
    {
        NumberPage* page = tab == ResultWindow::LifePathTab ? result->lifePathPage() : result->destinyPage();
        return page->workingButton();
    }

    ReadingFixture m_reading;
};

void TestWorkingWindow::init()
{
    m_reading.startFlow();
}

void TestWorkingWindow::cleanup()
{
    m_reading.finish();
}

WorkingDialog* TestWorkingWindow::openWorking(ResultWindow* result, int tab)
{
    QTabBar* tabs = result->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QTest::mouseClick(buttonOf(result, tab), Qt::LeftButton);
    return result->findChild<WorkingDialog*>();
}

void TestWorkingWindow::stepsOfTheReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("lines"); // lines of the working, in this order among the others

    const QString lifePath = QStringLiteral("How the Life Path Number is worked out");
    const QString destiny = QStringLiteral("How the Destiny Number is worked out");
    // clang-format off
    QTest::newRow("John Smith, 28 December 1999: Life Path") << "John Smith" << "28" << "December" << "1999" << int(ResultWindow::LifePathTab) << lifePath << "5" << QStringList{"Birth date: 28 December 1999", "Day: 28", "2 + 8 = 10", "1 + 0 = 1", "Month: December", "October to December count 1 to 3, so December counts 3.", "Year: 1999", "1 + 9 + 9 + 9 = 28", "2 + 8 = 10", "1 + 3 + 10 = 14", "1 + 4 = 5", "Your Life Path Number is 5."};
    QTest::newRow("John Smith, 28 December 1999: Destiny") << "John Smith" << "28" << "December" << "1999" << int(ResultWindow::DestinyTab) << destiny << "8" << QStringList{"Name: John Smith", "J 1, O 6, H 8, N 5", "S 1, M 4, I 9, T 2, H 8", "Not counted: blank", "Total of the letters: 44", "4 + 4 = 8", "Your Destiny Number is 8."};
    QTest::newRow("3 September 1999: 22 kept") << "Ann Lee" << "3" << "September" << "1999" << int(ResultWindow::LifePathTab) << lifePath << "22" << QStringList{ "3 + 9 + 10 = 22", "22 is a master number and is kept.", "Your Life Path Number is 22."};
    // The name as the reading holds it: blanks around it trimmed, é not counted.
    QTest::newRow("Renée: é is not counted") << QString::fromUtf8("  Ren\xc3\xa9" "e  ") << "5" << "March" << "1980" << int(ResultWindow::DestinyTab) << destiny << "6" << QStringList{QString::fromUtf8("Name: Ren\xc3\xa9" "e"), "R 9, E 5, N 5", "E 5", QString::fromUtf8("Not counted: \xe2\x80\x9c\xc3\xa9\xe2\x80\x9d"), "Total of the letters: 24", "2 + 4 = 6", "Your Destiny Number is 6."};
    // clang-format on
}

void TestWorkingWindow::stepsOfTheReading()
{
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(QString, number);
    QFETCH(QStringList, lines);

    ResultWindow* result = m_reading.startReading(name, day, month, year);
    QVERIFY(result);
    WorkingDialog* working = openWorking(result, tab);
    QVERIFY(working);
    QVERIFY(QTest::qWaitForWindowExposed(working));
    QCOMPARE(working->objectName(), QStringLiteral("frmWorking"));
    QCOMPARE(working->windowTitle(), title);
    // Modal over the result window, which takes nothing while the working is open.
    QCOMPARE(working->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), working);
    // The page still shows its number, the number of the working.
    NumberPage* page = tab == ResultWindow::LifePathTab ? result->lifePathPage() : result->destinyPage();
    QCOMPARE(page->valueLabel(NumberPage::NumberValue)->text(), number);

    // The steps, read-only and selectable by mouse and keys.
    QTextEdit* text = working->findChild<QTextEdit*>(QStringLiteral("txtWorking"));
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    const QStringList shown = text->toPlainText().split(u'\n');
    qsizetype at = 0;
    for (const QString& line : lines) {
        const qsizetype found = shown.indexOf(line, at);
        QVERIFY2(
            found >= 0, qPrintable(QStringLiteral("'%1' not in order in:\n%2").arg(line, shown.join(u'\n'))));
        at = found + 1;
    }

    // The numbers stand out in bold, and the last line is the number in its page's colour.
    static const QRegularExpression digits(QStringLiteral("\\d"));
    static const QRegularExpression ruleNumbers(QStringLiteral("1 to 3|32,767"));
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString part = fragment.fragment().text();
            const bool bold = fragment.fragment().charFormat().fontWeight() == QFont::Bold;
            QVERIFY2(bold || !QString(part).remove(ruleNumbers).contains(digits), qPrintable(part));
        }
    }
    const QTextBlock last = text->document()->lastBlock();
    QCOMPARE(last.text(), lines.last());
    QCOMPARE(last.begin().fragment().charFormat().foreground().color(), palette::darkCyan);

    QTest::mouseClick(working->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    ReadingFixture::flushDeletes();
    QVERIFY(!result->findChild<WorkingDialog*>());
}

void TestWorkingWindow::keysOpenAndClose_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("openKey"); // 0: a click
    QTest::addColumn<QString>("close"); // "Escape", "Enter" or the button "cmdClose"

    // clang-format off
    QTest::newRow("click, then Close") << int(ResultWindow::DestinyTab) << 0 << "cmdClose";
    QTest::newRow("Space, then Escape") << int(ResultWindow::LifePathTab) << int(Qt::Key_Space) << "Escape";
    QTest::newRow("Return, then Enter") << int(ResultWindow::LifePathTab) << int(Qt::Key_Return) << "Enter";
    QTest::newRow("Enter, then Escape") << int(ResultWindow::DestinyTab) << int(Qt::Key_Enter) << "Escape";
    // clang-format on
}

void TestWorkingWindow::keysOpenAndClose()
{
    QFETCH(int, tab);
    QFETCH(int, openKey);
    QFETCH(QString, close);

    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    activate(result);
    result->tabStrip()->setCurrentIndex(tab);
    QPushButton* button = buttonOf(result, tab);
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);
    if (openKey == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key(openKey));
    QPointer<WorkingDialog> working = result->findChild<WorkingDialog*>();
    QVERIFY(working);
    QTRY_VERIFY(working->isVisible());
    QCOMPARE(working->windowTitle(),
        tab == ResultWindow::LifePathTab ? QStringLiteral("How the Life Path Number is worked out")
                                         : QStringLiteral("How the Destiny Number is worked out"));

    // The keys go to the steps, which hold the focus when the window opens.
    activate(working);
    QCOMPARE(QApplication::focusWidget(), working->textBox());
    if (close == QLatin1String("Escape"))
        QTest::keyClick(working->textBox(), Qt::Key_Escape);
    else if (close == QLatin1String("Enter"))
        QTest::keyClick(working->textBox(), Qt::Key_Enter);
    else
        QTest::mouseClick(working->findChild<QPushButton*>(close), Qt::LeftButton);
    ReadingFixture::flushDeletes();
    QVERIFY(!working);
    QVERIFY(result->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestWorkingWindow::numberKeepsItsLook()
{
    ResultWindow* result = m_reading.startReading();
    QVERIFY(result);
    activate(result);
    NumberPage* page = result->lifePathPage();
    QPushButton* button = page->workingButton();
    QLabel* number = page->valueLabel(NumberPage::NumberValue);

    // A button to the user and to screen readers, named and explained by what it shows.
    QCOMPARE(button->objectName(), QStringLiteral("cmdLifePathWorking"));
    QCOMPARE(button->toolTip(), QStringLiteral("How the Life Path Number is worked out"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("How the Life Path Number is worked out"));
    QVERIFY(iface->actionInterface()
        && iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);

    // The number lies over the button and a press on it reaches the button.
    QCOMPARE(number->objectName(), QStringLiteral("lblResult_0"));
    QCOMPARE(number->text(), QStringLiteral("8"));
    const QRect buttonOnPage(button->mapTo(page, QPoint(0, 0)), button->size());
    const QRect numberOnPage(number->mapTo(page, QPoint(0, 0)), number->size());
    QVERIFY(buttonOnPage.contains(numberOnPage));
    QCOMPARE(page->childAt(numberOnPage.center()), button);
    QCOMPARE(page->childAt(buttonOnPage.topLeft() + QPoint(4, button->height() / 2)), button);

    // Without the focus the page looks as it did without the button; with it a ring shows.
    const QRect ring = buttonOnPage.adjusted(-2, -2, 2, 2);
    const auto picture = [page, ring] { return page->grab(ring).toImage(); };
    result->tabStrip()->setFocus(Qt::TabFocusReason);
    const QImage withButton = picture();
    button->hide();
    const QImage withoutButton = picture();
    button->show();
    QCOMPARE(withButton, withoutButton);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QVERIFY(picture() != withoutButton);
}

void TestWorkingWindow::destinyWithoutLetters()
{
    // Blanks and digits make a name, but not a Destiny number: the ring stays empty, and it still
    // opens the working, which names each character that was not counted.
    ResultWindow* result = m_reading.startReading(QStringLiteral("12 34"));
    QVERIFY(result);
    QVERIFY(result->destinyPage()->valueLabel(NumberPage::NumberValue)->text().isEmpty());
    WorkingDialog* working = openWorking(result, ResultWindow::DestinyTab);
    QVERIFY(working);
    QCOMPARE(working->textBox()->toPlainText(),
        QString::fromUtf8(
            "Name: 12 34\n\nNot counted: \u201c1\u201d, \u201c2\u201d, blank, \u201c3\u201d, "
            "\u201c4\u201d\n\nThe name has no letters A to Z to count.\nYour name has no Destiny Number."));
    working->close();
}

VELMORA_GUI_TEST_MAIN(TestWorkingWindow)
#include "test_working_window.moc"
