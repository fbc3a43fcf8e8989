#pragma once

#include "report/ChartTimeline.h"
#include "ui/widgets/Colours.h"

#include <QList>
#include <QRectF>
#include <QWidget>

namespace velmora {

// The Pinnacles and Challenges drawn along a life: the four periods side by side, each with its
// Pinnacle and Challenge, the ages and calendar years where they begin, an arrow where the fourth
// runs on, and a mark at today's age in the period it falls in. The widths follow the years, the
// fourth drawn for eighteen years or to a little past today, but no period is drawn narrower than
// its words. Screen readers know it as a chart whose description carries every figure drawn;
// it takes the keyboard focus so that they reach it in Tab order.
class LifeTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit LifeTimeline(const ChartTimeline& timeline, QWidget* parent = nullptr);

    const ChartTimeline& timeline() const { return m_timeline; }

    // Where each period is drawn, in order, the fourth with its arrow.
    QList<QRectF> periodRects() const;
    // Where an age lies on the drawing; an age past the fourth period's drawn end lies at that end.
    qreal xOfAge(double age) const;

    // The colours of the texts it paints, each with the colour it stands on.
    struct PaintedText
    {
        Colour text;
        Colour ground;
    };
    static QList<PaintedText> paintedTexts();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The narrowest a period may be: its longer line of words with room around it.
    int periodMinimumWidth() const;
    // The years each period is drawn for.
    QList<double> drawnYears() const;

    ChartTimeline m_timeline;
};

} // namespace velmora
