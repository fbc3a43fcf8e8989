#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// Every colour of the windows, named once for what it does. The values stand in one table
// (Colours.cpp), one entry per role, so that a second scheme is one more column there.
enum class Colour {
    // Shared by the windows.
    Background, // windows and pages
    Text, // text set plainly black against the background
    ButtonFace, // the grey of the command buttons the windows colour themselves
    Heading, // the program's name over the form, the thanks of the exit appeal
    Link, // the branding links and the maker's home page
    ForumLink, // the forum invitation over the result and report windows
    InvitationLink, // the links of the form and the exit appeal to the maker's site and forum
    Message, // the paragraphs that speak to the user: the form's introduction, the appeal's plea
    DetailsTitle, // the title of the personal details frame
    EntryBackground, // the name box and the three date lists
    EntryText,
    AboutTitleBackground,
    AboutTextBackground,

    // The two number pages of the result window.
    CardTitle,
    CardText, // a card's description and keywords
    Caption, // the captions of the card area and the profile
    ProfileValue, // the explanation of the number, the profile's values and its texts
    NumberValue, // the number in its ring and the planet
    NumberRing,
    NumberRingPressed, // the ring's fill while the number is pressed (translucent)
    CardPictureFrame,
    CardAreaFrame,
    ProfileAreaFrame,

    // The spread page and the journal's spread.
    SpreadGrid, // the grid's captions and lines
    SpreadPosition, // the position number in a card's corner
    SpreadBadge, // the background of the numerology grid's numbers

    // The picture in a card's place before a card is shown.
    PlaceholderEdge,
    PlaceholderFace,
    PlaceholderInset,

    Count
};

QColor colour(Colour role);

// The colours of the fixed layouts, set through the palette so that every style honours them
// and a widget's background stays its own (a style sheet would fall back to the style's colours).
void setTextColour(QWidget* widget, Colour role);
// Fills the widget's background with the colour.
void setBackgroundColour(QWidget* widget, Colour role);

} // namespace velmora
