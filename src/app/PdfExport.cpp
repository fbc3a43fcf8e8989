#include "app/PdfExport.h"

#include "files/ReadingFile.h"
#include "numerology/Months.h"
#include "platform/Clock.h"
#include "reading/DetailsCheck.h"
#include "reading/DetailsLists.h"
#include "reading/ReadingState.h"
#include "report/PdfContent.h"
#include "report/ReportSources.h"
#include "richtext/TextDocument.h"
#include "spread/SpreadDraw.h"

#include <QDir>
#include <QTextDocument>
#include <utility>

namespace velmora {

namespace {

// Why the details form would refuse the details, in words for the command line.
QString refusal(DetailsProblem problem)
{
    switch (problem) {
    case DetailsProblem::None:
        break;
    case DetailsProblem::MissingName:
        return QStringLiteral("the reading has no name");
    case DetailsProblem::ImpossibleFebruaryDay:
    case DetailsProblem::ThirtyFirstOfShortMonth:
        return QStringLiteral("the reading's birth date does not exist");
    }
    return {};
}

QString fileLine(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

int exportReadingPdf(const QString& pdfPath, const QString& readingPath, const Clock& clock,
    RandomGenerator& random, const QPageSize& pageSize, QString* errorLine)
{
    const Result<ReadingDetails> read = readChosenReadingFile(readingPath);
    if (!read) {
        *errorLine = fileLine(readingPath, read.reason());
        return 1;
    }
    // The details go through the form's lists and its check, as opening the file in the form would.
    const ReadingDetails details = detailsAsANewFormTakesThem(*read);
    const DetailsProblem problem
        = checkDetails(details.name, details.day.toInt(), monthOfYear(details.month), details.year.toInt());
    if (problem != DetailsProblem::None) {
        *errorLine = fileLine(readingPath, refusal(problem));
        return 1;
    }

    ReadingState state;
    state.current = makeReading(details.name, details.day, details.month, details.year);
    DrawnSpread spread = drawSpreadCards(random, numerologySpreadSlot);
    state.tables = std::move(spread.tables);
    state.spreadDraw = std::move(spread.cards);
    state.specialInterpretationResults = std::move(spread.results);

    const QDate today = clock.now().date();
    QTextDocument report;
    appendRuns(&report, composeReport(reportSources(state), today));
    const Result<void> saved = saveReadingPdf(pdfPath, readingPdfContent(state, &report, today), pageSize);
    if (!saved) {
        *errorLine = fileLine(pdfPath, saved.reason());
        return 1;
    }
    return 0;
}

} // namespace velmora
