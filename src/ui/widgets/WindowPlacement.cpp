/*
 * Both functions centre a window's frame on the available area of the window's screen, or of the
 * primary screen when the window has none yet. centreOnScreen lets the layout size the window
 * first, while placeOnScreen sets the size itself.
 */
#include "ui/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

void centreOnScreen(QWidget* window)
{
    window->adjustSize();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void placeOnScreen(QWidget* window, const QSize& preferred)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QSize size = preferred.expandedTo(window->minimumSizeHint());
    // The screen bound comes after the minimum size hint, so nine tenths of a small screen wins
    // when it is smaller than the layout needs.
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    window->resize(size);
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace velmora
