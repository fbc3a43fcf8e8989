#pragma once

#include <QPixmap>
#include <QSize>

namespace velmora {

// The plain card face shown in a card frame before any card is drawn into it.
QPixmap cardPlaceholder(const QSize& size, qreal devicePixelRatio);

} // namespace velmora
