#include "ui/result/LifeTimeline.h"

#include "report/ChartSection.h"
#include "ui/widgets/Fonts.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <numeric>

namespace velmora {

namespace {

// The places texts are painted on, and their colours.
enum TextPlace { InPeriod, InAlternatePeriod, UnderTheBar, TodayMark };
constexpr LifeTimeline::PaintedText textColours[] = {
    {Colour::Text, Colour::TimelinePeriod},
    {Colour::Text, Colour::TimelinePeriodAlternate},
    {Colour::Text, Colour::Background},
    {Colour::TimelineToday, Colour::Background},
};

// Room at the sides for the labels centred on the first age and for the fourth period's arrow.
constexpr int sideMargin = 24;
constexpr int arrowLength = 12;
constexpr int barHeight = 40;
constexpr int tickLength = 4;
// The room the words leave at the top and bottom of the bar, and the mark's notches within it.
constexpr int wordsInset = 5;
constexpr int notchDepth = wordsInset - 2;
// The fourth period is drawn for at least these years, and up to this many past today.
constexpr double fourthYears = 18;
constexpr double yearsPastToday = 4;

QFont plainFont()
{
    return verdana(8.25);
}

QFont boldFont()
{
    return verdana(8.25, true);
}

QString pinnacleWords(const TimelinePeriod& period)
{
    return QStringLiteral("Pinnacle %1").arg(period.pinnacle);
}

QString challengeWords(const TimelinePeriod& period)
{
    return QStringLiteral("Challenge %1").arg(period.challenge);
}

QString ageWords(int age)
{
    return age == 0 ? QStringLiteral("birth") : QStringLiteral("age %1").arg(age);
}

// The rows of the drawing, from the top: today's caption, the bar, the ticks, the ages, the years.
struct Rows
{
    int line;
    int barTop;
    int barBottom;
    int ages;
    int years;
    int height;

    Rows()
        : line(QFontMetrics(boldFont()).height())
        , barTop(line + 4)
        , barBottom(barTop + barHeight)
        , ages(barBottom + tickLength + 1)
        , years(ages + line)
        , height(years + line + 2)
    {
    }
};

// Widths for the periods in proportion to their years, none under the minimum: a period that
// would be narrower takes the minimum, and the others share what is left.
QList<qreal> periodWidths(qreal available, const QList<double>& years, qreal minimum)
{
    const qsizetype count = years.size();
    QList<qreal> widths(count, minimum);
    QList<bool> atMinimum(count, false);
    for (qsizetype pass = 0; pass <= count; ++pass) {
        qreal left = available;
        double freeYears = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (atMinimum.at(i))
                left -= minimum;
            else
                freeYears += years.at(i);
        }
        bool changed = false;
        for (qsizetype i = 0; i < count; ++i) {
            if (atMinimum.at(i))
                continue;
            widths[i] = freeYears > 0 ? left * years.at(i) / freeYears : minimum;
            if (widths.at(i) < minimum) {
                widths[i] = minimum;
                atMinimum[i] = true;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return widths;
}

// The outline of a period; the fourth ends in an arrow, for it runs on.
QPainterPath periodShape(const QRectF& place, bool runsOn)
{
    QPainterPath shape;
    if (!runsOn) {
        shape.addRect(place);
        return shape;
    }
    const qreal shaft = place.right() - arrowLength;
    shape.moveTo(place.topLeft());
    shape.lineTo(shaft, place.top());
    shape.lineTo(place.right(), place.center().y());
    shape.lineTo(shaft, place.bottom());
    shape.lineTo(place.bottomLeft());
    shape.closeSubpath();
    return shape;
}

// A text centred on x in its row, kept inside the widget.
void drawCentredAt(QPainter& painter, const QString& text, qreal x, int top, int width)
{
    const QFontMetricsF metrics(painter.font());
    const qreal textWidth = metrics.horizontalAdvance(text);
    const qreal left = std::clamp(x - textWidth / 2, 0.0, qMax(0.0, width - textWidth));
    painter.drawText(QRectF(left, top, textWidth + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

// The accessible side: a chart, named and described by the widget.
class AccessibleTimeline : public QAccessibleWidget
{
public:
    explicit AccessibleTimeline(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Chart)
    {
    }
};

QAccessibleInterface* timelineFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("velmora::LifeTimeline") && object && object->isWidgetType())
        return new AccessibleTimeline(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LifeTimeline::LifeTimeline(const ChartTimeline& timeline, QWidget* parent)
    : QWidget(parent)
    , m_timeline(timeline)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(timelineFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("picLifeTimeline"));
    setAccessibleName(QStringLiteral("Pinnacles and Challenges over the years"));
    setAccessibleDescription(chartTimelineDescription(timeline));
    setToolTip(accessibleDescription());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setBackgroundColour(this, Colour::Background);
}

QList<LifeTimeline::PaintedText> LifeTimeline::paintedTexts()
{
    return {std::begin(textColours), std::end(textColours)};
}

int LifeTimeline::periodMinimumWidth() const
{
    const QFontMetrics bold(boldFont());
    const QFontMetrics plain(plainFont());
    int widest = 0;
    for (const TimelinePeriod& period : m_timeline.periods) {
        widest = qMax(widest, bold.horizontalAdvance(pinnacleWords(period)));
        widest = qMax(widest, plain.horizontalAdvance(challengeWords(period)));
    }
    return widest + 16 + arrowLength;
}

QList<double> LifeTimeline::drawnYears() const
{
    QList<double> years;
    for (const TimelinePeriod& period : m_timeline.periods) {
        if (period.toAge != 0)
            years.append(period.toAge - period.fromAge);
        else
            years.append(qMax(fourthYears, m_timeline.exactAge + yearsPastToday - period.fromAge));
    }
    return years;
}

QList<QRectF> LifeTimeline::periodRects() const
{
    const Rows rows;
    const QList<qreal> widths = periodWidths(width() - 2 * sideMargin, drawnYears(), periodMinimumWidth());
    QList<QRectF> places;
    qreal left = sideMargin;
    for (qreal w : widths) {
        places.append(QRectF(left, rows.barTop, w, barHeight));
        left += w;
    }
    return places;
}

qreal LifeTimeline::xOfAge(double age) const
{
    const QList<QRectF> places = periodRects();
    const QList<double> years = drawnYears();
    for (qsizetype i = 0; i < places.size(); ++i) {
        const TimelinePeriod& period = m_timeline.periods.at(i);
        const bool last = i + 1 == places.size();
        if (age < period.fromAge + years.at(i) || last) {
            const double part = std::clamp((age - period.fromAge) / years.at(i), 0.0, 1.0);
            return places.at(i).left() + part * places.at(i).width();
        }
    }
    return sideMargin;
}

QSize LifeTimeline::sizeHint() const
{
    return {qMax(600, minimumSizeHint().width()), Rows().height};
}

QSize LifeTimeline::minimumSizeHint() const
{
    return {int(4 * periodMinimumWidth() + 2 * sideMargin), Rows().height};
}

void LifeTimeline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Rows rows;
    const QList<QRectF> places = periodRects();

    for (qsizetype i = 0; i < places.size(); ++i) {
        const TimelinePeriod& period = m_timeline.periods.at(i);
        const bool runsOn = period.toAge == 0;
        const PaintedText& colours = textColours[i % 2 == 0 ? InPeriod : InAlternatePeriod];
        const QPainterPath shape = periodShape(places.at(i), runsOn);
        painter.fillPath(shape, colour(colours.ground));
        painter.setPen(QPen(colour(Colour::TimelineEdge), 1));
        painter.drawPath(shape);

        // The Pinnacle over the Challenge, in the middle of the period (of its shaft, for the fourth).
        const QRectF words = places.at(i).adjusted(0, wordsInset, runsOn ? -arrowLength : 0, -wordsInset);
        painter.setPen(colour(colours.text));
        painter.setFont(boldFont());
        painter.drawText(words, Qt::AlignHCenter | Qt::AlignTop, pinnacleWords(period));
        painter.setFont(plainFont());
        painter.drawText(words, Qt::AlignHCenter | Qt::AlignBottom, challengeWords(period));

        // Where the period begins: a tick, the age and the calendar year.
        const qreal x = places.at(i).left();
        painter.setPen(QPen(colour(Colour::TimelineEdge), 1));
        painter.drawLine(QPointF(x, rows.barBottom), QPointF(x, rows.barBottom + tickLength));
        painter.setPen(colour(textColours[UnderTheBar].text));
        drawCentredAt(painter, ageWords(period.fromAge), x, rows.ages, width());
        drawCentredAt(painter, QString::number(period.fromYear), x, rows.years, width());
    }

    if (m_timeline.currentPeriod >= 0 && m_timeline.currentPeriod < places.size()) {
        // The period in force, outlined over its neighbours' edges.
        const qsizetype current = m_timeline.currentPeriod;
        const QColor today = colour(textColours[TodayMark].text);
        painter.setPen(QPen(today, 2));
        painter.drawPath(periodShape(places.at(current), m_timeline.periods.at(current).toAge == 0));
        // The mark notches the bar above and below, clear of the period's words.
        const qreal x = xOfAge(m_timeline.exactAge);
        painter.drawLine(QPointF(x, rows.line), QPointF(x, rows.barTop + notchDepth));
        painter.drawLine(QPointF(x, rows.barBottom - notchDepth), QPointF(x, rows.barBottom + tickLength));
        painter.setFont(boldFont());
        drawCentredAt(painter, QStringLiteral("Today, age %1").arg(m_timeline.age), x, 0, width());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace velmora
