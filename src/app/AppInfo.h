#pragma once

#include <QString>

namespace velmora {

// The title every message box carries.
inline QString appTitle()
{
    return QStringLiteral("Velmora");
}

// The caption of the program's windows.
inline QString windowCaption()
{
    return QStringLiteral("Velmora v1.45");
}

} // namespace velmora
