#pragma once

#include "platform/Result.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>

class QWidget;

namespace velmora {

// The colours a chart is drawn in: those of the current scheme, given by the window.
struct ChartColours
{
    QColor background;
    QColor text;
    QColor grid;
    QColor readings; // the bars and the line of the readings' own figures
    QColor deck; // the bars of the deck's figures, beside them
};

// The charts of the Patterns window. They are drawn with Qt Charts, which a plugin of the program
// holds, loaded the first time the window opens: linked into the program, Qt Charts and the OpenGL
// libraries it needs were loaded at every start-up, before the details form could paint. The kit
// takes plain figures and colours, so that the plugin shares no state with the program.
class ChartKit
{
public:
    virtual ~ChartKit() = default;

    // A view that shows one chart at a time; each show call below gives it a new one, in the
    // colours given, in place of the one it showed.
    virtual QWidget* newChartView(QWidget* parent) const = 0;
    // Horizontal bars, the first of the names at the top: how many times each card came up.
    virtual void showCounts(QWidget* view, const QStringList& names, const QList<int>& counts,
        const ChartColours& colours) const = 0;
    // Groups of cards: the share of the readings' cards in each, beside the deck's share, in percent.
    virtual void showShares(QWidget* view, const QStringList& groups, const QList<double>& shares,
        const QList<double>& deckShares, const ChartColours& colours) const = 0;
    // The readings kept in each month, in order.
    virtual void showMonths(QWidget* view, const QList<QDate>& months, const QList<int>& readings,
        const ChartColours& colours) const = 0;
    // Gives the view and the chart it shows the colours given: when the scheme changes.
    virtual void colour(QWidget* view, const ChartColours& colours) const = 0;
};

// The kit, from its plugin; or, when the plugin cannot be loaded, Qt's reason with the file's path
// (the Patterns window then shows its tables without charts).
Result<const ChartKit*> chartKit();

// The folder the plugin is looked for in: by default the program's own plugin folder, found from
// where the program runs (lib/velmora beside bin/ as installed, and the same in the build). Tests
// and benchmarks, built into other folders, name the build's.
void setChartPluginFolder(const QString& folder);
QString chartPluginFolder();

} // namespace velmora

#define VELMORA_CHART_KIT_IID "org.velmora.ChartKit/1"
Q_DECLARE_INTERFACE(velmora::ChartKit, VELMORA_CHART_KIT_IID)
