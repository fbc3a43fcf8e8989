/*
 * Builds the Qt Charts charts of the Patterns window from plain lists of figures and paints them
 * in a colour scheme. Each builder starts from newChart's shared fonts and margins, adds one
 * series with its axes, and returns a chart with no colours of its own. colourChart then walks
 * whatever axes and series a chart holds, so it suits all three builders once their series and
 * axes are in place. The deck's bar set is told from the readings' by a dynamic property that
 * sharesChart sets and colourChart reads.
 */
#include "ui/patterns/PatternCharts.h"

#include "ui/widgets/Fonts.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace velmora {

namespace {

// Marks the bars of the deck's figures, so that colourChart tells them from the readings' own.
const char* const deckSeriesProperty = "velmoraDeckFigures";

// Square corners and narrow margins leave most of the view to the plot, and the legend shares the
// chart's font.
QChart* newChart()
{
    auto* chart = new QChart;
    chart->setFont(verdana(8.25));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setFont(verdana(8.25));
    return chart;
}

// A value axis that counts whole things from 0, with round steps.
QValueAxis* countAxis(int highest)
{
    auto* axis = new QValueAxis;
    // At least 1, so an all-zero list still gets a range of 0 to 1 rather than 0 to 0;
    // applyNiceNumbers then widens the top to a round step.
    axis->setRange(0, std::max(highest, 1));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->applyNiceNumbers();
    axis->setLabelsFont(verdana(8.25));
    return axis;
}

} // namespace

QChart* countsChart(const QStringList& names, const QList<int>& counts)
{
    QChart* chart = newChart();
    auto* bars = new QBarSet(QStringLiteral("Times it came up"));
    // For names A, B, C the loop appends C, B, A, and Qt draws C at the bottom, so A ends up at
    // the top; counts.value(k) gives 0 where counts is shorter than names.
    QStringList categories;
    int highest = 0;
    // A horizontal chart lists its first category at the bottom: the first name goes in last.
    for (qsizetype k = names.size() - 1; k >= 0; --k) {
        *bars << counts.value(k);
        categories.append(names.at(k));
        highest = std::max(highest, counts.value(k));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    auto* axisY = new QBarCategoryAxis;
    axisY->append(categories);
    axisY->setLabelsFont(verdana(8.25));
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    QValueAxis* axisX = countAxis(highest);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    chart->legend()->hide();
    return chart;
}

QChart* sharesChart(const QStringList& groups, const QList<double>& shares, const QList<double>& deckShares)
{
    QChart* chart = newChart();
    auto* readings = new QBarSet(QStringLiteral("These readings"));
    auto* deck = new QBarSet(QStringLiteral("The deck"));
    // colourChart reads the property from the set, not the series, to pick the deck's colour.
    deck->setProperty(deckSeriesProperty, true);
    double highest = 0;
    for (qsizetype k = 0; k < groups.size(); ++k) {
        *readings << shares.value(k);
        *deck << deckShares.value(k);
        highest = std::max({highest, shares.value(k), deckShares.value(k)});
    }
    auto* series = new QBarSeries;
    series->append(readings);
    series->append(deck);
    chart->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(groups);
    axisX->setLabelsFont(verdana(8.25));
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    // Up to the next ten percent above the highest share, a line every ten.
    const double top = std::min(100.0, std::max(10.0, std::ceil(highest / 10.0) * 10.0));
    // For a highest share of 28.2, ceil(2.82) is 3, so top is 30 with 4 ticks at 0, 10, 20 and 30;
    // all shares at 0 still give 0 to 10, and top stops at 100.
    axisY->setRange(0, top);
    axisY->setTickCount(int(top / 10) + 1);
    axisY->setLabelFormat(QStringLiteral("%.0f %%"));
    axisY->setLabelsFont(verdana(8.25));
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* monthsChart(const QList<QDate>& months, const QList<int>& readings)
{
    QChart* chart = newChart();
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("Readings"));
    series->setPointsVisible(true);
    int highest = 0;
    for (qsizetype k = 0; k < months.size(); ++k) {
        // QLineSeries takes plain numbers, so each month's date at midnight local time becomes
        // milliseconds since the epoch, the unit the date axis reads; a missing count is 0.
        series->append(QDateTime(months.at(k), QTime(0, 0)).toMSecsSinceEpoch(), readings.value(k));
        highest = std::max(highest, readings.value(k));
    }
    chart->addSeries(series);
    auto* axisX = new QDateTimeAxis;
    axisX->setFormat(QStringLiteral("MMM yyyy"));
    axisX->setLabelsFont(verdana(8.25));
    // Two to seven labels: a single month still gets both ends labelled, and twelve months are
    // thinned to seven.
    axisX->setTickCount(std::clamp(int(months.size()), 2, 7));
    // With no months, the axis keeps its default range.
    if (!months.isEmpty()) {
        const QDateTime first(months.constFirst(), QTime(0, 0));
        const QDateTime last(months.constLast(), QTime(0, 0));
        // One month alone still spans a month.
        axisX->setRange(first, last > first ? last : first.addMonths(1));
    }
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    QValueAxis* axisY = countAxis(highest);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    chart->legend()->hide();
    return chart;
}

void colourChart(QChart* chart, const ChartColours& colours)
{
    const QColor& background = colours.background;
    const QColor& text = colours.text;
    const QColor& grid = colours.grid;
    chart->setBackgroundBrush(background);
    // With the plot area's own background off, the chart background shows behind the plot.
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    // No brush or pen, so the legend sits on the chart background without a box.
    chart->legend()->setBrush(Qt::NoBrush);
    chart->legend()->setPen(Qt::NoPen);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                // A set without the property reads false and takes the readings' colour.
                const QColor fill
                    = set->property(deckSeriesProperty).toBool() ? colours.deck : colours.readings;
                set->setColor(fill);
                set->setBorderColor(fill);
                set->setLabelColor(text);
            }
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            QPen pen(colours.readings);
            pen.setWidth(2);
            line->setPen(pen);
            line->setBrush(colours.readings);
        }
    }
}

} // namespace velmora
