#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

namespace velmora {

class CardPictureSource;

// The card pictures of the chosen deck: the deck built into the program (see tools/deckpack) until
// setCardPictureSource() gives another. Each is decoded when it is first asked for and kept from
// then on; on a screen of high pixel density the double-size file is taken, with a device pixel
// ratio of 2, so that every picture has the same size in layout. Another deck's pictures keep
// their own proportions within the same sizes, and a card it cannot show has no picture (its
// callers show the placeholder); its alt texts are the deck's, or the card's name where it has
// none.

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

// Takes every picture and alt text from source from now on, dropping the pictures kept of the
// deck before; nullptr goes back to the built-in deck. The picture keys stay the built-in deck's.
void setCardPictureSource(std::shared_ptr<const CardPictureSource> source);

// The built-in deck: its id (the name of the deck folder it was built from, or "plain" for plain
// faces) and its name.
QString builtInDeckId();
QString builtInDeckName();

// Reads the pictures' index (keys, alt texts, files) now, rather than at the first picture.
// Nothing is decoded.
void preloadPictureIndex();

} // namespace velmora
