#include "ui/widgets/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace velmora {

namespace {

// Watches the paint events reaching `watched` (a widget, or the whole application) and runs the
// work once, after the first one a widget on the screen receives.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QObject* watched, QObject* context, std::function<void()> work)
        : QObject(context)
        , m_watched(watched)
        , m_work(std::move(work))
    {
        watched->installEventFilter(this);
    }

    ~FirstPaintWatcher() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget painted while hidden (rendered into a picture) is not on the screen yet.
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isVisible()) {
            m_painted = true;
            // Queued, so that the paint itself, and the window's flush to the screen, finish first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_watched)
                        m_watched->removeEventFilter(this);
                    m_work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QObject> m_watched;
    std::function<void()> m_work;
    bool m_painted = false;
};

} // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work)
{
    new FirstPaintWatcher(widget, widget, std::move(work));
}

void afterFirstWindowPaint(QObject* context, std::function<void()> work)
{
    new FirstPaintWatcher(QCoreApplication::instance(), context, std::move(work));
}

} // namespace velmora
