#pragma once

#include <QFont>
#include <QtMath>

namespace velmora {

// The program's typeface, asked for by name; where Verdana itself is missing the font
// configuration supplies a look-alike.
inline QFont verdana(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    // The layouts are fixed in pixels for 96 dots per inch, so the text is sized in pixels too
    // (8.25 points are 11 pixels there): a desktop set to another font resolution would otherwise
    // grow the text out of its fixed places. Qt's device pixel ratio scales both alike.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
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
