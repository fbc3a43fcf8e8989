/*
 * A flat push button that paints only a pale disc while pressed and a focus ring, both inside its
 * rectangle. It also treats an unmodified Enter or Return as a click.
 */
#include "ui/widgets/WorkingButton.h"

#include "ui/widgets/Colours.h"

#include <QKeyEvent>
#include <QPainter>

namespace velmora {

WorkingButton::WorkingButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void WorkingButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both shapes use this one ellipse. The three-pixel inset keeps the two-pixel focus pen inside
    // the widget.
    const QRectF ring = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(Colour::NumberRingPressed));
        painter.drawEllipse(ring);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
    }
}

void WorkingButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a push button answers only Space; this one answers Enter as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only the keypad flag is masked off, so keypad Enter counts. Shift+Enter or Ctrl+Return fall
    // through to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace velmora
