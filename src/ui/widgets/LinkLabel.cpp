/*
 * Turns a QLabel into a link worked by mouse or keyboard. A left press followed by a left release
 * inside the label emits clicked, and so do Return, Enter or Space while it has the focus. Gaining
 * or losing focus repaints, so that paintEvent adds or drops the style's focus rectangle.
 */
#include "ui/widgets/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace velmora {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The caption is shown exactly as written, never read as markup.
    setTextFormat(Qt::PlainText);
    // Two promotional labels share one place; the one in front must hide the other completely.
    setAutoFillBackground(true);
}

void LinkLabel::bringToFront()
{
    if (QWidget* parent = parentWidget()) {
        for (LinkLabel* other : parent->findChildren<LinkLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only labels with exactly this geometry share the place; one that merely overlaps
            // stays shown.
            if (other != this && other->geometry() == geometry())
                other->hide();
        }
    }
    raise();
    show();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Moving off the label before releasing cancels the click, as with a push button.
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted after the base class is done with the release, so every slot runs after it.
    if (click)
        Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // paintEvent draws the focus rectangle according to hasFocus(), so a change of focus must
    // repaint.
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Keyboard users need to see which link Return would open.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Tells the style what the rectangle is drawn over, for styles that pick its colour from that.
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace velmora
