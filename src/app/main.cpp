#include "app/AppInfo.h"
#include "app/ApplicationFlow.h"
#include "app/Clock.h"
#include "app/RandomGenerator.h"
#include "app/SingleInstance.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Without a display Qt would print a stack of warnings and abort; one clear line helps more.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("velmora: no display to show the program on (DISPLAY is not set); "
                   "to run it without a screen use: xvfb-run -a velmora\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral("1.45"));
    // The run ends through ExitProgram, not when the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    velmora::SingleInstance instance;
    if (!instance.acquire()) {
        velmora::MessageBox::information(nullptr, QStringLiteral("Application is already running"));
        return 0;
    }

    velmora::SystemClock clock;
    velmora::ClockSeededGenerator random(clock);
    velmora::ApplicationFlow flow(clock, random);
    QObject::connect(&flow, &velmora::ApplicationFlow::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    flow.start();
    return app.exec();
}
