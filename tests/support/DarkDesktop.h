/*
 * Builds a fixed dark QPalette, with one colour per role shared by every colour group.
 */
#pragma once

#include <QPalette>

// A dark desktop as the gtk3 platform theme gives it under Adwaita:dark, in the colours its
// windows, entries, buttons and selections take.
inline QPalette darkDesktop()
{
    // Roles not set below keep what a default-constructed QPalette holds.
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xee);
    // setColor without a group sets the Active, Inactive and Disabled groups alike, so disabled
    // widgets get the same colours as enabled ones.
    for (QPalette::ColorRole role :
        {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, window);
    // Entries sit a little darker than the window and buttons around them.
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::BrightText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return palette;
}
