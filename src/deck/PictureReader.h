#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QIODevice;

namespace velmora {

// A deck's card pictures are outside input. Before anything is decoded the header is read, and a
// picture that claims more than maximumPictureSide pixels on a side is refused; the decoder may
// allocate at most pictureAllocationLimitMb whatever the header said. Only the formats a deck may
// use are decoded, each by the decoder its file name calls for, never by a guess from the bytes.
constexpr int maximumPictureSide = 10000;
constexpr int pictureAllocationLimitMb = 128;

// The picture formats a deck's folders are searched for, in the order one is preferred to another
// where a folder holds the same card twice, with the decoder of each: only those this Qt can decode.
struct PictureFormat
{
    QByteArray suffix; // "png", "jpg"
    QByteArray decoder; // as QImageReader names it
};
const QList<PictureFormat>& deckPictureFormats();

// The decoder for a file name, by its suffix; empty for a name of no format in the list.
QByteArray pictureDecoderFor(const QString& fileName);

// The size the picture's header gives, or why it cannot be a card picture.
Result<QSize> readPictureSize(QIODevice& device, const QByteArray& decoder);
// The picture scaled to fit within box with its proportions kept, at scale pixels to one of box,
// decoded only as large as that needs where the format allows (JPEG); or why it cannot be shown.
Result<QImage> readPicture(QIODevice& device, const QByteArray& decoder, QSize box, int scale = 1);

} // namespace velmora
