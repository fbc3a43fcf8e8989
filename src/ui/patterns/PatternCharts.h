#pragma once

#include "ui/patterns/ChartKit.h"

class QChart;

namespace velmora {

// The charts of the Patterns window as Qt Charts draws them, inside the chart plugin. Each is a
// new chart the caller owns (a QChartView takes it), holding the figures of the table beside it.

// Horizontal bars, the first of the names at the top.
QChart* countsChart(const QStringList& names, const QList<int>& counts);
// The share of the readings' cards in each group beside the deck's share, in percent.
QChart* sharesChart(const QStringList& groups, const QList<double>& shares, const QList<double>& deckShares);
// The readings kept in each month, in order.
QChart* monthsChart(const QList<QDate>& months, const QList<int>& readings);

// Gives a chart the colours given: its background and text, its grid, the readings' bars and line
// and the deck's bars.
void colourChart(QChart* chart, const ChartColours& colours);

} // namespace velmora
