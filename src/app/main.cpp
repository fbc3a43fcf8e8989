#include "app/ApplicationFlow.h"
#include "app/CommandLine.h"
#include "app/PdfExport.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/RandomGenerator.h"
#include "platform/SingleInstance.h"
#include "ui/report/ReportPrinting.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {

// Without a display Qt would print a stack of warnings and abort; one clear line helps more.
bool hasDisplay(int argc, char* argv[])
{
    // Qt's own -platform option names a platform, which may need no display at all.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// --export-pdf shows no window, so it runs on Qt's offscreen platform.
bool asksForPdf(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--") == 0)
            return false;
        if (qstrcmp(argv[i], "--export-pdf") == 0 || qstrncmp(argv[i], "--export-pdf=", 13) == 0)
            return true;
    }
    return false;
}

// Arguments the program cannot use end the run before anything is shown: one line, status 2.
int refuseArguments(const velmora::Failure& failure)
{
    std::fprintf(stderr, "velmora: %s (velmora --help lists what it takes)\n", qPrintable(failure.reason));
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    velmora::setApplicationNames();
    QApplication::setApplicationVersion(velmora::appVersion());

    if (asksForPdf(argc, argv)) {
        // Whatever display the session names: from cron or an ssh session DISPLAY or
        // WAYLAND_DISPLAY may name a server that is gone, and Qt aborts when it cannot reach it.
        // Qt's own -platform option, given on purpose, still wins over this.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!hasDisplay(argc, argv)) {
        // --help and --version need no display.
        QCoreApplication core(argc, argv);
        velmora::CommandLine commandLine;
        if (const velmora::Result<void> read = commandLine.process(QCoreApplication::arguments()); !read)
            return refuseArguments(read.failure());
        std::fputs("velmora: no display to show the program on (DISPLAY is not set); "
                   "to run it without a screen use: xvfb-run -a velmora\n",
            stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // The run ends through exitProgram, not when the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the desktop entry (Wayland's app id; the icon and name in a task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));

    velmora::CommandLine commandLine;
    if (const velmora::Result<void> read = commandLine.process(QCoreApplication::arguments()); !read)
        return refuseArguments(read.failure());

    if (!commandLine.pdfFile().isEmpty()) {
        // A PDF is written beside any running copy: it shows no window and shares nothing.
        velmora::SystemClock clock;
        velmora::ClockSeededGenerator random(clock);
        const velmora::Result<void> exported = velmora::exportReadingPdf(
            commandLine.pdfFile(), commandLine.readingFile(), clock, random, velmora::pdfPageSize());
        if (!exported)
            std::fprintf(stderr, "velmora: %s\n", qPrintable(exported.reason()));
        return exported ? 0 : 1;
    }

    velmora::SingleInstance instance;
    if (!instance.acquire()) {
        // Started with a reading file while a copy runs (a double click in a file manager): the
        // running copy opens it and comes to the front, and this one ends without a word. The path
        // goes absolute, since that copy may run in another working folder.
        if (commandLine.hasReadingFile()
            && instance.handOver(QFileInfo(commandLine.readingFile()).absoluteFilePath()))
            return 0;
        velmora::MessageBox::information(nullptr, QStringLiteral("Application is already running"));
        return 0;
    }

    // What the first window does not need in order to appear waits until a window is on the
    // screen (the details form, or a question the update reminder asks before it): listening for
    // files from later starts, which meanwhile try again until it listens, and the window icon,
    // whose pictures load Qt's image plugins. Should no window be painted soon (a start on a hidden
    // workspace), the program listens all the same, well within the time a later start waits.
    velmora::afterFirstWindowPaint(&instance, [&instance] {
        instance.listen();
        QApplication::setWindowIcon(velmora::applicationIcon());
    });
    QTimer::singleShot(1000, &instance, &velmora::SingleInstance::listen);

    velmora::SystemClock clock;
    velmora::ClockSeededGenerator random(clock);
    velmora::ApplicationFlow flow(clock, random);
    QObject::connect(
        &flow, &velmora::ApplicationFlow::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &velmora::SingleInstance::fileHandedOver, &flow,
        &velmora::ApplicationFlow::openHandedOverFile);
    if (commandLine.hasReadingFile())
        flow.start(commandLine.readingFile());
    else
        flow.start();
    return app.exec();
}
