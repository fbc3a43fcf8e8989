/*
 * Loads every long text of the program once from the JSON files under the resource folder
 * ":/texts" into one table of key to text, and answers lookups, existence checks and the key list
 * from that table.
 */
#include "tables/ContentTexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace velmora {

namespace {

Q_LOGGING_CATEGORY(lcContent, "velmora.content")

const QHash<QString, QString>& allTexts()
{
    // Built on the first call only; later calls, including those from preloadContentTexts(), reuse
    // the same table.
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> loaded;
        const QDir folder(QStringLiteral(":/texts"));
        for (const QString& fileName :
            folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(fileName));
            if (!file.open(QIODevice::ReadOnly)) {
                qCCritical(lcContent) << "cannot read" << file.fileName();
                continue;
            }
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            // A file that fails to parse, or whose top level is an array, is logged and skipped;
            // the other files still load.
            if (!document.isObject()) {
                qCCritical(lcContent) << "not a JSON object:" << file.fileName() << error.errorString();
                continue;
            }
            const QJsonObject object = document.object();
            // The texts break their lines with a carriage return and a line feed, as they were
            // written; the program holds the one line feed of each (richtext's lineBreak).
            for (auto it = object.begin(); it != object.end(); ++it)
                loaded.insert(
                    it.key(), it.value().toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
        return loaded;
    }();
    return texts;
}

} // namespace

QString contentText(const QString& key)
{
    const auto& texts = allTexts();
    const auto it = texts.constFind(key);
    if (it != texts.constEnd())
        return it.value();
    qCCritical(lcContent) << "missing text" << key;
    // A missing key such as "planet.Sun" comes back as "[missing text: planet.Sun]".
    return QStringLiteral("[missing text: %1]").arg(key);
}

void preloadContentTexts()
{
    allTexts();
}

bool hasContentText(const QString& key)
{
    return allTexts().contains(key);
}

QStringList contentKeys()
{
    return allTexts().keys();
}

} // namespace velmora
