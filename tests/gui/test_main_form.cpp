#include "TestMain.h"
#include "reading/MakeReading.h"
#include "ui/form/MainForm.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

using namespace velmora;

// The personal details form as a user meets it: its texts, lists, keyboard order and checks.
class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textsOfTheForm();
    void listsAndDefaults();
    void keyboardOrder_data();
    void keyboardOrder();
    void menus();
    void validation_data();
    void validation();
    void detailsFromAFile();

private:
    template <typename T> T* child(const char* name) const
    {
        T* found = m_form->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    MainForm* m_form = nullptr;
};

void TestMainForm::init()
{
    m_form = new MainForm;
    m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    MessageBox::takeShown();
}

void TestMainForm::cleanup()
{
    delete m_form;
    m_form = nullptr;
    MessageBox::clearNextAnswers();
    MessageBox::takeShown();
}

void TestMainForm::textsOfTheForm()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Velmora v1.45"));
    QCOMPARE(child<QLabel>("Label6")->text(), QStringLiteral("Velmora"));
    QVERIFY(child<QLabel>("Label4")->text().startsWith(
        QStringLiteral("Velmora helps you in understanding the character of a person in a better way.")));
    QVERIFY(child<QLabel>("Label4")->text().endsWith(
        QStringLiteral("The default Tarot deck used in this software is the Rider Waite Tarot Deck.")));
    QCOMPARE(child<QGroupBox>("fraDetails")->title(), QStringLiteral("Personal Details"));
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Name"));
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Birth Day"));
    QCOMPARE(child<QPushButton>("cmdOpen")->text(), QStringLiteral("&Open Previously Saved Reading"));
    QCOMPARE(child<QPushButton>("cmdProceed")->text(), QStringLiteral("Show &Tarot Numerology Reading"));
    QCOMPARE(child<QLabel>("lblFullBrand")->text(),
        QStringLiteral(
            "Home Business Opportunity. Start your own Internet business and make money online. Get "
            "this software fully branded for your website. Click here for more details."));
    // The doubled ampersand of the layout shows as one.
    QCOMPARE(child<QLabel>("lblCobrand")->text(),
        QStringLiteral(
            "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
            "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
            "co-branding."));
    QVERIFY(!child<QLabel>("Label14")->text().isEmpty());
    QVERIFY(!child<QLabel>("Label3")->text().isEmpty());
    QVERIFY(child<QLineEdit>("txtName")->text().isEmpty());
    // The two promotional labels lie on top of each other in their frame, each text whole in
    // its place; a new form has co-branding in front.
    // The labels stand at 120, 165 twips, 7305 wide; the co-branding text takes three lines in
    // the program's font, more than 615 twips hold, so they may be taller, as long as they stay
    // inside the frame.
    QWidget* frame = child<QWidget>("fraFullBrand");
    QCOMPARE(frame->geometry(), twips(-15, 4440, 7545, 855));
    const QRect place = twips(120, 165, 7305, 615);
    for (const char* name : {"lblCobrand", "lblFullBrand"}) {
        auto* label = child<QLabel>(name);
        QCOMPARE(label->pos(), place.topLeft());
        QCOMPARE(label->width(), place.width());
        QVERIFY(label->height() >= place.height());
        QVERIFY(label->geometry().bottom() < frame->height() - 1);
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(),
            qPrintable(QStringLiteral("%1 needs %2 pixels").arg(name).arg(needed)));
    }
    QVERIFY(m_form->isCobrandLabelInFront());
    m_form->showFullBrandLabel();
    QVERIFY(!m_form->isCobrandLabelInFront());
}

void TestMainForm::listsAndDefaults()
{
    const auto entries = [](QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);
    const QStringList months{"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};

    auto* day = child<QComboBox>("cboDate");
    auto* month = child<QComboBox>("cboMonth");
    auto* year = child<QComboBox>("cboYear");
    QCOMPARE(entries(day), days);
    QCOMPARE(entries(month), months);
    QCOMPARE(entries(year), years);
    QCOMPARE(day->currentText(), QStringLiteral("1"));
    QCOMPARE(month->currentText(), QStringLiteral("January"));
    QCOMPARE(year->currentText(), QStringLiteral("1970"));
    QCOMPARE(year->currentIndex(), 70);
    // The lists take only their own entries: nothing can be typed into them.
    for (QComboBox* list : {day, month, year})
        QVERIFY(!list->isEditable());
}

void TestMainForm::keyboardOrder_data()
{
    QTest::addColumn<bool>("fullBrandInFront");
    // clang-format off
    QTest::newRow("co-branding in front") << false;
    QTest::newRow("full branding in front") << true;
    // clang-format on
}

void TestMainForm::keyboardOrder()
{
    QFETCH(bool, fullBrandInFront);
    if (fullBrandInFront)
        m_form->showFullBrandLabel();
    // On a real X server the window manager's part: give the form the keyboard.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>("txtName"));

    // The details in their order, the two buttons, then the links as they are read, top to
    // bottom: the promotional label behind the one in front is never reached.
    const char* front = fullBrandInFront ? "lblFullBrand" : "lblCobrand";
    const QStringList cycle{"txtName", "cboDate", "cboMonth", "cboYear", "cmdProceed", "cmdOpen", "Label14",
        "Label3", front, "txtName"};
    QStringList forward{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, cycle);
    QStringList backward{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, cycle);

    // The label behind cannot be given the keyboard, nor pressed with it.
    auto* behind = child<QLabel>(fullBrandInFront ? "lblCobrand" : "lblFullBrand");
    behind->setFocus(Qt::OtherFocusReason);
    QVERIFY(!behind->hasFocus());
    QVERIFY(!behind->isVisible());
}

void TestMainForm::menus()
{
    const auto action = [this](const char* name) { return child<QAction>(name); };
    QCOMPARE(action("mnuExit")->text(), QStringLiteral("E&xit"));
    QCOMPARE(action("mnuOnline")->text(), QStringLiteral("&Online Help"));
    QCOMPARE(action("mnuVisit")->text(), QStringLiteral("&Visit Us Online"));
    QCOMPARE(action("mnuUpdate")->text(), QStringLiteral("Check for Software &Update"));
    QCOMPARE(action("mnuAbout")->text(), QStringLiteral("&About Software"));
    QCOMPARE(action("mnuDonate")->text(), QStringLiteral("&Donate"));

    QStringList bar;
    for (QAction* item : m_form->menuBar()->actions())
        bar << item->text();
    QCOMPARE(bar, (QStringList{"&File", "D&eck", "&Help", "&Donate"}));
    QStringList help;
    for (QAction* item : child<QMenu>("mnuHelp")->actions())
        help << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(help,
        (QStringList{
            "&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-", "&About Software"}));
}

void TestMainForm::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");

    const int none = QMessageBox::NoIcon;
    const int critical = QMessageBox::Critical;
    const int information = QMessageBox::Information;
    // One row per answer of the form; the calendar rules themselves are test_details_check's.
    // clang-format off
    QTest::newRow("valid") << "Ann" << "5" << "March" << "1980" << none << "";
    QTest::newRow("empty name, even with a wrong date") << "" << "31" << "February" << "2001" << critical << "Please Enter Your Name";
    QTest::newRow("29 February 2001") << "Ann" << "29" << "February" << "2001" << information << "Please Enter Correct Date Or Month!";
    QTest::newRow("31 April: the message with a blank") << "Ann" << "31" << "April" << "1999" << information << "Please Enter Correct Date Or Month !";
    // clang-format on
}

void TestMainForm::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, icon);
    QFETCH(QString, message);

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    auto* txtName = child<QLineEdit>("txtName");
    QTest::keyClicks(txtName, name);
    m_form->showDetails({m_form->details().name, day, month, year});
    child<QComboBox>("cboYear")->setFocus();

    // Show checks the form's details in the core and has the form tell what it found.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const Result<void, ReadingProblem> checked = checkTypedDetails(m_form->details());
    if (!checked)
        m_form->showProblem(checked.failure());
    const bool accepted = checked.ok();
    const auto shown = MessageBox::takeShown();
    QCOMPARE(accepted, message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(int(shown.first().icon), icon);
    QCOMPARE(shown.first().title, QStringLiteral("Velmora"));
    // The name message puts the focus into the name box; the date messages leave it where it was.
    QCOMPARE(QApplication::focusWidget(),
        icon == QMessageBox::Critical ? static_cast<QWidget*>(txtName) : child<QWidget>("cboYear"));
    // The user's entries stay as they were.
    QCOMPARE(m_form->details().name, name);
    QCOMPARE(m_form->details().day, day);
}

void TestMainForm::detailsFromAFile()
{
    m_form->showDetails(
        {QStringLiteral("Ann"), QStringLiteral("12"), QStringLiteral("May"), QStringLiteral("1999")});
    // Texts that are no entries leave each list as it was.
    m_form->showDetails(
        {QStringLiteral("Bea"), QStringLiteral("32"), QStringLiteral("may"), QStringLiteral(" 1999")});
    QCOMPARE(m_form->details(),
        (ReadingDetails{
            QStringLiteral("Bea"), QStringLiteral("12"), QStringLiteral("May"), QStringLiteral("1999")}));
}

VELMORA_GUI_TEST_MAIN(TestMainForm)
#include "test_main_form.moc"
