/*
 * Builds a reading from a reading file and writes it as a PDF without a window. The steps are to
 * read the reading, swap in hand-entered cards when there are any, compose the report for today
 * and save it. Each failure becomes one line naming the file at fault.
 */
#include "app/PdfExport.h"

#include "platform/Clock.h"
#include "reading/MakeReading.h"
#include "report/PdfContent.h"
#include "report/ReportSources.h"
#include "richtext/TextDocument.h"

#include <QDir>
#include <QTextDocument>

namespace velmora {

namespace {

// With "x.vlm", "cannot be read" and an empty detail this gives "x.vlm: cannot be read", with no
// trailing space.
QString fileLine(const QString& path, const QString& words, const QString& detail = {})
{
    QString line = QDir::toNativeSeparators(path) + QStringLiteral(": ") + words;
    if (!detail.isEmpty())
        line += u' ' + detail;
    return line;
}

} // namespace

Result<void> exportReadingPdf(const QString& pdfPath, const QString& readingPath, const Clock& clock,
    RandomGenerator& random, const QPageSize& pageSize, const QList<qint16>& enteredCards)
{
    ReadingResult reading = readingFromFile(readingPath, random);
    // Entered cards replace the spread only after a successful read, and a failure of either step
    // is reported against the reading file.
    if (reading && !enteredCards.isEmpty())
        reading = readingWithEnteredCards(*reading, enteredCards);
    if (!reading)
        return Failure{fileLine(readingPath, problemMessage(reading.failure()), reading.failure().detail)};

    // The report as the report window composes it, for the day the PDF is made.
    const QDate today = clock.now().date();
    QTextDocument report;
    appendRuns(&report, composeReport(reportSources(*reading), today));
    const Result<void> saved = saveReadingPdf(pdfPath, readingPdfContent(*reading, &report, today), pageSize);
    if (!saved)
        return Failure{fileLine(pdfPath, saved.reason())};
    return {};
}

} // namespace velmora
