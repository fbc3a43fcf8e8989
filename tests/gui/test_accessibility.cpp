/*
 * Drives the real windows of a reading through Qt's test harness to check what a screen reader and
 * a keyboard user get: the accessible names, roles and text of each control, the shortcut keys,
 * and where Tab and the page keys move the focus. The ReadingFixture starts a flow in init and
 * finishes it in cleanup, so each test function and each data row meets a fresh flow. openWindow
 * is the single way to reach the window under test. Every window it offers except the form is
 * built on startReading, so the result, working, journal and report windows all carry the
 * fixture's reading. Most checks are data-driven: a _data slot lists the rows, and its test
 * fetches one row and opens the window that row names.
 */
#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "files/ReadingFile.h"
#include "journal/JournalStore.h"
#include "support/ReadingFixture.h"
#include "support/WindowKeys.h"
#include "ui/form/MainForm.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/NoteDialog.h"
#include "ui/report/ReportPrinting.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/BirthYearPage.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/result/SpreadPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"
#include "ui/working/WorkingDialog.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace velmora;

// The windows as a screen reader and a keyboard user meet them: what each control is called, the
// shortcuts beside the mnemonics, and the Tab order and page keys of the result window and the
// journal window.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt runs this before every test function and before every data row, so no row inherits
    // windows, focus or journal entries from the row before it.
    void init();
    void cleanup();
    void controlNames_data();
    void controlNames();
    void valuesReadAsText();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void shortcuts_data();
    void shortcuts();
    void tabReachesOnlyTheFrontPage();
    void journalTabOrder();
    void pageKeys_data();
    void pageKeys();

private:
    // Ann Lee, born 5 March 1980: Life Path 8, Destiny 6.
    ResultWindow* startReading() { return m_reading.startReading(); }
    ReportWindow* openReport() { return m_reading.openReport(); }
    QWidget* openWindow(const QString& which);
    // Reads the Name that assistive technology announces through the accessible interface rather
    // than accessibleName(), so a name Qt works out for itself, such as a window's title, counts
    // as well as one set by the code.
    static QString nameOf(QWidget* widget) { return accessible(widget)->text(QAccessible::Name); }
    // A missing interface stops the whole run with qFatal instead of failing one row, because
    // every caller uses the returned pointer at once.
    static QAccessibleInterface* accessible(QWidget* widget)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface)
            qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
        return iface;
    }

    ReadingFixture m_reading;
    // Set in init from m_reading and cleared in cleanup after finish, so it is valid only inside a
    // test.
    ApplicationFlow* m_flow = nullptr;
    // Folder for the files the shortcut rows save, open, print and export. It lives as long as the
    // test object, across all rows, so shortcuts removes the files by name before each row.
    QTemporaryDir m_folder;
};

void TestAccessibility::init()
{
    m_flow = m_reading.startFlow();
}

void TestAccessibility::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
}

// The window keys are "form", "result", "working" and "journal"; any other key gives the report
// window. Every key except "form" first starts the reading, so those windows show the fixture's
// reading with Life Path 8.
QWidget* TestAccessibility::openWindow(const QString& which)
{
    // The details form is returned as the flow shows it at start, with no reading started.
    if (which == QLatin1String("form"))
        return m_flow->mainForm();
    ResultWindow* result = startReading();
    if (which == QLatin1String("result"))
        return result;
    if (which == QLatin1String("working")) {
        // The working dialog opens from the Life Path number's button and is looked up as a child
        // of the result window, so a click that opens nothing returns null and fails the caller's
        // QVERIFY.
        ReadingFixture::click(result, "cmdLifePathWorking");
        return result->findChild<WorkingDialog*>();
    }
    if (which == QLatin1String("journal")) {
        // A reading kept, then the journal opened from the result window's menu.
        NoteDialog::setNextNote(QStringLiteral("A note"));
        // Keeping comes before opening the journal, so its list holds one reading for the journal
        // rows to work on.
        result->findChild<QAction*>("mnuKeep")->trigger();
        result->findChild<QAction*>("mnuJournal")->trigger();
        return m_flow->journalWindow();
    }
    // Any key not matched above, in practice "report", opens the report window, which lies inside
    // the result window.
    return openReport();
}

void TestAccessibility::controlNames_data()
{
    // window is an openWindow key, control is an objectName, and name is the text a screen reader
    // should announce for that control.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // On Linux Qt names a list by its current entry, so a list's purpose is its description.
    // clang-format off
    QTest::newRow("name box") << "form" << "txtName" << "Name";
    QTest::newRow("day list") << "form" << "cboDate" << "Birth day";
    QTest::newRow("month list") << "form" << "cboMonth" << "Birth month";
    QTest::newRow("year list") << "form" << "cboYear" << "Birth year";
    QTest::newRow("show button") << "form" << "cmdProceed" << "Show Tarot Numerology Reading";
    QTest::newRow("open button") << "form" << "cmdOpen" << "Open Previously Saved Reading";
    // The tab strip speaks as the page in front.
    QTest::newRow("tab strip") << "result" << "TS" << "Tarot & Life Path Number";
    // The pages are named after their tab captions, with one ampersand; the tab strip's own text
    // doubles it as Qt's escape (see tabsBringTheirPageToFront).
    QTest::newRow("life path page") << "result" << "picLifePath" << "Tarot & Life Path Number";
    QTest::newRow("destiny page") << "result" << "picDestiny" << "Tarot & Destiny Number";
    QTest::newRow("spread page") << "result" << "picNumerologySpread" << "Numerology Spread";
    // The lblResult_N value labels are numbered across both number pages: 6 and 7 sit on the
    // destiny page, so two different labels both answer to "Planet".
    QTest::newRow("life path number") << "result" << "lblResult_0" << "Life Path number";
    QTest::newRow("planet") << "result" << "lblResult_1" << "Planet";
    QTest::newRow("lucky day") << "result" << "lblResult_2" << "Lucky day";
    QTest::newRow("best day") << "result" << "lblResult_3" << "Best day";
    QTest::newRow("best colors") << "result" << "lblResult_4" << "Best colors";
    QTest::newRow("lucky stones") << "result" << "lblResult_5" << "Lucky stones";
    QTest::newRow("destiny number") << "result" << "lblResult_6" << "Destiny number";
    QTest::newRow("destiny planet") << "result" << "lblResult_7" << "Planet";
    QTest::newRow("life path number's button") << "result" << "cmdLifePathWorking" << "How the Life Path Number is worked out";
    QTest::newRow("destiny number's button") << "result" << "cmdDestinyWorking" << "How the Destiny Number is worked out";
    // The window's own name is found because controlNames adds the window itself when its
    // objectName matches the control asked for.
    QTest::newRow("working window") << "working" << "frmWorking" << "How the Life Path Number is worked out";
    QTest::newRow("working text") << "working" << "txtWorking" << "Steps";
    QTest::newRow("working Close") << "working" << "cmdClose" << "Close";
    QTest::newRow("number text") << "result" << "txtLifePathDesc" << "About the number";
    QTest::newRow("planet text") << "result" << "txtDestinyPlanetDesc" << "About the planet";
    QTest::newRow("card Next") << "result" << "cmdLifePathNext" << "Next";
    QTest::newRow("card Back") << "result" << "cmdDestinyBack" << "Back";
    // RTB names two text boxes, the spread page's and the report's. controlNames keeps only the
    // one whose top-level window is the window asked for.
    QTest::newRow("spread text") << "result" << "RTB" << "About the spread";
    QTest::newRow("result Save") << "result" << "cmdSave" << "Save";
    QTest::newRow("result Back") << "result" << "cmdBack" << "Back";
    QTest::newRow("report text") << "report" << "RTB" << "Report";
    QTest::newRow("report Save") << "report" << "cmdSave" << "Save";
    QTest::newRow("report Print") << "report" << "cmdPrint" << "Print";
    // The expected name ends in the single ellipsis character U+2026, not in three dots.
    QTest::newRow("report Export PDF") << "report" << "cmdExportPdf" << "Export PDF\u2026";
    QTest::newRow("journal search") << "journal" << "txtSearch" << "Search the journal";
    QTest::newRow("journal list") << "journal" << "lstReadings" << "Kept readings";
    QTest::newRow("journal note") << "journal" << "txtNote" << "Note";
    QTest::newRow("journal Open") << "journal" << "cmdOpen" << "Open";
    QTest::newRow("journal Delete") << "journal" << "cmdDelete" << "Delete";
    QTest::newRow("journal Close") << "journal" << "cmdClose" << "Close";
    // clang-format on
}

void TestAccessibility::controlNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    // findChildren searches the whole tree, nested windows included, which is why the window
    // filter below is needed.
    QList<QWidget*> found = shown->findChildren<QWidget*>(control);
    // A window is named by its title.
    if (shown->objectName() == control)
        found.prepend(shown);
    // The report window lies inside the result window: its own controls are the ones asked for.
    found.removeIf([shown](QWidget* widget) { return widget->window() != shown; });
    // Exactly one match is required: an objectName used twice in one window would make the row
    // ambiguous, and it fails here.
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.first();
    // For a combo box the accessible Name can be its current entry (see the comment in the table),
    // so its purpose is checked both as accessibleName and as the accessible Description.
    if (qobject_cast<QComboBox*>(widget)) {
        QCOMPARE(widget->accessibleName(), name);
        QCOMPARE(accessible(widget)->text(QAccessible::Description), name);
    } else {
        QCOMPARE(nameOf(widget), name);
    }
}

void TestAccessibility::valuesReadAsText()
{
    ResultWindow* result = startReading();
    QVERIFY(result);
    NumberPage* lifePath = result->lifePathPage();
    QLabel* number = lifePath->valueLabel(NumberPage::NumberValue);
    // The fixture's reading has Life Path 8, so the label holds the single character "8".
    QCOMPARE(number->text(), QStringLiteral("8"));

    // A value is static text named for what it holds; its text is the value, and its caption
    // labels it.
    QAccessibleInterface* iface = accessible(number);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Life Path number"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("8"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // One character for the one digit, which shows the text interface counts the label's own text
    // rather than the name.
    QCOMPARE(text->characterCount(), 1);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("8"));
    // relations(Label) lists the interfaces that label this one; each entry is a pair whose first
    // member is the labelling interface, which must be the caption beside the value.
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Life Path Number: "));

    // The text follows what the label shows; the name stays.
    QLabel* stones = result->destinyPage()->valueLabel(NumberPage::LuckyStones);
    QAccessibleTextInterface* stonesText = accessible(stones)->textInterface();
    // The stones label must not be empty, or the comparison below would pass with both sides empty
    // and prove nothing.
    QVERIFY(!stones->text().isEmpty());
    QCOMPARE(stonesText->text(0, stonesText->characterCount()), stones->text());
    // The label is changed after the interface was fetched. The same text interface then reports
    // "Opal", which shows it reads the label at call time rather than a copy taken earlier.
    stones->setText(QStringLiteral("Opal"));
    QCOMPARE(stonesText->text(0, stonesText->characterCount()), QStringLiteral("Opal"));
    QCOMPARE(accessible(stones)->text(QAccessible::Name), QStringLiteral("Lucky stones"));

    // A card picture is named by the card's title (its description, the deck's alt text, is
    // checked with the pictures).
    QCOMPARE(nameOf(lifePath->cardPicture()), lifePath->cardTitle()->text());
    // Next moves the page to another card. The picture's name must follow the new title, so a name
    // fixed when the page was built would fail here.
    lifePath->findChild<QPushButton*>("cmdLifePathNext")->click();
    QCOMPARE(nameOf(lifePath->cardPicture()), lifePath->cardTitle()->text());
    // The spread frames are numbered from one in their names while gridFrame counts from zero:
    // frame 0 is "Position 1: ".
    QVERIFY(nameOf(result->spreadPage()->gridFrame(0)).startsWith(QStringLiteral("Position 1: ")));
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("personal details form") << "form";
    QTest::newRow("result window") << "result";
    QTest::newRow("report window") << "report";
    QTest::newRow("working window") << "working";
    QTest::newRow("journal window") << "journal";
    // clang-format on
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    // The result window is handled on its own because its pages are hidden except the one in
    // front, so a single pass would never see most of them.
    if (window == QLatin1String("result")) {
        // Every page in turn, as only the page in front is shown.
        auto* tabs = static_cast<ResultWindow*>(shown)->tabStrip();
        for (int page = 0; page < tabs->count(); ++page) {
            // Changing the tab shows that page and hides the others, so only this page's widgets
            // get past the isVisible filter.
            tabs->setCurrentIndex(page);
            for (QWidget* widget : shown->findChildren<QWidget*>()) {
                // Hidden widgets, and widgets whose top-level window is another window such as the
                // report lying inside the result window, are skipped.
                if (!widget->isVisible() || widget->window() != shown)
                    continue;
                // A control is anything Tab can stop on. A label holding a pixmap counts as a
                // picture and must be named even though it takes no focus.
                const bool control = widget->focusPolicy() & Qt::TabFocus;
                const auto* label = qobject_cast<QLabel*>(widget);
                const bool picture = label && !label->pixmap().isNull();
                if (!control && !picture)
                    continue;
                // Combo boxes are checked on accessibleName for the same reason as in
                // controlNames: their accessible Name can be their current entry.
                const QString name
                    = qobject_cast<QComboBox*>(widget) ? widget->accessibleName() : nameOf(widget);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
            }
        }
        // The result window is fully checked here; the loop below covers the other windows.
        return;
    }
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        // The journal's card pictures are named too.
        const auto* label = qobject_cast<QLabel*>(widget);
        // Outside the journal only Tab stops are checked; labels holding pictures in other windows
        // are not.
        const bool picture = window == QLatin1String("journal") && label && !label->pixmap().isNull();
        if (!widget->isVisible() || widget->window() != shown
            || (!(widget->focusPolicy() & Qt::TabFocus) && !picture))
            continue;
        const QString name = qobject_cast<QComboBox*>(widget) ? widget->accessibleName() : nameOf(widget);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
}

void TestAccessibility::shortcuts_data()
{
    // effect is a word naming the outcome that shortcuts primes for before the key and checks
    // after it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");

    // clang-format off
    QTest::newRow("form: Ctrl+O opens a saved reading") << "form" << QKeySequence(QStringLiteral("Ctrl+O")) << "reading";
    QTest::newRow("form: the mnemonic Alt+O stays") << "form" << QKeySequence(QStringLiteral("Alt+O")) << "reading";
    // "appeal": the key brings up the exit appeal, the same as File, Exit.
    QTest::newRow("form: Ctrl+Q is File, Exit") << "form" << QKeySequence(QStringLiteral("Ctrl+Q")) << "appeal";
    QTest::newRow("result: Ctrl+S opens the report") << "result" << QKeySequence(QStringLiteral("Ctrl+S")) << "report";
    QTest::newRow("result: the mnemonic Alt+S stays") << "result" << QKeySequence(QStringLiteral("Alt+S")) << "report";
    QTest::newRow("result: Ctrl+Q is File, Exit") << "result" << QKeySequence(QStringLiteral("Ctrl+Q")) << "appeal";
    // "saved", "printed" and "exported" each end in a file inside m_folder, which the test then
    // reads back or measures.
    QTest::newRow("report: Ctrl+S saves the reading") << "report" << QKeySequence(QStringLiteral("Ctrl+S")) << "saved";
    QTest::newRow("report: Ctrl+P prints") << "report" << QKeySequence(QStringLiteral("Ctrl+P")) << "printed";
    QTest::newRow("report: the mnemonic Alt+P stays") << "report" << QKeySequence(QStringLiteral("Alt+P")) << "printed";
    QTest::newRow("report: Ctrl+E exports the PDF") << "report" << QKeySequence(QStringLiteral("Ctrl+E")) << "exported";
    QTest::newRow("report: the mnemonic Alt+E exports too") << "report" << QKeySequence(QStringLiteral("Alt+E")) << "exported";
    // "kept" adds the reading to the journal; "journal" shows the journal window.
    QTest::newRow("result: Ctrl+K keeps the reading") << "result" << QKeySequence(QStringLiteral("Ctrl+K")) << "kept";
    QTest::newRow("result: Ctrl+J opens the journal") << "result" << QKeySequence(QStringLiteral("Ctrl+J")) << "journal";
    QTest::newRow("form: Ctrl+J opens the journal") << "form" << QKeySequence(QStringLiteral("Ctrl+J")) << "journal";
    // "reopened" opens the reading kept in openWindow again in a result window; "closed" hides the
    // journal.
    QTest::newRow("journal: Alt+O opens the reading") << "journal" << QKeySequence(QStringLiteral("Alt+O")) << "reopened";
    QTest::newRow("journal: Escape closes it") << "journal" << QKeySequence(Qt::Key_Escape) << "closed";
    // clang-format on
}

void TestAccessibility::shortcuts()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);

    // Both output paths are emptied first. m_folder outlives the rows, so a file left by an
    // earlier row would let the checks at the end pass without the key doing anything.
    const QString saved = m_folder.filePath(QStringLiteral("saved.vlm"));
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    QFile::remove(saved);
    QFile::remove(printed);
    // Each effect primes the test hook it will meet: a file and its name for the open dialog, a
    // name for the save or export dialog, or a printer source for printing.
    if (effect == QLatin1String("reading")) {
        // The file holds details different from the fixture's reading, so after the key the
        // current reading shows they came from the file.
        QVERIFY(writeReadingFile(saved, ReadingDetails{"Bea", "2", "June", "1985"}).ok());
        FileDialog::setNextFileName(saved);
    } else if (effect == QLatin1String("saved")) {
        FileDialog::setNextFileName(saved);
    } else if (effect == QLatin1String("exported")) {
        FileDialog::setNextFileName(printed);
    } else if (effect == QLatin1String("printed")) {
        // Each printer the report asks for prints to a PDF at printed, so printing is checked by
        // that file's size, like the export.
        setPrinterSource([printed] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed);
            return printer;
        });
    }

    // The note dialog that keeping opens takes this note.
    if (effect == QLatin1String("kept"))
        NoteDialog::setNextNote(QStringLiteral("Kept by key"));

    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    activate(shown);
    // The spread's cards are recorded before the key, so the reopened reading can be shown to
    // bring back the same cards.
    const QList<qint16> cards = m_flow->state().spread.cards;
    // The keys go where the user types: to the control with the focus (the name box on the form).
    QWidget* focus = QApplication::focusWidget();
    if (window == QLatin1String("form"))
        QCOMPARE(focus ? focus->objectName() : QString(), QStringLiteral("txtName"));
    // When the focus is missing or lies in another window, the keys go to the window itself, so
    // they still reach this window's shortcuts.
    QTest::keySequence(focus && focus->window() == shown ? focus : shown, keys);

    // A mnemonic presses its button with a short animation: the click comes a moment later.
    if (effect == QLatin1String("reading")) {
        QTRY_VERIFY(m_flow->resultWindow());
        QCOMPARE(m_flow->state().current.name, QStringLiteral("Bea"));
        QCOMPARE(m_flow->state().current.birthDate, QStringLiteral("2 June 1985"));
    } else if (effect == QLatin1String("appeal")) {
        QTRY_VERIFY(m_flow->exitAppeal());
    } else if (effect == QLatin1String("report")) {
        QTRY_VERIFY(m_flow->resultWindow()->findChild<ReportWindow*>());
    } else if (effect == QLatin1String("kept")) {
        // A count of exactly one shows the key kept the reading once.
        QTRY_COMPARE(m_flow->journal().count().value(), 1);
    } else if (effect == QLatin1String("journal")) {
        QTRY_VERIFY(m_flow->journalWindow() && m_flow->journalWindow()->isVisible());
    } else if (effect == QLatin1String("reopened")) {
        QTRY_VERIFY(m_flow->resultWindow() && m_flow->resultWindow()->isVisible());
        // The same cards and the fixture's name as before the key show that the reading kept in
        // openWindow is the one that reopened.
        QCOMPARE(m_flow->state().spread.cards, cards);
        QCOMPARE(m_flow->state().current.name, QStringLiteral("Ann Lee"));
    } else if (effect == QLatin1String("closed")) {
        QTRY_VERIFY(!m_flow->journalWindow() || !m_flow->journalWindow()->isVisible());
    } else if (effect == QLatin1String("saved")) {
        QTRY_VERIFY(readReadingFile(saved).ok());
        // The saved file carries the fixture's reading, not the details written for the open rows.
        QCOMPARE(readReadingFile(saved).value(), (ReadingDetails{"Ann Lee", "5", "March", "1980"}));
    } else {
        // Both the "printed" and the "exported" rows end here, with a non-empty PDF at printed.
        QTRY_VERIFY(QFile(printed).size() > 0);
    }
    // No message box may appear on any row, so an error reported along the way fails the row even
    // when its effect seems to hold.
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestAccessibility::tabReachesOnlyTheFrontPage()
{
    ResultWindow* result = startReading();
    QVERIFY(result);
    activate(result);
    // The controls Tab visits from the tab strip until it comes back to it.
    const auto cycle = [result] {
        QStringList names;
        // Each cycle starts on the tab strip with a Tab focus reason, as if Tab had arrived there.
        result->tabStrip()->setFocus(Qt::TabFocusReason);
        // At most 30 steps. If Tab never comes back to the strip, the empty list returned fails
        // the checks that follow.
        for (int i = 0; i < 30; ++i) {
            // The strip itself is entry 0, so the page's first stop is at index 1.
            names << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == result->tabStrip())
                return names;
        }
        qWarning("Tab never comes back to the tab strip: %s", qPrintable(names.join(u' ')));
        return QStringList();
    };

    // From the tab strip Tab goes on to the page's card buttons and texts, then to Save and Back.
    QStringList order = cycle();
    QVERIFY(!order.isEmpty());
    // The number in its ring comes after the cards, where the profile starts.
    QCOMPARE(order.mid(1, 5),
        (QStringList{"cmdLifePathBack", "cmdLifePathNext", "cmdLifePathWorking", "txtLifePathDesc",
            "txtLifePathPlanetDesc"}));
    QVERIFY2(order.indexOf(QStringLiteral("cmdSave")) < order.indexOf(QStringLiteral("cmdBack")),
        qPrintable(order.join(u' ')));
    // Save comes after index 5, so Save and Back follow the page's own stops.
    QVERIFY2(order.indexOf(QStringLiteral("cmdSave")) > 5, qPrintable(order.join(u' ')));
    // Of the two promotional labels at one place only the one in front, co-branding, is a stop;
    // the one behind it is out of sight and out of reach.
    QVERIFY2(order.contains(QStringLiteral("lblCobrand")), qPrintable(order.join(u' ')));
    QVERIFY2(!order.contains(QStringLiteral("lblFullBrand")), qPrintable(order.join(u' ')));
    // The label behind is hidden, which is why Tab skips it.
    QVERIFY(!result->findChild<QWidget*>(QStringLiteral("lblFullBrand"))->isVisible());
    // Nothing of the pages behind.
    for (const QString& name : order)
        QVERIFY2(!name.contains(QStringLiteral("Destiny")) && name != QLatin1String("RTB"),
            qPrintable(order.join(u' ')));

    result->tabStrip()->setCurrentIndex(ResultWindow::SpreadTab);
    order = cycle();
    QVERIFY(!order.isEmpty());
    // On the spread page the text box RTB is the first stop after the strip.
    QCOMPARE(order.value(1), QStringLiteral("RTB"));
    for (const QString& name : order)
        QVERIFY2(!name.contains(QStringLiteral("LifePath")) && !name.contains(QStringLiteral("Destiny")),
            qPrintable(order.join(u' ')));

    // The Birth & Year Cards page top to bottom: the scrolling page, the ring, the button under
    // the Year Cards; then Save and Back.
    result->tabStrip()->setCurrentIndex(ResultWindow::BirthYearTab);
    order = cycle();
    // The first three stops after the strip on the Birth & Year Cards page.
    QCOMPARE(order.mid(1, 3), (QStringList{"scrBirthYear", "cmdPersonalYearWorking", "cmdCardsWorking"}));
    QVERIFY2(order.indexOf(QStringLiteral("cmdSave")) > 3, qPrintable(order.join(u' ')));

    // The Numerology Chart top to bottom: the scrolling page, the four rings, the karmic working,
    // the timeline, the Pinnacles' working; then Save and Back.
    result->tabStrip()->setCurrentIndex(ResultWindow::ChartTab);
    order = cycle();
    QCOMPARE(order.mid(1, 8),
        (QStringList{"scrChart", "cmdHeartsDesireWorking", "cmdPersonalityWorking", "cmdBirthdayWorking",
            "cmdMaturityWorking", "cmdKarmicWorking", "picLifeTimeline", "cmdPinnaclesWorking"}));
    // The eight stops at indices 1 to 8 are this page's own, so Save must come after them.
    QVERIFY2(order.indexOf(QStringLiteral("cmdSave")) > 8, qPrintable(order.join(u' ')));
}

void TestAccessibility::journalTabOrder()
{
    QWidget* journal = openWindow(QStringLiteral("journal"));
    QVERIFY(journal);
    activate(journal);
    // It opens with the focus in the search box, and Tab goes round the controls in reading order,
    // down the left column and then the right; the lists and the note box let it through (Tab
    // never types into the note), and New Reading for This Person waits for a person to be chosen.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtSearch"));
    QStringList order;
    // Twelve presses record eleven stops and then the search box again, so the last entry shows
    // that Tab goes round.
    for (int i = 0; i < 12; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order,
        (QStringList{"txtSearch", "lstReadings", "cmdExport", "cmdBackUp", "cmdRestore", "txtNote", "cmdOpen",
            "cmdDelete", "cmdClose", "lstPeople", "cmdPatterns", "txtSearch"}));
    // The note box still holds exactly the note given at keeping, so Tab moved the focus on
    // instead of typing a tab into it.
    QCOMPARE(journal->findChild<QPlainTextEdit*>("txtNote")->toPlainText(), QStringLiteral("A note"));
}

void TestAccessibility::pageKeys_data()
{
    // from and to are tab indices: 0 Life Path, 1 Destiny, 2 Spread, 3 Birth & Year Cards, 4
    // Chart, in the order of the pages array in pageKeys. key and modifiers are stored as ints for
    // QTest data.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus"); // where the keyboard focus is when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("Ctrl+Tab") << 0 << "TS" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab to the Birth & Year Cards") << 2 << "TS" << int(Qt::Key_Tab) << ctrl << 3;
    QTest::newRow("Ctrl+Tab to the Numerology Chart") << 3 << "TS" << int(Qt::Key_Tab) << ctrl << 4;
    // From the last page, index 4, Ctrl+Tab wraps round to index 0.
    QTest::newRow("Ctrl+Tab wraps to the first page") << 4 << "TS" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+PgDown") << 1 << "TS" << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp wraps to the last page") << 0 << "TS" << int(Qt::Key_PageUp) << ctrl << 4;
    // Ctrl+Shift+Tab reaches a widget as Key_Backtab with Shift held, and the row sends it that
    // way.
    QTest::newRow("Ctrl+Shift+Tab") << 2 << "TS" << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("from a text box of the page") << 0 << "page text" << int(Qt::Key_Tab) << ctrl << 1;
    // "page button" is the first push button found on the page; "page text" is its text box.
    QTest::newRow("from a card button") << 1 << "page button" << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("from the spread text") << 2 << "page text" << int(Qt::Key_PageUp) << ctrl << 1;
    // From Save, which lies outside the pages, the page changes while the focus stays on Save.
    QTest::newRow("from the Save button") << 0 << "cmdSave" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Right on the tab strip") << 0 << "TS" << int(Qt::Key_Right) << int(Qt::NoModifier) << 1;
    // clang-format on
}

void TestAccessibility::pageKeys()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);

    ResultWindow* result = startReading();
    QVERIFY(result);
    activate(result);
    result->tabStrip()->setCurrentIndex(from);
    // Indexed by tab index, so pages[from] and pages[to] are the pages on either side of the key.
    QWidget* pages[] = {result->lifePathPage(), result->destinyPage(), result->spreadPage(),
        result->birthYearPage(), result->chartPage()};
    QWidget* focused = nullptr;
    if (focus == QLatin1String("page text"))
        focused = from == ResultWindow::SpreadTab ? static_cast<QWidget*>(result->spreadPage()->textBox())
                                                  : static_cast<NumberPage*>(pages[from])->numberText();
    else if (focus == QLatin1String("page button"))
        focused = pages[from]->findChildren<QPushButton*>().value(0);
    else
        focused = result->findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    // The focus must really be on the widget, so that the key starts where a user's would.
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The key must change the tab index and the page in front together.
    QCOMPARE(result->tabStrip()->currentIndex(), to);
    QCOMPARE(result->frontPage(), pages[to]);
    for (int page = 0; page < 4; ++page)
        QCOMPARE(pages[page]->isVisible(), page == to);
    // The focus never stays on a page that went behind: it follows into the new page.
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    // From a page control the focus must land inside the new page; from the strip or Save it stays
    // where it was.
    if (focus.startsWith(QLatin1String("page")))
        QVERIFY2(pages[to]->isAncestorOf(now), qPrintable(now->objectName()));
    else
        QCOMPARE(now, focused);
}

VELMORA_GUI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
