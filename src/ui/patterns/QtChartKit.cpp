#include "ui/patterns/QtChartKit.h"

#include "ui/patterns/PatternCharts.h"

#include <QChart>
#include <QChartView>

namespace velmora {

namespace {

// The chart is coloured before the view takes it, so that it never shows in Qt Charts' own colours.
// A QChartView gives up the chart it showed when it takes another (and it starts with an empty one
// of its own), so the one it showed is deleted here.
void replaceChart(QWidget* widget, QChart* chart, const ChartColours& colours)
{
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view) {
        delete chart;
        return;
    }
    colourChart(chart, colours);
    view->setBackgroundBrush(colours.background);
    QChart* const shown = view->chart();
    view->setChart(chart);
    delete shown;
}

} // namespace

QWidget* QtChartKit::newChartView(QWidget* parent) const
{
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void QtChartKit::showCounts(
    QWidget* view, const QStringList& names, const QList<int>& counts, const ChartColours& colours) const
{
    replaceChart(view, countsChart(names, counts), colours);
}

void QtChartKit::showShares(QWidget* view, const QStringList& groups, const QList<double>& shares,
    const QList<double>& deckShares, const ChartColours& colours) const
{
    replaceChart(view, sharesChart(groups, shares, deckShares), colours);
}

void QtChartKit::showMonths(
    QWidget* view, const QList<QDate>& months, const QList<int>& readings, const ChartColours& colours) const
{
    replaceChart(view, monthsChart(months, readings), colours);
}

void QtChartKit::colour(QWidget* widget, const ChartColours& colours) const
{
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view)
        return;
    view->setBackgroundBrush(colours.background);
    if (view->chart())
        colourChart(view->chart(), colours);
}

} // namespace velmora
