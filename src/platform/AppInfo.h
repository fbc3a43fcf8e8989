#pragma once

#include "platform/Version.h"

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

} // namespace velmora
