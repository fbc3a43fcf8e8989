#include "ui/widgets/Colours.h"

#include <QWidget>
#include <iterator>

namespace velmora {

namespace {

struct ColourEntry
{
    Colour role;
    QRgb value;
};

// clang-format off
constexpr ColourEntry colourTable[] = {
    {Colour::Background,           qRgb(255, 255, 255)},
    {Colour::Text,                 qRgb(0, 0, 0)},
    {Colour::ButtonFace,           qRgb(192, 192, 192)},
    {Colour::Heading,              qRgb(0, 0, 255)},
    {Colour::Link,                 qRgb(0, 0, 255)},
    {Colour::ForumLink,            qRgb(0, 64, 64)},
    {Colour::InvitationLink,       qRgb(0, 128, 128)},
    {Colour::Message,              qRgb(128, 0, 0)},
    {Colour::DetailsTitle,         qRgb(255, 0, 0)},
    {Colour::EntryBackground,      qRgb(64, 64, 64)},
    {Colour::EntryText,            qRgb(128, 255, 128)},
    {Colour::AboutTitleBackground, qRgb(255, 192, 192)},
    {Colour::AboutTextBackground,  qRgb(255, 255, 128)},

    {Colour::CardTitle,            qRgb(128, 0, 0)},
    {Colour::CardText,             qRgb(0, 64, 0)},
    {Colour::Caption,              qRgb(255, 128, 0)},
    {Colour::ProfileValue,         qRgb(0, 0, 255)},
    {Colour::NumberValue,          qRgb(0, 128, 128)},
    {Colour::NumberRing,           qRgb(255, 0, 0)},
    {Colour::NumberRingPressed,    qRgba(0, 128, 128, 48)},
    {Colour::CardPictureFrame,     qRgb(255, 0, 255)},
    {Colour::CardAreaFrame,        qRgb(0, 128, 0)},
    {Colour::ProfileAreaFrame,     qRgb(192, 0, 192)},

    {Colour::SpreadGrid,           qRgb(0, 128, 0)},
    {Colour::SpreadPosition,       qRgb(0, 0, 255)},
    {Colour::SpreadBadge,          qRgb(255, 180, 4)},

    {Colour::PlaceholderEdge,      qRgb(120, 120, 160)},
    {Colour::PlaceholderFace,      qRgb(236, 236, 248)},
    {Colour::PlaceholderInset,     qRgb(190, 190, 215)},
};
// clang-format on

constexpr bool everyRoleInItsPlace()
{
    if (std::size(colourTable) != std::size_t(Colour::Count))
        return false;
    for (std::size_t i = 0; i < std::size(colourTable); ++i) {
        if (colourTable[i].role != Colour(i))
            return false;
    }
    return true;
}
static_assert(everyRoleInItsPlace(), "the colour table lists every role once, in the order of the enum");

} // namespace

QColor colour(Colour role)
{
    return QColor::fromRgba(colourTable[std::size_t(role)].value);
}

void setTextColour(QWidget* widget, Colour role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour(role));
    palette.setColor(QPalette::Text, colour(role));
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, Colour role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour(role));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace velmora
