#pragma once

#include <QFont>
#include <QPageSize>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace velmora {

// The printer that Print uses: the desktop's default printer, or none when there is no printer.
// Tests hand in a source of their own (a printer writing a PDF file, or none at all).
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterSource(PrinterSource source); // an empty source restores the default printer
std::unique_ptr<QPrinter> defaultPrinter();

// The paper a reading's PDF is laid out on: the default printer's (or the test's printer source's)
// page size when there is a printer, otherwise the locale's.
QPageSize pdfPageSize();

// The font of a printout: the window font, Verdana 8.25 points, sized for the printer.
QFont printFont();

// Prints a document as one job, page after page in its own font, with no page header, footer,
// number or margin added. With no printer it says so in a message instead, with what the user can
// do about it, and a job that fails ("The report could not be printed.") is reported with its
// reason. True when a job was handed to the printer.
bool printDocument(QWidget* parent, const QTextDocument& document);

} // namespace velmora
