#include "ui/widgets/FocusFrame.h"

#include "ui/widgets/Colours.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace velmora {

namespace {

// Qt's focus frame stacks itself just under the widget it frames, where a neighbour that touches
// or overlaps the widget (the tab strip and its pages, two links a pixel apart) would paint over
// it. This one stays above its siblings: it is only a ring two pixels wide outside the widget.
class FrameOnTop : public QFocusFrame
{
public:
    using QFocusFrame::QFocusFrame;

    void frame(QWidget* widget)
    {
        setWidget(widget);
        if (widget)
            raise();
    }

protected:
    // The ring in the focus colour of the scheme in force, whatever the style would draw; a change
    // of scheme repaints every widget, and with it the frame.
    void paintEvent(QPaintEvent*) override
    {
        if (!widget())
            return;
        const int side = qMax(0, (width() - widget()->width()) / 2);
        const int top = qMax(0, (height() - widget()->height()) / 2);
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()).subtracted(rect().adjusted(side, top, -side, -top)));
        painter.fillRect(rect(), colour(Colour::FocusFrame));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The base class places the frame again when the widget moves, changes size or is
        // restacked, under the widget; it is raised once more. It hides the frame when the
        // widget's style changes, for a style that draws its own; this frame is drawn the same
        // in every style, so it stays.
        const bool handled = QFocusFrame::eventFilter(watched, event);
        if (watched == widget()) {
            if (event->type() == QEvent::StyleChange && widget()->isVisible())
                show();
            if (isVisible())
                raise();
        }
        return handled;
    }
};

class FocusFollower : public QObject
{
public:
    explicit FocusFollower(QApplication* application)
        : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, &FocusFollower::follow);
    }

private:
    void follow(QWidget*, QWidget* now)
    {
        // A window itself, or a list dropped down from a combo box, needs no frame: the frame
        // would stand outside the window, or over the list's own highlight.
        const bool framed = now && !now->isWindow() && now->window()->windowType() != Qt::Popup;
        if (!framed) {
            if (m_frame)
                m_frame->frame(nullptr);
            return;
        }
        // The frame lives in the window of the widget it frames and goes when that window goes.
        if (!m_frame) {
            m_frame = new FrameOnTop(now);
            m_frame->setObjectName(QStringLiteral("focusFrame"));
        }
        m_frame->frame(now);
    }

    QPointer<FrameOnTop> m_frame;
};

} // namespace

void followFocusWithFrame()
{
    static QPointer<FocusFollower> follower;
    if (!follower && qobject_cast<QApplication*>(qApp))
        follower = new FocusFollower(static_cast<QApplication*>(qApp));
}

} // namespace velmora
