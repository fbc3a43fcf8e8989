#pragma once

#include "richtext/TextRuns.h"

class QTextEdit;

namespace velmora {

// Appends runs at the end of a rich-text box, as richtext/TextDocument.h appends them to a document.
void appendRuns(QTextEdit* box, const TextRuns& runs);

} // namespace velmora
