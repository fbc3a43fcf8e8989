#pragma once

#include "numerology/NumerologyChart.h"
#include "richtext/TextRuns.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace velmora {

class LifeTimeline;

// The fifth page of the result window, the numerology chart of the reading: the Heart's Desire,
// Personality, Birthday and Maturity numbers in their rings, each with its card and its text;
// the Karmic Debt and Lessons with their texts; and the Pinnacles and Challenges drawn along the
// life, with their texts. Each ring, and a button under the karmic numbers and under the
// Pinnacles, shows how they were worked out. Like the Birth & Year Cards page it holds nothing
// until it is first shown (showFor), and is built again only when the reading or the day changes.
class ChartPage : public QWidget
{
    Q_OBJECT

public:
    // The workings the page offers, in the order it shows them.
    enum class Working { HeartsDesire, Personality, Birthday, Maturity, Karmic, Pinnacles };

    explicit ChartPage(QWidget* parent = nullptr);

    // Fills the page for a name and birth date as of a day, unless it already shows them.
    void showFor(const QString& name, QDate birthDate, QDate today);

    // The chart shown and the day it counts today's age from; empty until first filled.
    const NumerologyChart& chart() const { return m_chart; }
    QDate shownOn() const { return m_today; }

    // The working's title and text for the chart shown.
    static QString workingTitle(Working working);
    TextRuns workingText(Working working) const;

    // Empty until the page was first filled.
    QPushButton* workingButton(Working working) const;
    // The card pictures in the order they stand: those of the four numbers that have one.
    const QList<QLabel*>& cardPictures() const { return m_pictures; }
    LifeTimeline* timeline() const { return m_timeline; }

Q_SIGNALS:
    // A ring or a working button was pressed.
    void workingRequested(velmora::ChartPage::Working working);

private:
    void build();
    void addNumber(QVBoxLayout* page, Working working);
    void addKarmic(QVBoxLayout* page);
    void addPinnacles(QVBoxLayout* page);
    QPushButton* addWorkingButton(QVBoxLayout* layout, Working working, const QString& objectName);

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QString m_name;
    QDate m_birthDate;
    QDate m_today;
    NumerologyChart m_chart;
    QList<QPushButton*> m_workingButtons; // by Working; empty until filled
    QList<QLabel*> m_pictures;
    LifeTimeline* m_timeline = nullptr;
};

} // namespace velmora
