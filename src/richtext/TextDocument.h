#pragma once

#include "richtext/TextRuns.h"

class QTextDocument;

namespace velmora {

// Appends runs at the end of a document: each run in its colour, boldness and underlining, and
// the paragraph it lands in (and any it starts) in its alignment. "\r\n" starts a paragraph.
void appendRuns(QTextDocument* document, const TextRuns& runs);

} // namespace velmora
