#pragma once

#include "ui/patterns/ChartKit.h"

#include <QObject>

namespace velmora {

// The chart plugin's kit: the Patterns window's charts drawn by Qt Charts in a QChartView.
class QtChartKit : public QObject, public ChartKit
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMORA_CHART_KIT_IID)
    Q_INTERFACES(velmora::ChartKit)

public:
    QWidget* newChartView(QWidget* parent) const override;
    void showCounts(QWidget* view, const QStringList& names, const QList<int>& counts,
        const ChartColours& colours) const override;
    void showShares(QWidget* view, const QStringList& groups, const QList<double>& shares,
        const QList<double>& deckShares, const ChartColours& colours) const override;
    void showMonths(QWidget* view, const QList<QDate>& months, const QList<int>& readings,
        const ChartColours& colours) const override;
    void colour(QWidget* view, const ChartColours& colours) const override;
};

} // namespace velmora
