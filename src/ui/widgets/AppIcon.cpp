#include "ui/widgets/AppIcon.h"

// The resource is compiled into the window library from an object library; naming it here makes
// the linker keep it in every program that asks for the icon.
static void initIconResource()
{
    Q_INIT_RESOURCE(velmora_icons);
}

namespace velmora {

QIcon applicationIcon()
{
    initIconResource();
    // A window's icon is shown at 64 pixels at the most (32 on a screen of double density); the
    // larger pictures serve the desktop entry. Each size given here is decoded at start-up and
    // handed to the window system, so the large ones would only cost time.
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace velmora
