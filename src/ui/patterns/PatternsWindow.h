#pragma once

#include "journal/JournalPatterns.h"
#include "journal/JournalPerson.h"
#include "ui/patterns/ChartKit.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace velmora {

class JournalStore;

// "Velmora Patterns": what the cards of the kept readings show, for everyone or for one person,
// over all time or the last 12 months, 3 months or 30 days, of every reading or only those whose
// cards were entered by hand: the ten cards that came up most often with their pictures, counts and
// shares of the readings; the share of each suit and of the Major Arcana, and of the Major, court and
// number cards, each beside the deck's own; and the readings kept each month. Every figure is
// counted by SQL when a choice changes. Each chart has a table beside it with the same figures, for
// screen readers and for readers who prefer numbers.
class PatternsWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens on the person given (everyone when there is none) and all time.
    PatternsWindow(
        JournalStore& journal, const std::optional<JournalPerson>& person, QWidget* parent = nullptr);

    // Room for a chart and its table side by side, the card names beside their bars.
    QSize sizeHint() const override { return {1180, 720}; }

    // The choice the figures shown are of, and those figures.
    PatternChoice choice() const;
    const JournalPatterns& patterns() const { return m_patterns; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildChoices();
    QWidget* buildPage(
        QWidget*& chart, QTableWidget*& table, const QString& name, const QStringList& headers);
    // Counts the figures of the choice and shows them.
    void showPatterns();
    void showMostFrequent();
    void showShares();
    void showMonths();
    void showSummary();
    void colourCharts();

    JournalStore& m_journal;
    std::optional<JournalPerson> m_person;
    // The charts' kit, or why it did not load (each chart's place then says so).
    const ChartKit* m_kit = nullptr;
    QString m_kitProblem;
    JournalPatterns m_patterns;
    QComboBox* m_whose = nullptr;
    QComboBox* m_period = nullptr;
    QCheckBox* m_handOnly = nullptr;
    QLabel* m_summary = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_cardsChart = nullptr;
    QTableWidget* m_cardsTable = nullptr;
    QWidget* m_suitsChart = nullptr;
    QTableWidget* m_suitsTable = nullptr;
    QWidget* m_kindsChart = nullptr;
    QTableWidget* m_kindsTable = nullptr;
    QWidget* m_monthsChart = nullptr;
    QTableWidget* m_monthsTable = nullptr;
};

} // namespace velmora
