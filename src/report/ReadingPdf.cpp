#include "report/ReadingPdf.h"

#include "files/FileNames.h"
#include "links/WebLinks.h"
#include "platform/AppInfo.h"
#include "platform/WholeFile.h"
#include "report/Report.h"
#include "richtext/TextDocument.h"
#include "spread/SpreadGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace velmora {

namespace {

constexpr qreal marginMm = 15;
constexpr qreal footerMm = 8; // the band at the foot of the body that holds "Page N of M"
// Card pictures on paper: the number cards a little larger than the spread's.
constexpr qreal numberCardWidthMm = 26;
constexpr qreal spreadCardWidthMm = 24;

// The colours the layout takes where the document names none (a card's name, a grid number, the
// rule under the title): those of a light desktop, whatever the desktop's scheme, as on paper.
QPalette paperPalette()
{
    QPalette paper(palette::black, Qt::white);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Text, palette::black);
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Dark, QColor(0x9f, 0x9f, 0x9f));
    }
    return paper;
}

QFont documentFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Builds the document's parts. Lengths in text formats are given at 96 dots per inch, whatever
// the device: the layout scales them to the PDF writer's resolution as it scales the fonts.
class PdfLayout
{
public:
    explicit PdfLayout(QTextDocument& document)
        : m_document(document)
    {
    }

    static qreal fromMm(qreal mm) { return mm * 96 / 25.4; }

    void insertTitle(QTextCursor& cursor, const ReadingPdfContent& content)
    {
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        const auto line
            = [&](const QString& text, const QFont& font, const QColor& colour, qreal spaceAfterMm) {
                  QTextBlockFormat block = centred;
                  block.setBottomMargin(fromMm(spaceAfterMm));
                  cursor.setBlockFormat(block);
                  QTextCharFormat format;
                  format.setFont(font);
                  format.setForeground(colour);
                  cursor.insertText(text, format);
                  cursor.insertBlock();
              };
        line(appTitle(), documentFont(26, true), palette::darkMagenta, 2);
        line(QStringLiteral("A tarot numerology reading for ") + content.name, documentFont(15, true),
            palette::darkCyan, 3);
        line(QStringLiteral("Born ") + content.birthDate, documentFont(11), palette::black, 1);
        line(QStringLiteral("Made on ")
                + QLocale(QLocale::English).toString(content.madeOn, QStringLiteral("d MMMM yyyy")),
            documentFont(9), palette::black, 4);
        // A rule under the title block, then the body in the document's own font.
        QTextBlockFormat ruled;
        ruled.setProperty(
            QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
        ruled.setBottomMargin(fromMm(4));
        cursor.setBlockFormat(ruled);
        cursor.setCharFormat(QTextCharFormat());
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

    // A table of card pictures, each centred above its caption and name.
    QTextTable* insertCards(QTextCursor& cursor, const QList<PdfCard>& cards, int columns, qreal widthMm)
    {
        if (cards.isEmpty())
            return nullptr;
        const int rows = int((cards.size() + columns - 1) / columns);
        QTextTableFormat table;
        table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        table.setCellPadding(fromMm(1.5));
        table.setCellSpacing(0);
        table.setAlignment(Qt::AlignHCenter);
        table.setTopMargin(fromMm(2));
        table.setBottomMargin(fromMm(3));
        QTextTable* grid = cursor.insertTable(rows, columns, table);
        for (int i = 0; i < cards.size(); ++i) {
            const PdfCard& card = cards.at(i);
            QTextCursor cell = grid->cellAt(i / columns, i % columns).firstCursorPosition();
            QTextBlockFormat centred;
            centred.setAlignment(Qt::AlignHCenter);
            cell.setBlockFormat(centred);
            if (!card.gridNumber.isEmpty()) {
                // The grid number on amber, as the result window shows it over the card.
                QTextCharFormat badge;
                badge.setFont(documentFont(9, true));
                badge.setBackground(QColor(255, 180, 4));
                cell.insertText(QStringLiteral(" %1 ").arg(card.gridNumber), badge);
                cell.insertBlock(centred, QTextCharFormat());
            }
            if (!card.picture.isNull())
                insertPicture(cell, card.picture, widthMm);
            QTextCharFormat caption;
            caption.setFont(documentFont(7.5, true));
            caption.setForeground(palette::darkCyan);
            if (!card.caption.isEmpty()) {
                cell.insertBlock(centred);
                cell.insertText(card.caption, caption);
            }
            QTextCharFormat name;
            name.setFont(documentFont(7.5));
            cell.insertBlock(centred);
            cell.insertText(card.name, name);
        }
        cursor.movePosition(QTextCursor::NextBlock);
        return grid;
    }

private:
    void insertPicture(QTextCursor& cursor, const QImage& picture, qreal widthMm)
    {
        const QUrl name(QStringLiteral("velmora-card:%1").arg(++m_pictures));
        m_document.addResource(QTextDocument::ImageResource, name, picture);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(fromMm(widthMm));
        image.setHeight(fromMm(widthMm) * picture.height() / qMax(1, picture.width()));
        cursor.insertImage(image);
    }

    QTextDocument& m_document;
    int m_pictures = 0;
};

// A table of pictures and the block that leads into it (a heading or a "Cards Use:" line), which
// must stand on one page together.
struct KeptTogether
{
    QTextBlock lead;
    QTextTable* pictures;
};

// The whole document: the title block, the report with its pictures, the working, the site line.
QList<KeptTogether> buildDocument(
    QTextDocument& document, PdfLayout& layout, const ReadingPdfContent& content)
{
    QList<KeptTogether> keptTogether;
    QTextCursor cursor(&document);
    layout.insertTitle(cursor, content);
    if (content.report)
        cursor.insertFragment(QTextDocumentFragment(content.report));

    // Each card set's pictures stand under the line that leads into the set, the Life Path's first.
    QTextBlock cardsLine;
    for (const QList<PdfCard>* cards : {&content.lifePathCards, &content.destinyCards}) {
        cardsLine = markedBlock(&document, int(ReportMark::cardSet), cardsLine);
        if (!cardsLine.isValid())
            break;
        QTextCursor at = insertUnmarkedBlockAfter(cardsLine);
        if (QTextTable* table = layout.insertCards(at, *cards, int(cards->size()), numberCardWidthMm))
            keptTogether.append({cardsLine, table});
    }

    // The spread's grid stands between the spread's description and its first position.
    const QTextBlock positions = markedBlock(&document, int(ReportMark::spreadPositions));
    if (positions.isValid() && content.spread.size() == spreadPositionCount) {
        QTextCursor at = insertUnmarkedBlockAfter(positions);
        // The spread's heading, its description and its grid stay together.
        const QTextBlock heading = markedBlock(&document, int(ReportMark::spreadHeading));
        if (QTextTable* table = layout.insertCards(at, content.spread, 3, spreadCardWidthMm))
            keptTogether.append({heading.isValid() ? heading : at.block(), table});
    }

    // The Birth Cards under their line, the heading of the section kept with them; the Year Cards
    // under theirs.
    const QTextBlock yearAhead = markedBlock(&document, int(ReportMark::yearAheadHeading));
    for (const auto& [mark, cards] : {std::pair{ReportMark::birthCards, &content.birthCards},
             std::pair{ReportMark::yearCards, &content.yearCards}}) {
        const QTextBlock line = markedBlock(&document, int(mark));
        if (!line.isValid())
            continue;
        QTextCursor at = insertUnmarkedBlockAfter(line);
        const bool withHeading = mark == ReportMark::birthCards && yearAhead.isValid();
        if (QTextTable* table = layout.insertCards(at, *cards, int(cards->size()), numberCardWidthMm))
            keptTogether.append({withHeading ? yearAhead : line, table});
    }

    // The card of each number of the chart under the number's line, the first kept with the
    // section's heading.
    const QTextBlock chartHeading = markedBlock(&document, int(ChartMark::heading));
    bool firstOfChart = true;
    for (const PdfChartCard& chartCard : content.chartCards) {
        const QTextBlock line = markedBlock(&document, int(chartCard.mark));
        if (!line.isValid())
            continue;
        QTextCursor at = insertUnmarkedBlockAfter(line);
        if (QTextTable* table = layout.insertCards(at, {chartCard.card}, 1, numberCardWidthMm))
            keptTogether.append({firstOfChart && chartHeading.isValid() ? chartHeading : line, table});
        firstOfChart = false;
    }

    cursor.movePosition(QTextCursor::End);
    // A paragraph of one bold line in a colour of the palette, set off from what stands above.
    const auto boldLine = [&](const QString& text, const QColor& colour, qreal spaceAboveMm,
                              Qt::Alignment alignment = Qt::AlignLeft) {
        QTextBlockFormat block;
        block.setTopMargin(layout.fromMm(spaceAboveMm));
        block.setAlignment(alignment);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setForeground(colour);
        cursor.insertBlock(block, format);
        cursor.insertText(text, format);
    };
    if (!content.workings.isEmpty()) {
        boldLine(QStringLiteral("How the numbers were worked out"), palette::darkMagenta, 4);
        for (const PdfWorking& working : content.workings) {
            boldLine(working.title, palette::darkCyan, 2);
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            appendRuns(&document, working.steps);
            cursor.movePosition(QTextCursor::End);
        }
    }
    boldLine(footerLine(), palette::darkRed, 6, Qt::AlignHCenter);
    return keptTogether;
}

// Moves each picture table that would be cut by the end of a page, with the block that leads into
// it, to the top of the next page. A move shifts what follows, so the check runs again until
// nothing moves.
void keepPicturesWhole(QTextDocument& document, const QList<KeptTogether>& keptTogether, qreal pageHeight)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int pass = 0; pass < 8; ++pass) {
        bool moved = false;
        for (const KeptTogether& part : keptTogether) {
            const qreal top = layout->blockBoundingRect(part.lead).top();
            const qreal bottom = layout->frameBoundingRect(part.pictures).bottom();
            const bool cut = int(top / pageHeight) != int((bottom - 1) / pageHeight);
            QTextBlockFormat format = part.lead.blockFormat();
            if (!cut || bottom - top > pageHeight
                || format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(part.lead).setBlockFormat(format);
            moved = true;
        }
        if (!moved)
            return;
    }
}

} // namespace

QPageSize localePageSize(const QLocale& locale)
{
    const QLocale::Territory territory = locale.territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QString suggestedPdfFileName(const QString& name, QDate madeOn)
{
    QString base = QStringLiteral("Velmora reading for ") + name.simplified();
    if (madeOn.isValid())
        base += QStringLiteral(", ") + madeOn.toString(Qt::ISODate);
    return safeFileName(base) + QStringLiteral(".pdf");
}

Result<void> writeReadingPdf(QIODevice* device, const ReadingPdfContent& content, const QPageSize& pageSize)
{
    QPdfWriter writer(device);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Velmora reading for ") + content.name);
    writer.setCreator(appTitle() + u' ' + appVersion());

    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(documentFont(10));
    document.setDocumentMargin(0);
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    // The page itself is measured in the writer's own dots.
    const qreal footer = footerMm * writer.resolution() / 25.4;
    const QSizeF body(page.width(), page.height() - footer);
    document.setPageSize(body);

    // Built in one edit, the document is laid out once, not again after every piece.
    PdfLayout layout(document);
    QTextCursor edit(&document);
    edit.beginEditBlock();
    const QList<KeptTogether> keptTogether = buildDocument(document, layout, content);
    edit.endEditBlock();
    keepPicturesWhole(document, keptTogether, body.height());
    const int pages = document.pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        return Failure{device->errorString().isEmpty() ? QStringLiteral("The PDF could not be started")
                                                       : device->errorString()};
    const QFont footerFont = documentFont(8);
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        const QRectF shown(0, index * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = paperPalette();
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(palette::black);
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
            QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages));
    }
    painter.end();
    return {};
}

Result<void> saveReadingPdf(const QString& path, const ReadingPdfContent& content, const QPageSize& pageSize)
{
    // The PDF is made in memory, then written whole: QPdfWriter never says that a write to its
    // device failed, so a file would be left cut short on a full disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const Result<void> made = writeReadingPdf(&buffer, content, pageSize); !made)
        return made;
    return writeWholeFile(path, buffer.data());
}

} // namespace velmora
