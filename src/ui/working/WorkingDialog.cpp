#include "ui/working/WorkingDialog.h"

#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/RichTextBox.h"
#include "ui/widgets/WholeFrame.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>
#include <memory>

namespace velmora {

WorkingDialog::WorkingDialog(const QString& title, const TextRuns& working, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWorking"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFont(verdana(8.25));
    setBackgroundColour(this, Colour::Background);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtWorking"));
    m_text->setAccessibleName(QStringLiteral("Steps"));
    m_text->setReadOnly(true);
    keepFrameWhole(m_text);
    // Selectable by keyboard as well, so that a keyboard user can copy a step too.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    m_text->setFont(verdana(9.75));
    m_text->document()->setDefaultFont(verdana(9.75));
    appendRuns(m_text, working);
    m_text->moveCursor(QTextCursor::Start);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setFont(verdana(8.25, true));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // Sizes the window by its layout now, before it has a window on the screen to tell.
    layout->activate();
    // Wide enough for the longest step, and as tall as the steps up to what a small screen holds:
    // the working of a long name scrolls.
    const int width = 440;
    const QMargins margins = layout->contentsMargins();
    // Measured on a copy: the box lays its own document out to its width once it is shown.
    const std::unique_ptr<QTextDocument> measured(m_text->document()->clone());
    measured->setTextWidth(width - margins.left() - margins.right() - 2 * m_text->frameWidth());
    const int textHeight = qCeil(measured->size().height()) + 2 * m_text->frameWidth();
    const int height
        = margins.top() + textHeight + layout->spacing() + buttons->sizeHint().height() + margins.bottom();
    resize(width, qBound(160, height, 600));
    // The steps hold the focus, where a screen reader starts reading; Enter still reaches Close.
    m_text->setFocus();
}

} // namespace velmora
