#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Makes the window the one that takes the keys. Only Qt's own idea of the active window matters,
// as the tests hand the keys to the window directly: on an X server without a window manager the
// server's keyboard focus may stay elsewhere.
inline void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}
