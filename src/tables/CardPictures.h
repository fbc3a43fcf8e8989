#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace velmora {

// The card pictures built into the program (see tools/deckpack). Each is decoded when it is first
// asked for and kept from then on; on a screen of high pixel density the double-size file is
// taken, with a device pixel ratio of 2, so that every picture has the same size in layout.

// The spread picture (72 x 120) of a card in the program's deck order, 0 to 77; an empty pixmap
// for any other index.
QPixmap deckPicture(int cardIndex);
// Its key, "00 The Fool" to "13 King of Pentacles"; empty for an index outside 0 to 77.
QString deckPictureKey(int cardIndex);
// Its accessible description; empty for an index outside 0 to 77.
QString deckPictureAltText(int cardIndex);

// A number page's picture (142 x 250) by its key, such as "magician" or "the seven of swords";
// case and a leading "the " do not matter. An empty pixmap for an unknown key.
QPixmap numberCardPicture(const QString& pictureKey);
// Its accessible description; empty for an unknown key.
QString numberCardAltText(const QString& pictureKey);

// The double-size files of the same pictures (144 x 240 and 284 x 500), for print: decoded anew on
// each call, not kept. A null image for an index or key without a picture.
QImage deckPrintPicture(int cardIndex);
QImage numberCardPrintPicture(const QString& pictureKey);

// Reads the pictures' index (keys, alt texts, files) now, rather than at the first picture.
// Nothing is decoded.
void preloadPictureIndex();

} // namespace velmora
