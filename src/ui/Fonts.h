#pragma once

#include <QFont>

namespace velmora {

// The program's typeface, asked for by name; where Verdana itself is missing the font
// configuration supplies a look-alike.
inline QFont verdana(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The look of the program's web links: Verdana, underlined.
inline QFont linkFont(qreal points, bool bold = false)
{
    QFont font = verdana(points, bold);
    font.setUnderline(true);
    return font;
}

} // namespace velmora
