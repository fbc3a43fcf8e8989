/*
 * Builds the program's settings in INI format for the user scope, under the application's
 * organization and name. It makes the settings file's folder private before the settings are
 * handed back.
 */
#include "platform/Settings.h"

#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace velmora {

std::unique_ptr<QSettings> openSettings()
{
    // The folder is taken from QSettings' own file name, so it is known only once this object
    // exists.
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
        QCoreApplication::organizationName(), QCoreApplication::applicationName());
    (void)makePrivateFolder(QFileInfo(settings->fileName()).absolutePath());
    return settings;
}

} // namespace velmora
