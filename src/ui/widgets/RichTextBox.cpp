#include "ui/widgets/RichTextBox.h"

#include "richtext/TextDocument.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

namespace {

// The scheme a box's rich text is shown in, kept on the box.
const char* const schemeProperty = "velmoraRichTextScheme";

void recolour(QTextDocument* document, Scheme from, Scheme to)
{
    if (from == to)
        return;
    struct Change
    {
        int position;
        int length;
        QColor colour;
    };
    // Gathered first: changing a format splits and joins the fragments being walked.
    QList<Change> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor written = format.foreground().color();
            const QColor shown = richTextColour(written, from, to);
            if (shown != written)
                changes.append({fragment.position(), fragment.length(), shown});
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Change& change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(change.colour);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void showInScheme(QTextEdit* box, Scheme scheme)
{
    const QVariant shown = box->property(schemeProperty);
    if (shown.isValid())
        recolour(box->document(), Scheme(shown.toInt()), scheme);
    box->setProperty(schemeProperty, int(scheme));
}

} // namespace

void appendRuns(QTextEdit* box, const TextRuns& runs)
{
    setPaletteColour(box, QPalette::Base, Colour::TextBoxBackground);
    const Scheme scheme = currentScheme();
    showInScheme(box, scheme);
    TextRuns shown = runs;
    for (TextRun& run : shown)
        run.colour = richTextColour(run.colour, Scheme::Light, scheme);
    appendRuns(box->document(), shown);
}

void showRichTextsInScheme(Scheme scheme)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QTextEdit*>(widget);
        if (box && box->property(schemeProperty).isValid())
            showInScheme(box, scheme);
    }
}

std::unique_ptr<QTextDocument> paperCopy(const QTextEdit* box)
{
    std::unique_ptr<QTextDocument> paper(box->document()->clone());
    paper->setDefaultFont(box->document()->defaultFont());
    const QVariant shown = box->property(schemeProperty);
    if (shown.isValid())
        recolour(paper.get(), Scheme(shown.toInt()), Scheme::Light);
    return paper;
}

} // namespace velmora
