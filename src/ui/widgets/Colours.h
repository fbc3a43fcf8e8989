#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace velmora {

// Every colour of the windows, named once for what it does. The values stand in one table
// (Colours.cpp), one entry per role, with a light value and a dark one.
enum class Colour {
    // Shared by the windows.
    Background, // windows and pages
    Text, // text set plainly black against the background
    ButtonFace, // the grey of the command buttons the windows colour themselves
    ButtonText, // the captions on that grey
    TabText, // the result window's tab captions, on the window's background
    TextBoxBackground, // the text boxes of the result, report and working windows
    Heading, // the program's name over the form, the thanks of the exit appeal
    Link, // the branding links and the maker's home page
    ForumLink, // the forum invitation over the result and report windows
    InvitationLink, // the links of the form and the exit appeal to the maker's site and forum
    Message, // the paragraphs that speak to the user: the form's introduction, the appeal's plea
    DetailsTitle, // the title of the personal details frame
    EntryBackground, // the name box and the three date lists
    EntryText,
    EntryProblem, // what is wrong with an entry, beside it: a card chosen for two positions
    AboutTitleBackground,
    AboutTextBackground,
    FocusFrame, // the frame around the widget that has the keyboard focus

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

    // The Birth & Year Cards and the Numerology Chart pages.
    SectionCaption, // their captions: the captions' orange, dark enough to read as body text
    TimelinePeriod, // the fill of the first and third periods of the chart's timeline
    TimelinePeriodAlternate, // the second and fourth
    TimelineEdge, // the periods' outlines and the ticks of the ages
    TimelineToday, // the mark at today's age, its caption and the period it falls in

    // The spread page and the journal's spread.
    SpreadGrid, // the grid's captions and lines
    SpreadPosition, // the position number in a card's corner
    SpreadBadge, // the background of the numerology grid's numbers
    SpreadBadgeText,

    // The charts of the Patterns window: the readings' own figures, the deck's beside them, and the
    // lines across a chart. Their labels take Text on Background.
    ChartBar,
    ChartDeckBar,
    ChartGrid,

    // The picture in a card's place before a card is shown.
    PlaceholderEdge,
    PlaceholderFace,
    PlaceholderInset,

    // The colours the core writes its rich texts in (richtext/TextRuns.h), as a window shows them.
    RichBlack,
    RichDarkRed,
    RichDarkGreen,
    RichDarkCyan,
    RichDarkMagenta,

    Count
};

// The light scheme is the windows as designed; the dark one gives every text the contrast it
// needs on a dark desktop. The windows follow the desktop: its scheme is dark when the
// application palette's window colour is darker than its window text.
enum class Scheme { Light, Dark };
Scheme currentScheme();

QColor colour(Colour role); // in the current scheme
QColor colour(Colour role, Scheme scheme);

// The colour a rich text written in `from` shows in `to`: the core's colours change to their
// counterparts, any other colour stays as it is.
QColor richTextColour(const QColor& written, Scheme from, Scheme to);

// The colours of the fixed layouts, set through the palette so that every style honours them
// and a widget's background stays its own (a style sheet would fall back to the style's colours).
// The widget keeps the roles it was given, and takes their other value when the scheme changes.
// A few roles keep the desktop's own colour under the light scheme and have a value of their
// own only under the dark one.
void setPaletteColour(QWidget* widget, QPalette::ColorRole paletteRole, Colour role);
// The window text and the text of an entry.
void setTextColour(QWidget* widget, Colour role);
// Fills the widget's background with the colour.
void setBackgroundColour(QWidget* widget, Colour role);

// Gives every widget the values of its roles in the current scheme, and has it painted again.
void applyColourScheme();

} // namespace velmora
