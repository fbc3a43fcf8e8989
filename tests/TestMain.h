#pragma once

#include "platform/AppInfo.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#if __has_include(<QApplication>)
#include <QApplication>
#endif

// The window tests take the chart plugin from the build, as the program finds it beside itself.
#ifdef VELMORA_TEST_CHART_PLUGIN_DIR
#include "ui/patterns/ChartKit.h"
#define VELMORA_TEST_PLUGINS() velmora::setChartPluginFolder(QStringLiteral(VELMORA_TEST_CHART_PLUGIN_DIR))
#else
#define VELMORA_TEST_PLUGINS()
#endif

// The main() of every test: headless unless QT_QPA_PLATFORM names a platform (the test command
// sets xcb for its run on a real X server). Settings, data (the journal) and the runtime folder are
// isolated per test by the environment that velmora_add_test() sets.
#define VELMORA_TEST_MAIN(TestClass, AppClass)                                                               \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        /* Run by hand, without ctest's folders: Qt's test folders (~/.qttest), never the user's own. */     \
        if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))                                                    \
            QStandardPaths::setTestModeEnabled(true);                                                        \
        AppClass app(argc, argv);                                                                            \
        velmora::setApplicationNames();                                                                      \
        VELMORA_TEST_PLUGINS();                                                                              \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

#define VELMORA_GUI_TEST_MAIN(TestClass) VELMORA_TEST_MAIN(TestClass, QApplication)
#define VELMORA_CORE_TEST_MAIN(TestClass) VELMORA_TEST_MAIN(TestClass, QGuiApplication)
