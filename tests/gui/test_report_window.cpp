#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "files/ReadingFile.h"
#include "report/Report.h"
#include "support/ReadingFixture.h"
#include "support/TestFiles.h"
#include "support/TmpfsDisk.h"
#include "ui/form/MainForm.h"
#include "ui/report/ReportPrinting.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/NumberPage.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <optional>

using namespace velmora;

// The report window over a reading: the composed report, Print, Save, and reopening a saved
// reading from the personal details form.
class TestReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensModalOverTheReading();
    void reportShowsTheReading();
    void printBufferHoldsThePlainReport();
    void printsPagesWithoutNumbers();
    void noPrinterIsReported();
    void failedPrintIsReported();
    void saveThenOpenGivesTheSameReading();
    void saveIsRefused_data();
    void saveIsRefused();
    void exportPdf_data();
    void exportPdf();
    void exportButtonBesideSave();
    void openChecksTheFile_data();
    void openChecksTheFile();
    void fileWithOnlyTheName();
    void overlongNameKeepsTheDate();
    void fullDisk_data();
    void fullDisk();
    void saveOffersTheName_data();
    void saveOffersTheName();
    void dialogsOpenWhereTheirKindWasLast_data();
    void dialogsOpenWhereTheirKindWasLast();

private:
    ResultWindow* startReading(
        const QString& name, const QString& day, const QString& month, const QString& year)
    {
        return m_reading.startReading(name, day, month, year);
    }
    ReportWindow* openReport() { return m_reading.openReport(); }
    static void click(QWidget* window, const char* button) { ReadingFixture::click(window, button); }
    // A printer writing a PDF file instead of the default printer.
    static void printInto(const QString& pdf)
    {
        setPrinterSource([pdf] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
    }

    // What a real file dialog showed when it opened: its folder and the name it offered. The
    // dialog is cancelled. Empty when no file dialog opened within a few seconds.
    struct DialogSeen
    {
        QString folder;
        QString offeredName;
    };
    static DialogSeen seeFileDialog(const std::function<void()>& open)
    {
        DialogSeen seen;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                seen.folder = dialog->directory().absolutePath();
                const QString selected = dialog->selectedFiles().value(0);
                if (!QFileInfo(selected).isDir())
                    seen.offeredName = QFileInfo(selected).fileName();
                dialog->reject();
            }
            if (dialog || waited.elapsed() > 5000)
                poll.stop();
        });
        poll.start(20);
        open();
        return seen;
    }
    // A reading file saved from the report window into a folder; the window is closed again.
    void saveInto(const QString& fileName)
    {
        ReportWindow* report = openReport();
        FileDialog::setNextFileName(fileName);
        click(report, "cmdSave");
        report->close();
    }
    // Where a dialog opens with nothing remembered: the Documents folder, or home without one.
    static QString firstFolder()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }

    ReadingFixture m_reading;
    ApplicationFlow* m_flow = nullptr;
    QTemporaryDir m_folder;
};

void TestReportWindow::init()
{
    m_flow = m_reading.startFlow();
}

void TestReportWindow::cleanup()
{
    m_reading.finish();
    m_flow = nullptr;
}

void TestReportWindow::opensModalOverTheReading()
{
    startReading("Ann Lee", "1", "January", "1999");
    ResultWindow* result = m_flow->resultWindow();
    result->tabStrip()->setCurrentIndex(ResultWindow::DestinyTab);
    QTest::mouseClick(result->findChild<QPushButton*>("cmdDestinyNext"), Qt::LeftButton);
    const QString cardBefore = result->destinyPage()->cardTitle()->text();

    QPointer<ReportWindow> report = openReport();
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QVERIFY(report->isModal());
    QCOMPARE(report->windowTitle(), QStringLiteral("Velmora v1.45"));
    QCOMPARE(report->objectName(), QStringLiteral("frmSave"));
    QCOMPARE(report->findChild<QPushButton*>("cmdSave")->text(), QStringLiteral("&Save"));
    QCOMPARE(report->findChild<QPushButton*>("cmdPrint")->text(), QStringLiteral("&Print"));
    QCOMPARE(report->findChild<QLabel*>("Label7")->text(),
        QStringLiteral(
            "Home Business Opportunity. Start your own Internet business and make money online. Get "
            "this software fully branded for your website. Click here for more details."));
    // The print buffer is a document, never a control on the window.
    QVERIFY(report->findChild<QTextDocument*>("RTB1"));
    QVERIFY(!report->findChild<QWidget*>("RTB1"));

    report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(report.isNull());
    // Closing the report leaves the result window as it was, and the run goes on.
    QVERIFY(result->isVisible());
    QCOMPARE(result->tabStrip()->currentIndex(), int(ResultWindow::DestinyTab));
    QCOMPARE(result->destinyPage()->cardTitle()->text(), cardBefore);
    QVERIFY(!m_flow->exitAppeal());
    QVERIFY(!m_flow->hasEnded());
}

void TestReportWindow::reportShowsTheReading()
{
    startReading("Ann Lee", "1", "January", "1999");
    ReportWindow* report = openReport();
    const QString shown = report->findChild<QTextEdit*>("RTB")->toPlainText();
    QVERIFY(shown.startsWith(
        QStringLiteral("Name: Ann Lee\n\nDate of Birth: 1 January 1999\n\nTarot & Life Path Number\n")));
    QVERIFY(shown.contains(QStringLiteral("\nLife Path Number: 3\n")));
    QVERIFY(shown.contains(QStringLiteral("\nDestiny Number: 6\n")));
    // Every card of both sets, whichever card the pages show.
    QVERIFY(shown.contains(QStringLiteral("Card Name: The Queens - Minor Arcana")));
    QVERIFY(shown.contains(QStringLiteral("Card Name: The Sixs - Minor Arcana")));
    const QTextEdit* box = report->findChild<QTextEdit*>("RTB");
    QCOMPARE(box->document()->defaultFont().pixelSize(), 13); // Verdana 9.75 points

    // Composed again from an emptied box, the report is the same.
    report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReportWindow* again = openReport();
    QCOMPARE(again->findChild<QTextEdit*>("RTB")->toPlainText(), shown);
}

void TestReportWindow::printBufferHoldsThePlainReport()
{
    startReading("Ann Lee", "5", "March", "1980");
    ReportWindow* report = openReport();
    printInto(m_folder.filePath(QStringLiteral("report.pdf")));
    click(report, "cmdPrint");
    const QString first = report->printBuffer()->toPlainText();
    click(report, "cmdPrint"); // twice in a row: the same single copy
    const QString buffer = report->printBuffer()->toPlainText();
    QCOMPARE(buffer, first);
    const QString reportText = report->findChild<QTextEdit*>("RTB")->toPlainText();
    QCOMPARE(buffer,
        QStringLiteral("Report Generated By www.velmora.example\n\n") + reportText
            + QStringLiteral("\n\nReport Generated By www.velmora.example"));
    QCOMPARE(buffer.count(QStringLiteral("Report Generated By")), 2);
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestReportWindow::printsPagesWithoutNumbers()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    startReading("Ann Lee", "5", "March", "1980");
    ReportWindow* report = openReport();
    const QString pdf = m_folder.filePath(QStringLiteral("printout.pdf"));
    printInto(pdf);
    click(report, "cmdPrint");

    QProcess convert;
    convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(convert.waitForFinished(30000));
    const QString text = QString::fromUtf8(convert.readAllStandardOutput());
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() > 1, "a long report takes more than one page");
    QVERIFY(pages.first().trimmed().startsWith(QStringLiteral("Report Generated By www.velmora.example")));
    QVERIFY(pages.last().trimmed().endsWith(QStringLiteral("Report Generated By www.velmora.example")));
    // The line stands once at each end, never as a page header; a line cut by a page break is in
    // the text of both pages (each page draws the document clipped), at the foot of one and the
    // top of the next.
    for (int p = 1; p + 1 < pages.size(); ++p) {
        const QStringList lines = pages.at(p).trimmed().split(u'\n');
        for (int l = 1; l + 1 < lines.size(); ++l)
            QVERIFY2(!lines.at(l).contains(QStringLiteral("Report Generated By")), qPrintable(lines.at(l)));
    }
    QVERIFY(text.contains(QStringLiteral("Name: Ann Lee")));
    // No page carries a number of the program's own.
    for (const QString& page : pages) {
        const QStringList lines = page.trimmed().split(u'\n');
        QVERIFY2(!lines.last().trimmed().contains(QRegularExpression(QStringLiteral("^\\d+$"))),
            qPrintable(lines.last()));
    }
}

void TestReportWindow::noPrinterIsReported()
{
    startReading("Ann Lee", "5", "March", "1980");
    ReportWindow* report = openReport();
    setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    click(report, "cmdPrint");
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("No printer is available."));
    QCOMPARE(shown.first().icon, QMessageBox::Information);
    // Under it, what the user can do: add a printer, or export the reading by the button of the
    // same window, named as the button says it.
    const QString detail = shown.first().detail;
    QVERIFY2(detail.contains(QStringLiteral("add a printer in your system's settings")), qPrintable(detail));
    const QString exportButton = report->findChild<QPushButton*>("cmdExportPdf")->text().remove(u'&');
    QVERIFY2(detail.contains(exportButton), qPrintable(detail));
}

void TestReportWindow::failedPrintIsReported()
{
    startReading("Ann Lee", "5", "March", "1980");
    ReportWindow* report = openReport();
    // A printer is there, but its job cannot be written: its file lies in a folder that is not.
    const QString pdf = m_folder.filePath(QStringLiteral("not-there/report.pdf"));
    printInto(pdf);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    click(report, "cmdPrint");
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    const QStringList lines = shown.first().text.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("The report could not be printed."));
    // The reason names where the job went.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.last().contains(QDir::toNativeSeparators(pdf)), qPrintable(lines.last()));
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QVERIFY(!QFile::exists(pdf));

    // A job that is written says nothing.
    printInto(m_folder.filePath(QStringLiteral("report.pdf")));
    click(report, "cmdPrint");
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(QFile(m_folder.filePath(QStringLiteral("report.pdf"))).size() > 0);
}

void TestReportWindow::saveThenOpenGivesTheSameReading()
{
    startReading("  Zoë Åkesson ", "29", "February", "2004");
    const CurrentReading saved = m_flow->state().current;
    const QList<qint16> firstDraw = m_flow->state().spread.cards;
    ReportWindow* report = openReport();
    const QString file = m_folder.filePath(QStringLiteral("zoe.vlm"));
    FileDialog::setNextFileName(file);
    click(report, "cmdSave");
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(QFile::exists(file));
    report->close();

    m_reading.random.setValues({0.91f, 0.82f, 0.73f, 0.64f, 0.55f, 0.46f, 0.37f, 0.28f, 0.19f});
    MainForm* form = m_reading.goBack();
    FileDialog::setNextFileName(file);
    click(form, "cmdOpen");
    QVERIFY(m_flow->resultWindow());
    const CurrentReading& opened = m_flow->state().current;
    QCOMPARE(opened.name, saved.name);
    QCOMPARE(opened.birthDate, saved.birthDate);
    QCOMPARE(opened.lifePathNumber, saved.lifePathNumber);
    QCOMPARE(opened.destinyNumber, saved.destinyNumber);
    QVERIFY(m_flow->state().spread.cards != firstDraw); // the spread is drawn anew
}

void TestReportWindow::saveIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("named"); // what the message must name
    // Ł and a crescent moon have no place in a reading file; the message names both.
    // clang-format off
    QTest::newRow("characters a reading file cannot hold") << QStringLiteral("Ann \u0141ee \U0001F319") << "refused.vlm" << QStringList{QStringLiteral("\u0141"), QStringLiteral("\U0001F319")};
    // The message names the file, as the user would find it.
    QTest::newRow("a folder that does not exist") << "Ann Lee" << "no such folder/ann.vlm" << QStringList{QStringLiteral("no such folder/ann.vlm")};
    // clang-format on
}

void TestReportWindow::saveIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QStringList, named);
    QVERIFY(startReading(name, "1", "May", "1990"));
    ReportWindow* report = openReport();
    const QString file = m_folder.filePath(fileName);
    FileDialog::setNextFileName(file);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    click(report, "cmdSave");
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    QCOMPARE(shown.first().title, QStringLiteral("Velmora"));
    for (const QString& part : named)
        QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(part)), qPrintable(shown.first().text));
    QVERIFY(!QFile::exists(file));
}

void TestReportWindow::exportPdf_data()
{
    QTest::addColumn<QString>("fileName"); // what the dialog returns; empty is Cancel
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("refused");
    // clang-format off
    QTest::newRow("the PDF is written, and nothing said") << "ann.pdf" << true << false;
    QTest::newRow("Cancel does nothing") << "" << false << false;
    QTest::newRow("a folder that does not exist") << "no such folder/ann.pdf" << false << true;
    // clang-format on
}

void TestReportWindow::exportPdf()
{
    QFETCH(QString, fileName);
    QFETCH(bool, written);
    QFETCH(bool, refused);
    QVERIFY(startReading("Ann Lee", "5", "March", "1980"));
    ReportWindow* report = openReport();
    const QString path = fileName.isEmpty() ? QString() : m_folder.filePath(fileName);
    FileDialog::setNextFileName(path);
    if (refused)
        MessageBox::setNextAnswer(QMessageBox::Ok);
    click(report, "cmdExportPdf");

    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(path)), qPrintable(shown.first().text));
    }
    QFile pdf(path);
    QCOMPARE(pdf.exists(), written);
    if (written) {
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
    QVERIFY(!FileDialog::hasPendingFileNames());
    // The report window stays as it was.
    QVERIFY(report->isVisible());
}

void TestReportWindow::exportButtonBesideSave()
{
    QVERIFY(startReading("Ann Lee", "5", "March", "1980"));
    ReportWindow* report = openReport();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    auto* exportButton = report->findChild<QPushButton*>("cmdExportPdf");
    auto* save = report->findChild<QPushButton*>("cmdSave");
    const QRect place = exportButton->geometry();
    QCOMPARE(exportButton->text(), QStringLiteral("&Export PDF\u2026"));
    // Left of Save, in its row, of its height and look, parted from it as Save is from Print, and
    // clear of the report box.
    QCOMPARE(place.top(), save->y());
    QCOMPARE(place.height(), save->height());
    QCOMPARE(
        save->x() - place.right(), report->findChild<QWidget*>("cmdPrint")->x() - save->geometry().right());
    QVERIFY(place.left() > 0);
    QVERIFY(!place.intersects(report->findChild<QWidget*>("RTB")->geometry()));
    QCOMPARE(exportButton->font(), save->font());
    QCOMPARE(exportButton->palette().color(QPalette::Button), save->palette().color(QPalette::Button));
    // The whole caption shows: the button is at least as wide as the style needs for it.
    QVERIFY2(place.width() >= exportButton->sizeHint().width(), qPrintable(QString::number(place.width())));
    QVERIFY(place.width() >= save->width());
}

void TestReportWindow::openChecksTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("make"); // "file", "pipe" or nothing
    // clang-format off
    QTest::newRow("capital VLM") << "reading.VLM" << "file";
    QTest::newRow("txt") << "reading.txt" << "file";
    QTest::newRow("a file that cannot be read") << "missing.vlm" << "";
    QTest::newRow("a named pipe named like a reading") << "pipe.vlm" << "pipe";
    // clang-format on
}

void TestReportWindow::openChecksTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, make);
    const QString path = m_folder.filePath(fileName);
    MadePath made;
    QVERIFY(made.make(make, path));
    MainForm* form = m_flow->mainForm();
    form->showDetails({QStringLiteral("typed before"), QStringLiteral("7"), QStringLiteral("January"),
        QStringLiteral("1970")});
    FileDialog::setNextFileName(path);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    click(form, "cmdOpen");
    const auto shown = MessageBox::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Please Check The File."));
    QCOMPARE(shown.first().icon, QMessageBox::Critical);
    // The form is exactly as it was and no reading started.
    QCOMPARE(form->details().name, QStringLiteral("typed before"));
    QCOMPARE(form->details().day, QStringLiteral("7"));
    QVERIFY(!m_flow->resultWindow());

    // Cancel does nothing at all.
    FileDialog::setNextFileName(QString());
    click(form, "cmdOpen");
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(!m_flow->resultWindow());
}

void TestReportWindow::fileWithOnlyTheName()
{
    const QString path = m_folder.filePath(QStringLiteral("name-only.vlm"));
    QByteArray bytes = readingFileBytes(ReadingDetails{"Cleo", "", "", ""});
    bytes.truncate(bytes.indexOf("\r\n") + 2);
    QVERIFY(writeBytes(path, bytes));

    FileDialog::setNextFileName(path);
    click(m_flow->mainForm(), "cmdOpen");
    QVERIFY(m_flow->resultWindow());
    QCOMPARE(m_flow->state().current.name, QStringLiteral("Cleo"));
    QCOMPARE(m_flow->state().current.birthDate, QStringLiteral("1 January 1970"));
}

void TestReportWindow::overlongNameKeepsTheDate()
{
    // A file keeps as much of a name as the name box can hold, and no more.
    auto* nameBox = m_flow->mainForm()->findChild<QLineEdit*>("txtName");
    QVERIFY(nameBox);
    QCOMPARE(MaxReadingLineBytes, qsizetype(nameBox->maxLength()));

    // A name line far over that length still leaves the date lines in their places.
    const QString path = m_folder.filePath(QStringLiteral("long-name.vlm"));
    QVERIFY(writeBytes(path, QByteArray(40000, 'B') + "\r\n6\r\nNbsdi\r\n2:91\r\n"));

    FileDialog::setNextFileName(path);
    click(m_flow->mainForm(), "cmdOpen");
    QVERIFY(MessageBox::takeShown().isEmpty());
    QVERIFY(m_flow->resultWindow());
    QCOMPARE(m_flow->state().current.name, QString(nameBox->maxLength(), u'A'));
    QCOMPARE(m_flow->state().current.birthDate, QStringLiteral("5 March 1980"));
}

void TestReportWindow::fullDisk_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("freeKb");
    QTest::addColumn<QString>("failure"); // the message's first line; empty when the file fits

    // A reading file takes 25 bytes, the PDF several hundred KB.
    // clang-format off
    QTest::newRow("Save, 0 KB free") << QByteArray("cmdSave") << "ann.vlm" << 0 << "The reading could not be saved to %1.";
    QTest::newRow("Save, 8 KB free") << QByteArray("cmdSave") << "ann.vlm" << 8 << "";
    QTest::newRow("Save, 300 KB free") << QByteArray("cmdSave") << "ann.vlm" << 300 << "";
    QTest::newRow("Export PDF, 0 KB free") << QByteArray("cmdExportPdf") << "ann.pdf" << 0 << "The reading could not be exported to %1.";
    QTest::newRow("Export PDF, 8 KB free") << QByteArray("cmdExportPdf") << "ann.pdf" << 8 << "The reading could not be exported to %1.";
    QTest::newRow("Export PDF, 300 KB free") << QByteArray("cmdExportPdf") << "ann.pdf" << 300 << "The reading could not be exported to %1.";
    // clang-format on
}

void TestReportWindow::fullDisk()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, fileName);
    QFETCH(int, freeKb);
    QFETCH(QString, failure);
    TmpfsDisk disk(2048);
    TMPFS_DISK_OR_SKIP(disk);
    QVERIFY(startReading("Ann Lee", "5", "March", "1980"));
    ReportWindow* report = openReport();

    // The earlier file, 100 KB that a failed save must leave byte for byte.
    const QString path = disk.filePath(fileName);
    QByteArray earlier(100 * 1024, Qt::Uninitialized);
    QRandomGenerator(21).fillRange(reinterpret_cast<quint32*>(earlier.data()), earlier.size() / 4);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size() && file.flush());
    file.close();
    QVERIFY2(disk.fillTo(freeKb), qPrintable(QString::number(disk.freeBytes())));

    FileDialog::setNextFileName(path);
    if (!failure.isEmpty())
        MessageBox::setNextAnswer(QMessageBox::Ok);
    click(report, button.constData());
    const auto shown = MessageBox::takeShown();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    if (failure.isEmpty()) {
        QVERIFY(shown.isEmpty());
        QCOMPARE(now, readingFileBytes(ReadingDetails{"Ann Lee", "5", "March", "1980"}));
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QCOMPARE(shown.first().text,
            failure.arg(QDir::toNativeSeparators(path)) + QStringLiteral("\nNo space left on device"));
        QCOMPARE(now.size(), earlier.size());
        QVERIFY(now == earlier);
    }
    // Nothing is left behind beside the file.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{fileName, QStringLiteral("filler")}));
}

void TestReportWindow::saveOffersTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("offered");
    QTest::newRow("a plain name") << "Ann Lee"
                                  << "Ann Lee.vlm";
    QTest::newRow("a slash would make a folder") << "Ann/Lee"
                                                 << "Ann_Lee.vlm";
    QTest::newRow("what other desktops refuse") << "A:B*C?\"D\"<E>|F\\G"
                                                << "A_B_C__D__E__F_G.vlm";
    QTest::newRow("a leading dot would hide the file") << ".Ann"
                                                       << "Ann.vlm";
    QTest::newRow("letters beyond ASCII stay") << "Zo\u00eb \u00c5kesson"
                                               << "Zo\u00eb \u00c5kesson.vlm";
}

void TestReportWindow::saveOffersTheName()
{
    // Save offers the reading's name as the file's, made safe as the PDF's name is; the name
    // offered is kept when the user presses Save.
    QFETCH(QString, name);
    QFETCH(QString, offered);
    QVERIFY(startReading(name, "5", "March", "1980"));
    ReportWindow* report = openReport();
    const DialogSeen seen = seeFileDialog([&] { click(report, "cmdSave"); });
    QCOMPARE(seen.offeredName, offered);
    QVERIFY(MessageBox::takeShown().isEmpty());
}

void TestReportWindow::dialogsOpenWhereTheirKindWasLast_data()
{
    // The dialog used first (with a file in a folder of its own), the one opened next, and
    // whether the second opens in the first one's folder or where dialogs first open.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("sameFolder");
    // clang-format off
    QTest::newRow("Save, then Save") << "save" << "save" << true;
    QTest::newRow("Save, then Open") << "save" << "open" << true;
    QTest::newRow("Open, then Save") << "open" << "save" << true;
    QTest::newRow("Export PDF, then Export PDF") << "pdf" << "pdf" << true;
    QTest::newRow("Save, then Export PDF: each kind its own folder") << "save" << "pdf" << false;
    QTest::newRow("Export PDF, then Open") << "pdf" << "open" << false;
    QTest::newRow("a remembered folder that has gone") << "gone" << "save" << false;
    // clang-format on
}

void TestReportWindow::dialogsOpenWhereTheirKindWasLast()
{
    QFETCH(QString, first);
    QFETCH(QString, next);
    QFETCH(bool, sameFolder);
    // Nothing remembered from an earlier test.
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
            QCoreApplication::applicationName());
        settings.remove(QStringLiteral("Folders"));
    }
    const QString folder = m_folder.filePath(first);
    QVERIFY(QDir().mkpath(folder));
    const QString readingFile = folder + QStringLiteral("/ann.vlm");
    QVERIFY(writeReadingFile(readingFile, {"Ann Lee", "5", "March", "1980"}));

    if (first == QLatin1String("open")) {
        FileDialog::setNextFileName(readingFile);
        click(m_flow->mainForm(), "cmdOpen");
        QVERIFY(m_flow->resultWindow());
    } else {
        QVERIFY(startReading("Ann Lee", "5", "March", "1980"));
        if (first == QLatin1String("pdf")) {
            ReportWindow* report = openReport();
            FileDialog::setNextFileName(folder + QStringLiteral("/ann.pdf"));
            click(report, "cmdExportPdf");
            report->close();
        } else {
            saveInto(readingFile);
        }
    }
    QVERIFY(MessageBox::takeShown().isEmpty());
    if (first == QLatin1String("gone"))
        QVERIFY(QDir(folder).removeRecursively());

    DialogSeen seen;
    if (next == QLatin1String("open")) {
        MainForm* form = m_reading.goBack();
        seen = seeFileDialog([&] { click(form, "cmdOpen"); });
    } else {
        ReportWindow* report = openReport();
        seen = seeFileDialog(
            [&] { click(report, next == QLatin1String("pdf") ? "cmdExportPdf" : "cmdSave"); });
        report->close();
    }
    QVERIFY2(!seen.folder.isEmpty(), "no file dialog opened");
    QCOMPARE(seen.folder, QDir(sameFolder ? folder : firstFolder()).absolutePath());
}

VELMORA_GUI_TEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
