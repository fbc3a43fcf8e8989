/*
 * Implements the chainable setters of TextRunWriter, which change the format that later appends
 * copy, and the append that turns text into a run in that format. A mark set by markBlock waits in
 * m_nextMark until the next non-empty append takes it, so a mark set before an empty append goes
 * to the following run.
 */
#include "richtext/TextRuns.h"

#include <utility>

namespace velmora {

TextRunWriter& TextRunWriter::colour(const QColor& colour)
{
    m_format.colour = colour;
    return *this;
}

TextRunWriter& TextRunWriter::bold(bool on)
{
    m_format.bold = on;
    return *this;
}

TextRunWriter& TextRunWriter::underline(bool on)
{
    m_format.underline = on;
    return *this;
}

TextRunWriter& TextRunWriter::alignment(Qt::Alignment alignment)
{
    m_format.alignment = alignment;
    return *this;
}

TextRunWriter& TextRunWriter::markBlock(int mark)
{
    m_nextMark = mark;
    return *this;
}

TextRunWriter& TextRunWriter::append(const QString& text)
{
    // An empty append changes nothing in a rich-text box, so it leaves no run either.
    if (!text.isEmpty()) {
        TextRun run = m_format;
        run.text = text;
        // std::exchange hands the waiting mark to this run and resets it to 0, so one mark reaches
        // exactly one run.
        run.blockMark = std::exchange(m_nextMark, 0);
        m_runs.append(run);
    }
    return *this;
}

QString plainText(const TextRuns& runs)
{
    QString text;
    // Runs are joined with nothing between them, so any line break must already be inside a run's
    // text.
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

} // namespace velmora
