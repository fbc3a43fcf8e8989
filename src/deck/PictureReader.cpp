#include "deck/PictureReader.h"

#include <QFileInfo>
#include <QImageReader>

namespace velmora {

namespace {

void limit(QImageReader& reader)
{
    reader.setAllocationLimit(pictureAllocationLimitMb);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

Result<QSize> checkedSize(QImageReader& reader)
{
    if (!reader.canRead())
        return Failure{QStringLiteral("Not a picture that can be read (%1)").arg(reader.errorString())};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Failure{QStringLiteral("The picture does not say its size")};
    if (size.width() > maximumPictureSide || size.height() > maximumPictureSide)
        return Failure{
            QStringLiteral("The picture claims %1 × %2 pixels, more than a card may have (%3 on a side)")
                .arg(size.width())
                .arg(size.height())
                .arg(maximumPictureSide)};
    return size;
}

} // namespace

const QList<PictureFormat>& deckPictureFormats()
{
    static const QList<PictureFormat> formats = [] {
        const QList<QByteArray> decoders = QImageReader::supportedImageFormats();
        QList<PictureFormat> found;
        for (const PictureFormat& format :
            {PictureFormat{"png", "png"}, PictureFormat{"webp", "webp"}, PictureFormat{"avif", "avif"},
                PictureFormat{"jpg", "jpeg"}, PictureFormat{"jpeg", "jpeg"}}) {
            if (decoders.contains(format.decoder))
                found.append(format);
        }
        return found;
    }();
    return formats;
}

QByteArray pictureDecoderFor(const QString& fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    for (const PictureFormat& format : deckPictureFormats()) {
        if (format.suffix == suffix)
            return format.decoder;
    }
    return {};
}

Result<QSize> readPictureSize(QIODevice& device, const QByteArray& decoder)
{
    QImageReader reader(&device, decoder);
    limit(reader);
    return checkedSize(reader);
}

Result<QImage> readPicture(QIODevice& device, const QByteArray& decoder, QSize box, int scale)
{
    QImageReader reader(&device, decoder);
    limit(reader);
    const auto size = checkedSize(reader);
    if (!size)
        return size.failure();
    // Fitted to the box first and scaled after, so that it fills the same place at every scale.
    const QSize fitted = size->scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) * scale;
    // The JPEG decoder then decodes at the nearest size of a half, a quarter or an eighth above it
    // and scales the rest smoothly: a fraction of the work and memory of the whole scan.
    reader.setScaledSize(fitted);
    QImage image = reader.read();
    if (image.isNull())
        return Failure{QStringLiteral("The picture cannot be decoded (%1)").arg(reader.errorString())};
    if (image.size() != fitted)
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace velmora
