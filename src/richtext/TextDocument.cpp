#include "richtext/TextDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>

namespace velmora {

namespace {
constexpr int blockMarkProperty = QTextFormat::UserProperty + 1;
} // namespace

void appendRuns(QTextDocument* document, const TextRuns& runs)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // One edit block: the document lays the text out (and tells its listeners) once, not per run.
    cursor.beginEditBlock();
    for (const TextRun& run : runs) {
        QTextBlockFormat paragraph = cursor.blockFormat();
        paragraph.setAlignment(run.alignment);
        if (run.blockMark != 0)
            paragraph.setProperty(blockMarkProperty, run.blockMark);
        cursor.setBlockFormat(paragraph);
        // The paragraphs the run starts are not marked.
        paragraph.clearProperty(blockMarkProperty);

        QTextCharFormat format;
        format.setForeground(run.colour);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(run.underline);

        const QStringList lines = run.text.split(lineBreak);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (i > 0)
                cursor.insertBlock(paragraph, format);
            if (line.isEmpty())
                continue;
            cursor.insertText(line, format);
            // A line of underlined blanks is meant to draw a rule across the box. A text layout
            // lets blanks at the end of a line hang unseen, so the paragraph draws the rule itself.
            if (run.underline && line.count(u' ') == line.size()) {
                QTextBlockFormat ruled = cursor.blockFormat();
                ruled.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                    QTextLength(QTextLength::PercentageLength, 100));
                cursor.setBlockFormat(ruled);
            }
        }
    }
    cursor.endEditBlock();
}

QTextBlock markedBlock(const QTextDocument* document, int mark, const QTextBlock& after)
{
    for (QTextBlock block = after.isValid() ? after.next() : document->begin(); block.isValid();
         block = block.next()) {
        if (block.blockFormat().intProperty(blockMarkProperty) == mark)
            return block;
    }
    return {};
}

QTextCursor insertUnmarkedBlockAfter(const QTextBlock& block)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat format = block.blockFormat();
    format.clearProperty(blockMarkProperty);
    cursor.insertBlock(format);
    return cursor;
}

} // namespace velmora
