#include "ui/widgets/CardPlaceholder.h"

#include <QPainter>

namespace velmora {

QPixmap cardPlaceholder(const QSize& size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(120, 120, 160), 1));
    painter.setBrush(QColor(236, 236, 248));
    painter.drawRoundedRect(card, 5, 5);
    painter.setPen(QPen(QColor(190, 190, 215), 1));
    painter.drawRoundedRect(card.adjusted(5, 5, -5, -5), 3, 3);
    return pixmap;
}

} // namespace velmora
