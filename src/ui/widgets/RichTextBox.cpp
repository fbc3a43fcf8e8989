#include "ui/widgets/RichTextBox.h"

#include "richtext/TextDocument.h"

#include <QTextEdit>

namespace velmora {

void appendRuns(QTextEdit* box, const TextRuns& runs)
{
    appendRuns(box->document(), runs);
}

} // namespace velmora
