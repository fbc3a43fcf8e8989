/*
 * Paints the style's button face with no caption, then draws the caption itself, word-wrapped and
 * centred inside the button margin.
 */
#include "ui/widgets/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmora {

WrappingButton::WrappingButton(QWidget* parent)
    : QPushButton(parent)
{
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option copy is cleared, so the face draws no single-line text while text() still
    // holds the caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    const QRect textRect = rect().adjusted(margin, margin, -margin, -margin);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(textRect, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace velmora
