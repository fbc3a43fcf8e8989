#include "ui/widgets/RichTextBox.h"

#include "richtext/TextDocument.h"

#include <QApplication>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

namespace {

// Paints a document's rich text in the colours of the scheme on the screen. The document keeps
// the colours it was written in, the paper's; the highlighter lays the scheme's counterparts over
// them for the screen alone, so a copy, a print or a PDF of the document never sees them.
class SchemeColours : public QSyntaxHighlighter
{
public:
    explicit SchemeColours(QTextDocument* document)
        : QSyntaxHighlighter(document)
    {
        setObjectName(QStringLiteral("schemeColours"));
    }

    static SchemeColours* of(const QTextDocument* document)
    {
        return document->findChild<SchemeColours*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Paints the text again when the scheme has changed since it was last painted.
    void follow(Scheme scheme)
    {
        if (scheme == m_scheme)
            return;
        m_scheme = scheme;
        rehighlight();
    }

protected:
    void highlightBlock(const QString&) override
    {
        if (m_scheme == Scheme::Light)
            return;
        const QTextBlock block = currentBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat written = fragment.charFormat();
            if (!written.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor paper = written.foreground().color();
            const QColor shown = richTextColour(paper, Scheme::Light, m_scheme);
            if (shown == paper)
                continue;
            QTextCharFormat over;
            over.setForeground(shown);
            setFormat(fragment.position() - block.position(), fragment.length(), over);
        }
    }

private:
    Scheme m_scheme = currentScheme();
};

} // namespace

void appendRuns(QTextEdit* box, const TextRuns& runs)
{
    setPaletteColour(box, QPalette::Base, Colour::TextBoxBackground);
    QTextDocument* document = box->document();
    if (SchemeColours* colours = SchemeColours::of(document))
        colours->follow(currentScheme());
    else
        new SchemeColours(document);
    appendRuns(document, runs);
}

void showRichTextsInScheme(Scheme scheme)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* box = qobject_cast<QTextEdit*>(widget);
        if (SchemeColours* colours = box ? SchemeColours::of(box->document()) : nullptr)
            colours->follow(scheme);
    }
}

} // namespace velmora
