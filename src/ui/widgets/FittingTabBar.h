#pragma once

#include <QTabBar>

namespace velmora {

// A tab strip whose tabs keep to its width: when their natural widths add up to more than the strip
// has, each tab gives up the same share of its padding, so that every caption stays whole and no
// scroll buttons hide a tab. Captions wider than the strip itself still scroll.
class FittingTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    // Asked again for every tab whenever the strip lays its tabs out, on every resize too.
    QSize tabSizeHint(int index) const override;
};

} // namespace velmora
