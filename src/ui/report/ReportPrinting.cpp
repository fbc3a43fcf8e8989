#include "ui/report/ReportPrinting.h"

#include "report/ReadingPdf.h"
#include "ui/widgets/MessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedPointer>
#include <QTextDocument>

namespace velmora {

namespace {

PrinterSource printerSource;

// Qt tells no more of a failed job than that it failed or was cancelled; the message adds where
// the job was going, the file or the printer, for the user to look at.
QString failureReason(const QPrinter& printer)
{
    if (printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The print job was cancelled.");
    if (!printer.outputFileName().isEmpty()) {
        return QStringLiteral("The file %1 could not be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    if (!printer.printerName().isEmpty())
        return QStringLiteral("The printer %1 reported an error.").arg(printer.printerName());
    return QStringLiteral("The printer reported an error.");
}

} // namespace

void setPrinterSource(PrinterSource source)
{
    printerSource = std::move(source);
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QPageSize pdfPageSize()
{
    const std::unique_ptr<QPrinter> printer = printerSource ? printerSource() : defaultPrinter();
    if (printer && printer->isValid() && printer->pageLayout().pageSize().isValid())
        return printer->pageLayout().pageSize();
    return localePageSize(QLocale::system());
}

QFont printFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    return font;
}

bool printDocument(QWidget* parent, const QTextDocument& document)
{
    const std::unique_ptr<QPrinter> printer = printerSource ? printerSource() : defaultPrinter();
    if (!printer || !printer->isValid()) {
        MessageBox::information(parent, QStringLiteral("No printer is available."),
            QStringLiteral("To print, add a printer in your system's settings and press Print again. Or "
                           "press Export PDF… to keep the reading as a PDF file, which you can print "
                           "later or on another computer."));
        return false;
    }
    printer->setDocName(QStringLiteral("Velmora reading"));

    // Laid out for the printer's own page, the document prints as it is: a document without a
    // page size would be given margins and page numbers of Qt's choosing.
    QScopedPointer<QTextDocument> pages(document.clone());
    pages->setDefaultFont(document.defaultFont());
    pages->setDocumentMargin(0);
    pages->documentLayout()->setPaintDevice(printer.get());
    pages->setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
    pages->print(printer.get());
    if (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted) {
        MessageBox::critical(
            parent, QStringLiteral("The report could not be printed.\n") + failureReason(*printer));
        return false;
    }
    return true;
}

} // namespace velmora
