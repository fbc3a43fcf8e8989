#pragma once

#include "richtext/TextRuns.h"

class QTextEdit;

namespace velmora {

// Appends runs at the end of a rich-text box: each run in its colour, boldness and underlining,
// and the paragraph it lands in (and any it starts) in its alignment. "\r\n" starts a paragraph.
void appendRuns(QTextEdit* box, const TextRuns& runs);

} // namespace velmora
