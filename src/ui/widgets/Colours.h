#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// The colours of the fixed layouts, set through the palette so that every style honours them
// and a widget's background stays its own (a style sheet would fall back to the style's colours).
void setTextColour(QWidget* widget, const QColor& colour);
// Fills the widget's background with the colour.
void setBackgroundColour(QWidget* widget, const QColor& colour);

} // namespace velmora
