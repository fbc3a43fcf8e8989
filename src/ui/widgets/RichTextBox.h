#pragma once

#include "richtext/TextRuns.h"
#include "ui/widgets/Colours.h"

class QTextEdit;

namespace velmora {

// Appends runs at the end of a rich-text box, as richtext/TextDocument.h appends them to a
// document. The box's document keeps the core's colours, which are the paper's: what is copied,
// printed or laid out into a PDF from it is in them. Under the dark scheme the box paints the
// text in their dark counterparts, on the dark background the box then takes.
void appendRuns(QTextEdit* box, const TextRuns& runs);

// Paints the rich text of every box written through appendRuns in the scheme's colours.
void showRichTextsInScheme(Scheme scheme);

} // namespace velmora
