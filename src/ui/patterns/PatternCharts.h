#pragma once

#include "journal/JournalPatterns.h"

#include <QList>
#include <QString>
#include <QStringList>

class QChart;

namespace velmora {

// The charts of the Patterns window, drawn with Qt Charts, each holding the figures of the table
// beside it. Each is a new chart the caller owns (a QChartView takes it).

// The cards that came up most often, the most frequent at the top: how many times each came up.
QChart* mostFrequentChart(const QList<CardCount>& cards);
// Groups of cards (the suits, or the kinds of card): the share of the readings' cards in each,
// beside the share of the deck's 78 cards, in percent.
QChart* sharesChart(const QStringList& groups, const QList<double>& shares, const QList<double>& deckShares);
// The readings kept in each month, in order.
QChart* monthsChart(const QList<MonthCount>& months);

// Gives a chart the colours of the current scheme: its background and text, its grid, the
// readings' bars and line and the deck's bars. Called again when the scheme changes.
void colourChart(QChart* chart);

// A share as the window writes it: "28.2 %".
QString percentText(double percent);

} // namespace velmora
