#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// The colours of the result window's pages, named for what they do, as the pages built from roles
// look them up.
enum class Colour {
    Background, // windows and pages
    CardTitle,
    CardText, // a card's description, and the texts about a card
    Caption, // the captions of the card areas and the profile
    ProfileValue, // the profile's values and its texts
    NumberValue, // the number in its ring
    NumberRing,
    CardPictureFrame,
    CardAreaFrame,
    ProfileAreaFrame,
};

QColor colour(Colour role);
void setTextColour(QWidget* widget, Colour role);
void setBackgroundColour(QWidget* widget, Colour role);

// The colours of the fixed layouts, set through the palette so that every style honours them
// and a widget's background stays its own (a style sheet would fall back to the style's colours).
void setTextColour(QWidget* widget, const QColor& colour);
// Fills the widget's background with the colour.
void setBackgroundColour(QWidget* widget, const QColor& colour);

} // namespace velmora
