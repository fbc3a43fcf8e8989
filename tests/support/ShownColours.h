#pragma once

#include <QColor>
#include <QTextBlock>
#include <QTextLayout>

// The colour a rich-text box paints a piece of its document in. The document keeps the colours
// it was written in (the paper's); the box lays its scheme's colours over them, in the layout of
// each paragraph, for the screen alone. Invalid for text that names no colour of its own.
inline QColor shownColour(const QTextBlock& block, const QTextFragment& fragment)
{
    const int start = fragment.position() - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.start <= start && start < range.start + range.length
            && range.format.hasProperty(QTextFormat::ForegroundBrush))
            return range.format.foreground().color();
    }
    const QTextCharFormat written = fragment.charFormat();
    return written.hasProperty(QTextFormat::ForegroundBrush) ? written.foreground().color() : QColor();
}
