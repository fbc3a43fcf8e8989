#pragma once

#include "platform/Result.h"
#include "report/ChartSection.h"
#include "richtext/TextRuns.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>

class QIODevice;
class QLocale;
class QTextDocument;

namespace velmora {

// One card as the PDF shows it: its picture, with a caption and the card's name under it, and
// for a card of the spread the numerology grid's number over it.
struct PdfCard
{
    QImage picture;
    QString caption;
    QString name;
    QString gridNumber;
};

// A card of the numerology chart, which stands under the report's line of its number.
struct PdfChartCard
{
    ChartMark mark;
    PdfCard card;
};

// How one number was worked out: its title and its steps, as the result window shows them.
struct PdfWorking
{
    QString title;
    TextRuns steps;
};

// What the PDF of a reading holds. Nothing is composed here: the report is the document the report
// window shows, and the working is the text the result window shows.
struct ReadingPdfContent
{
    QString name;
    QString birthDate;
    QDate madeOn;
    const QTextDocument* report = nullptr;
    QList<PdfCard> lifePathCards; // the Life Path number's card set, in its order
    QList<PdfCard> destinyCards; // likewise; empty for a name without letters
    QList<PdfCard> spread; // position 1 first; laid out as the result window lays the spread out
    QList<PdfCard> birthCards; // in the order they were found
    QList<PdfCard> yearCards; // the Year Card in force, then the next one, each with when it runs
    QList<PdfChartCard> chartCards; // the cards of the chart's numbers that have one, in its order
    QList<PdfWorking> workings; // how the numbers and cards were worked out; none leaves that part out
};

// The paper a PDF is laid out on when no printer says otherwise: Letter in the United States and
// Canada, A4 everywhere else.
QPageSize localePageSize(const QLocale& locale);

// The file name offered for a reading's PDF: "Velmora reading for <name>, <date>.pdf", with every
// character a file name cannot hold (on Linux or on the desktops the file may travel to) replaced.
QString suggestedPdfFileName(const QString& name, QDate madeOn);

// The reading as a designed document: a title block, the report with the card pictures beside
// each card set and the spread laid out as the result window's grid (positions 1 2 3 along the
// top, under the grid numbers 3 6 9), the Birth Cards and the Year Cards in rows, the card of each
// number of the numerology chart under its line, the workings,
// "Page N of M" on every page and the site line once at the end. Margins of 15 mm; fonts embedded.
// QPdfWriter does not say when a write to the device fails, so the device should be one that
// cannot fail, a QBuffer; a file is written by saveReadingPdf().
Result<void> writeReadingPdf(QIODevice* device, const ReadingPdfContent& content, const QPageSize& pageSize);

// The same into a file, whole or not at all: on any failure an existing file stays as it was.
Result<void> saveReadingPdf(const QString& path, const ReadingPdfContent& content, const QPageSize& pageSize);

} // namespace velmora
