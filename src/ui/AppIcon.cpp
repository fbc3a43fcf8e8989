#include "AppIcon.h"

#include <QDir>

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
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& file : folder.entryList({QStringLiteral("velmora-*.png")}, QDir::Files))
        icon.addFile(folder.filePath(file));
    return icon;
}

} // namespace velmora
