#include "ui/widgets/WholeFrame.h"

#include <QFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <cmath>

namespace velmora {

namespace {

class WholeFrameStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // The device pixels to one of the painter's: the screen's scale factor (the painter's
        // device may be a buffer that does not know it).
        const qreal scale = painter->deviceTransform().m11();
        if (element != PE_Frame || scale == std::floor(scale)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Everything between the painter's coordinates and the device's pixels that is not the
        // world transform: the scale factor and where the widget sits in its window.
        const QTransform toDevice = painter->worldTransform().inverted() * painter->deviceTransform();
        const QRectF onDevice = toDevice.mapRect(QRectF(option->rect));
        const QRect whole(QPoint(qRound(onDevice.left()), qRound(onDevice.top())),
            QPoint(qRound(onDevice.right()) - 1, qRound(onDevice.bottom()) - 1));
        painter->save();
        painter->setWorldTransform(toDevice.inverted());
        std::unique_ptr<QStyleOption> onPixels(clone(option));
        onPixels->rect = whole;
        QProxyStyle::drawPrimitive(element, onPixels.get(), painter, widget);
        painter->restore();
    }

private:
    static QStyleOption* clone(const QStyleOption* option)
    {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
            return new QStyleOptionFrame(*frame);
        return new QStyleOption(*option);
    }
};

} // namespace

void keepFrameWhole(QFrame* box)
{
    // One style per box, owned by it; its base is the application's style.
    auto* style = new WholeFrameStyle;
    style->setParent(box);
    box->setStyle(style);
}

} // namespace velmora
