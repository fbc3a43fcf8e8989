#include "ui/patterns/ChartKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace velmora {

namespace {

QString& chosenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void setChartPluginFolder(const QString& folder)
{
    chosenFolder() = folder;
}

QString chartPluginFolder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QStringLiteral(VELMORA_CHART_PLUGIN_PATH));
}

Result<const ChartKit*> chartKit()
{
    // Loaded once from each folder asked for; Qt keeps a loaded plugin for the rest of the run.
    static QString loadedFrom;
    static const ChartKit* loaded = nullptr;
    const QString folder = chartPluginFolder();
    if (loaded && folder == loadedFrom)
        return loaded;

    const QString file = folder + QLatin1Char('/') + QStringLiteral(VELMORA_CHART_PLUGIN_FILE);
    QPluginLoader loader(file);
    const ChartKit* kit = qobject_cast<ChartKit*>(loader.instance());
    if (!kit) {
        // Qt names the file in some of its reasons ("Cannot load library …") and not in others
        // ("The shared library was not found."); the user needs it to mend the installation.
        const QString reason = loader.instance() ? QStringLiteral("It is not the program's chart plugin.")
                                                 : loader.errorString();
        return Failure{reason.contains(file) ? reason : QStringLiteral("%1: %2").arg(file, reason)};
    }
    loadedFrom = folder;
    loaded = kit;
    return kit;
}

} // namespace velmora
