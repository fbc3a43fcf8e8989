#pragma once

#include "platform/Version.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

// The title every message box carries.
inline QString appTitle()
{
    return QStringLiteral("Velmora");
}

// The program's version, "1.45", as the build's project version gives it.
inline QString appVersion()
{
    return QString::fromLatin1(versionText);
}

// The caption of the program's windows: "Velmora v1.45".
inline QString windowCaption()
{
    return appTitle() + QStringLiteral(" v") + appVersion();
}

// The names Qt files the program's per-user settings under, one INI file at
// $XDG_CONFIG_HOME/Velmora/Velmora.ini; main() gives them once, before anything reads a setting.
inline void setApplicationNames()
{
    QCoreApplication::setOrganizationName(appTitle());
    QCoreApplication::setApplicationName(appTitle());
}

} // namespace velmora
