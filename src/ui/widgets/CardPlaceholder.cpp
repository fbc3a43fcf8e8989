/*
 * Paints the empty card face shown in place of a missing picture: a rounded card one pixel inside
 * the edge, in the edge and face colours, with a thinner rounded line five pixels further in.
 */
#include "ui/widgets/CardPlaceholder.h"

#include "ui/widgets/Colours.h"

#include <QPainter>

namespace velmora {

QPixmap cardPlaceholder(const QSize& size, qreal devicePixelRatio)
{
    // The pixmap holds device pixels and its ratio makes painting use logical units. A 100 by 150
    // frame at ratio 2 gives 200 by 300 pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(colour(Colour::PlaceholderEdge), 1));
    painter.setBrush(colour(Colour::PlaceholderFace));
    painter.drawRoundedRect(card, 5, 5);
    painter.setPen(QPen(colour(Colour::PlaceholderInset), 1));
    painter.drawRoundedRect(card.adjusted(5, 5, -5, -5), 3, 3);
    return pixmap;
}

} // namespace velmora
