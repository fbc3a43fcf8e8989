#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace velmora {

// The user's settings: one file, $XDG_CONFIG_HOME/Velmora/Velmora.ini by the names main() gives
// the application, in a folder made private. Every name a setting is kept under is here.

// The settings, opened; the folder they go into is made private first (a folder that cannot be
// made leaves the settings to fail as they are written, as QSettings fails quietly).
std::unique_ptr<QSettings> openUserSettings();

// The group of the program's settings.
inline QString settingsGroup()
{
    return QStringLiteral("Settings");
}

// The last offer of the update reminder, in that group, under a name that is itself scrambled
// (see UpdateReminder::settingsKey), as the reminder has always kept it: "Duration".
inline QString reminderSetting()
{
    return QStringLiteral("Duration");
}

// The id of the deck the Deck menu chose, in that group; none for the built-in deck.
inline QString chosenDeckSetting()
{
    return QStringLiteral("Deck");
}

} // namespace velmora
