#include "Pictures.h"

#include "CardOrder.h"

#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

namespace velmora::deckpack {

QImage scaleScan(const QImage& scan, QSize size)
{
    // One step straight from the scan: when Qt's smooth transformation shrinks, it averages every
    // scan pixel under each picture pixel, so nothing aliases. Halving first (the usual cure for
    // filters that only sample a few pixels) would only blur the fine ink lines further; side by
    // side, the pentacles' stars and the card titles came out visibly softer that way. The spread
    // pictures are a little wider in proportion than the scans (0.6 against 0.57); they are
    // stretched by that much rather than cropped, since a crop would cut into the card's title.
    return scan.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage plainFace(const ProgramCard& card, QSize logicalSize, int scale)
{
    // One tint per group, so that even plain faces tell a spread's suits apart at a glance.
    static const QColor tints[] = {QColor(0xf4, 0xe9, 0xc8), QColor(0xf3, 0xd3, 0xc4),
        QColor(0xcf, 0xdf, 0xf0), QColor(0xdd, 0xdd, 0xe2), QColor(0xd4, 0xe8, 0xcc)};
    const int group = card.index < 22 ? 0 : 1 + (card.index - 22) / 14;

    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const qreal width = logicalSize.width();
    const QRectF outline = QRectF(QPointF(0, 0), QSizeF(logicalSize)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x3c, 0x32, 0x28), 1.0));
    painter.setBrush(tints[group]);
    painter.drawRoundedRect(outline, width * 0.07, width * 0.07);

    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPixelSize(qMax(8, int(width * 0.2)));
    painter.setFont(font);
    const QRectF numberArea(
        outline.left(), outline.top() + width * 0.06, outline.width(), font.pixelSize() * 1.4);
    painter.drawText(numberArea, Qt::AlignHCenter | Qt::AlignTop, QString::number(card.faceNumber));

    font.setBold(false);
    font.setPixelSize(qMax(7, int(width * 0.14)));
    painter.setFont(font);
    const qreal margin = width * 0.08;
    painter.drawText(outline.adjusted(margin, numberArea.height(), -margin, -margin),
        Qt::AlignCenter | Qt::TextWordWrap, card.name);
    painter.end();
    return image;
}

bool writePicture(const QImage& picture, const QString& path, QString* error)
{
    QImageWriter writer(path);
    QImage image = picture;
    image.setDevicePixelRatio(1.0);
    if (path.endsWith(QLatin1String(".jpg"))) {
        // The scans are photographs of printed cards: as JPEG at quality 90 they keep their ink
        // lines and paper grain at about a fifth of the size PNG needs (some 4 MB for all the
        // pictures instead of some 20 MB built into the program). Lower qualities start to ring
        // around the black outlines. Plain faces, flat colour and text, are PNG.
        writer.setQuality(90);
        writer.setOptimizedWrite(true);
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (!writer.write(image)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

} // namespace velmora::deckpack
