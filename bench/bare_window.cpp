// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the personal details form's size. A QMainWindow with one label, fixed to the size given as
// WIDTHxHEIGHT (scripts/bench asks velmora_bench_reading for the form's), that ends the run once
// its first paint is done.
//
//   velmora_bare_window [WIDTHxHEIGHT] [--steps]
//
// With --steps it prints how long each step took, as velmora_bench_reading --start-costs does
// for velmora: the time before main() (under velmora_paint_watch), the application object, the
// window built and shown, and its first paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

class BareWindow : public QMainWindow
{
public:
    BareWindow()
    {
        auto* label = new QLabel(QStringLiteral("A bare window"), this);
        label->setAlignment(Qt::AlignCenter);
        setCentralWidget(label);
        setWindowTitle(QStringLiteral("Bare window"));
    }

    // Called once the first paint is done, just before the run ends.
    void setOnPainted(std::function<void()> onPainted) { m_onPainted = std::move(onPainted); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        // Queued, so that the paint of the children and the flush to the screen come first.
        if (!m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, [this] {
                if (m_onPainted)
                    m_onPainted();
                QCoreApplication::quit();
            });
        }
    }

private:
    std::function<void()> m_onPainted;
    bool m_quitting = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const double application = clock.nsecsElapsed() / 1e6;
    QSize size(501, 373);
    bool steps = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        const QStringList parts = argument.split(QLatin1Char('x'));
        if (argument == QLatin1String("--steps"))
            steps = true;
        else if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    BareWindow window;
    window.setFixedSize(size);
    window.show();
    const double shown = clock.nsecsElapsed() / 1e6;
    if (steps) {
        window.setOnPainted([&] {
            const double painted = clock.nsecsElapsed() / 1e6;
            const QByteArray processStart = qgetenv("VELMORA_WATCH_START_MS");
            // The watcher's start of the process, on the same monotonic clock as the timer's start.
            const double beforeMain
                = processStart.isEmpty() || clock.clockType() != QElapsedTimer::MonotonicClock
                ? 0
                : double(clock.msecsSinceReference()) - processStart.toDouble();
            std::printf(
                "bare_costs_ms before_main=%.2f application=%.2f window=%.2f first_paint=%.2f total=%.2f\n",
                beforeMain, application, shown - application, painted - shown, beforeMain + painted);
            std::fflush(stdout);
        });
    }
    return app.exec();
}
