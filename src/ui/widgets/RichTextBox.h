#pragma once

#include "richtext/TextRuns.h"
#include "ui/widgets/Colours.h"

#include <memory>

class QTextDocument;
class QTextEdit;

namespace velmora {

// Appends runs at the end of a rich-text box, as richtext/TextDocument.h appends them to a
// document, in the colours of the current scheme: under the dark one the core's colours show as
// their dark counterparts, on the dark background the box then takes.
void appendRuns(QTextEdit* box, const TextRuns& runs);

// Shows the rich text of every box written through appendRuns in the scheme's colours.
void showRichTextsInScheme(Scheme scheme);

// The box's document as paper shows it: in the light colours, whatever the screen shows.
std::unique_ptr<QTextDocument> paperCopy(const QTextEdit* box);

} // namespace velmora
