#include "TestMain.h"
#include "app/ApplicationFlow.h"
#include "support/ReadingFixture.h"
#include "ui/form/MainForm.h"
#include "ui/report/ReportWindow.h"
#include "ui/result/ResultWindow.h"
#include "ui/widgets/MessageBox.h"

#include <QPrinterInfo>
#include <QPushButton>

using namespace velmora;

// Prints a report through the program's own path to the desktop's default printer. Run by
// print_cups.sh, which provides the printer (a private CUPS server with a PDF queue) or none, and
// tells through VELMORA_PRINT_EXPECT which of the two to expect; the script reads the printout.
class TestPrintOnDefaultPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printTheReport();
};

void TestPrintOnDefaultPrinter::printTheReport()
{
    const QByteArray expect = qgetenv("VELMORA_PRINT_EXPECT");
    if (expect.isEmpty())
        QSKIP("run by print_cups.sh, which sets up the printer");

    ReadingFixture reading;
    reading.startFlow();
    QVERIFY(reading.startReading());
    ReportWindow* report = reading.openReport();
    QVERIFY(report);

    MessageBox::setNextAnswer(QMessageBox::Ok);
    ReadingFixture::click(report, "cmdPrint");
    const auto shown = MessageBox::takeShown();
    if (expect == "no-printer") {
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("No printer is available."));
        QCOMPARE(shown.first().icon, QMessageBox::Information);
    } else {
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QString::fromLocal8Bit(expect));
        QVERIFY2(shown.isEmpty(), shown.isEmpty() ? "" : qPrintable(shown.first().text));
    }
}

VELMORA_GUI_TEST_MAIN(TestPrintOnDefaultPrinter)
#include "print_on_default_printer.moc"
