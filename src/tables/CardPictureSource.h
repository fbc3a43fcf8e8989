#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velmora {

// The sizes of the card pictures in logical pixels: a spread picture, the size of one cell of the
// spread grid, and a number page's picture. Dense screens and print take them at twice the size.
constexpr QSize spreadPictureSize(72, 120);
constexpr QSize numberCardPictureSize(142, 250);

// Where the card pictures come from when they do not come from the built-in deck: a deck the
// reader chose (see deck/DeckChoice.h). The picture calls of CardPictures.h ask it for a card at
// the size they need and keep what it gives.
class CardPictureSource
{
public:
    virtual ~CardPictureSource() = default;

    // The picture of a card (0 to 77) scaled to fit within box, its proportions kept, with scale
    // pixels of the image to one of box (2 for a dense screen and for print), so that a picture
    // takes the same place at every scale; a null image where the deck has no picture of that card
    // that can be shown.
    virtual QImage cardPicture(int cardIndex, QSize box, int scale = 1) const = 0;
    // The deck's description of the card's picture for screen readers; empty where it has none.
    virtual QString cardAltText(int cardIndex) const = 0;
};

} // namespace velmora
