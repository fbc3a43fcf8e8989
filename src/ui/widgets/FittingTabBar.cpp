#include "ui/widgets/FittingTabBar.h"

#include <algorithm>

namespace velmora {

namespace {

// The room a tab keeps on either side of its caption, however tight the strip.
constexpr int leastPadding = 6;

} // namespace

QSize FittingTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    int natural = 0;
    for (int i = 0; i < count(); ++i)
        natural += QTabBar::tabSizeHint(i).width();
    const int over = natural - width();
    if (over <= 0 || width() <= 0)
        return hint;
    // The caption as the tab shows it: a doubled "&" is one character.
    const QString caption = tabText(index).replace(QStringLiteral("&&"), QStringLiteral("&"));
    const int least = fontMetrics().horizontalAdvance(caption) + 2 * leastPadding;
    const int share = (over + count() - 1) / count();
    hint.setWidth(std::max(least, hint.width() - share));
    return hint;
}

} // namespace velmora
