#include "ui/widgets/Colours.h"

#include <QWidget>

namespace velmora {

QColor colour(Colour role)
{
    switch (role) {
    case Colour::Background:
        return Qt::white;
    case Colour::CardTitle:
        return {128, 0, 0};
    case Colour::CardText:
        return {0, 64, 0};
    case Colour::Caption:
        return {255, 128, 0};
    case Colour::ProfileValue:
        return {0, 0, 255};
    case Colour::NumberValue:
        return {0, 128, 128};
    case Colour::NumberRing:
        return {255, 0, 0};
    case Colour::CardPictureFrame:
        return {255, 0, 255};
    case Colour::CardAreaFrame:
        return {0, 128, 0};
    case Colour::ProfileAreaFrame:
        return {192, 0, 192};
    }
    return Qt::black;
}

void setTextColour(QWidget* widget, Colour role)
{
    setTextColour(widget, colour(role));
}

void setBackgroundColour(QWidget* widget, Colour role)
{
    setBackgroundColour(widget, colour(role));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace velmora
