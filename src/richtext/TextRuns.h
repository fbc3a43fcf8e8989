#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace velmora {

// Rich text as the program builds it: runs appended one after another, each with the colour,
// bold, underlining and paragraph alignment in force when it was appended. A line break inside a
// run is the program's one line break, lineBreak. The core builds the runs; a window appends them to
// its rich-text box, and the tests read the runs and their plain text. A run may mark the
// paragraph it starts in, so that a reader of the document finds that place again without
// searching for words that a change of caption would break.
struct TextRun
{
    QString text;
    QColor colour = Qt::black;
    bool bold = false;
    bool underline = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    int blockMark = 0; // 0 marks nothing

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextRuns = QList<TextRun>;

// The colours of the standard 16-colour palette that the rich texts use.
namespace palette {
inline const QColor black{0, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor darkGreen{0, 128, 0};
inline const QColor darkCyan{0, 128, 128};
inline const QColor darkMagenta{128, 0, 128};
} // namespace palette

// Builds runs the way a rich-text box is written to: set a format, append text; the format stays
// in force until it is changed.
class TextRunWriter
{
public:
    TextRunWriter& colour(const QColor& colour);
    TextRunWriter& bold(bool on);
    TextRunWriter& underline(bool on);
    TextRunWriter& alignment(Qt::Alignment alignment);
    // Marks the paragraph the next appended run starts in; the mark is used once.
    TextRunWriter& markBlock(int mark);
    TextRunWriter& append(const QString& text);

    const TextRuns& runs() const { return m_runs; }

private:
    TextRuns m_runs;
    TextRun m_format;
    int m_nextMark = 0;
};

// The characters and line breaks of the runs, without any format.
QString plainText(const TextRuns& runs);

// The line break of the program's texts in memory: one line feed. The long texts come with a
// carriage return before it, which goes as they are loaded (tables/ContentTexts); a reading file
// writes its own line breaks.
inline const QString lineBreak = QStringLiteral("\n");

} // namespace velmora
