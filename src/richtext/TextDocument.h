#pragma once

#include "richtext/TextRuns.h"

#include <QTextBlock>
#include <QTextCursor>

class QTextDocument;

namespace velmora {

// Appends runs at the end of a document: each run in its colour, boldness and underlining, and
// the paragraph it lands in (and any it starts) in its alignment. A line break starts a paragraph. A
// run's block mark goes with the paragraph it starts in, and stays with it when the document is
// copied (it is a property of the paragraph's format).
void appendRuns(QTextDocument* document, const TextRuns& runs);

// The first paragraph after `after` (or from the start) that carries the mark, or an invalid block.
QTextBlock markedBlock(const QTextDocument* document, int mark, const QTextBlock& after = {});

// Starts a paragraph right after `block`, in its format but without its mark, and gives a cursor
// there. A paragraph started at the end of a marked one would otherwise carry the mark too, and
// the next search for that mark would land on the new paragraph instead of the next mark.
QTextCursor insertUnmarkedBlockAfter(const QTextBlock& block);

} // namespace velmora
