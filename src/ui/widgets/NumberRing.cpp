/*
 * Draws a circle one pixel wide, keeps a WorkingButton sized to it, and keeps a ValueLabel, made
 * in the ring's parent, placed over it. event() places the number again on every move, resize,
 * show, hide and change of parent, so the label follows the ring though it is not the ring's
 * child. A resize also fits the button to the circle again. The ring deletes the label itself; the
 * QPointer covers a parent that deleted it first.
 */
#include "ui/widgets/NumberRing.h"

#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ValueLabel.h"
#include "ui/widgets/WorkingButton.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

NumberRing::NumberRing(
    qreal ringDiameter, const QString& numberName, const QString& workingTitle, QWidget* parent)
    : QWidget(parent)
    , m_diameter(ringDiameter)
    , m_button(new WorkingButton(this))
    , m_number(new ValueLabel(numberName, QString(), parent))
{
    m_button->setAccessibleName(workingTitle);
    m_button->setToolTip(workingTitle);
    connect(m_button, &QPushButton::clicked, this, &NumberRing::workingRequested);
    // Clicks pass through the label to the button beneath it.
    m_number->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_number->setFont(verdana(9, true));
    m_number->setAlignment(Qt::AlignCenter);
    setTextColour(m_number, Colour::NumberValue);
}

NumberRing::~NumberRing()
{
    // The number belongs to the ring's parent, which may have gone first.
    delete m_number;
}

void NumberRing::setNumberPlace(const QRect& place)
{
    m_numberPlace = place;
    placeNumber();
}

QRectF NumberRing::ring() const
{
    // Centred: a 40 by 40 widget with a diameter of 30 gives the square (5, 5, 30, 30).
    return QRectF((width() - m_diameter) / 2, (height() - m_diameter) / 2, m_diameter, m_diameter);
}

void NumberRing::placeNumber()
{
    if (!m_number || !parentWidget())
        return;
    // Follows the ring when it was made without a parent or has moved to another.
    if (m_number->parentWidget() != parentWidget())
        m_number->setParent(parentWidget());
    // With no place set, the number fills the whole pixels the circle stands in.
    const QRect inside = m_numberPlace.isNull() ? ring().toAlignedRect() : m_numberPlace;
    // Ring coordinates become parent coordinates: a place at (5, 5) in a ring at (100, 50) lands
    // at (105, 55).
    m_number->setGeometry(inside.translated(pos()));
    // Shown exactly when the ring would be shown were its parent visible.
    m_number->setVisible(isVisibleTo(parentWidget()));
}

bool NumberRing::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        placeNumber();
        break;
    case QEvent::Resize:
        m_button->setGeometry(ring().toAlignedRect());
        placeNumber();
        break;
    default:
        break;
    }
    // Passed on in every case, so the widget's own handling of these events still runs.
    return QWidget::event(event);
}

void NumberRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour(Colour::NumberRing), 1));
    painter.drawEllipse(ring());
}

} // namespace velmora
