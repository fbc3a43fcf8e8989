#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velmora::deckpack {

struct ProgramCard;

// Scales a scan down to exactly that size. The scan folder is chosen tall enough for every picture
// size, so this only ever shrinks; see Pictures.cpp for the filter.
QImage scaleScan(const QImage& scan, QSize size);

// A plain face for a build without a deck folder: a card-shaped background with the card's number
// and name, drawn at logicalSize times scale pixels so that the text is sharp at both resolutions.
QImage plainFace(const ProgramCard& card, QSize logicalSize, int scale);

// Writes a picture in the format its file name ends with (.jpg or .png). False with *error set.
bool writePicture(const QImage& picture, const QString& path, QString* error);

} // namespace velmora::deckpack
