#include "tables/CardPictures.h"

#include "tables/TarotDeck.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>

// Q_INIT_RESOURCE declares the resource's global init function, so it is called outside the
// namespace. Calling it is also what makes the linker take the pictures out of velmora_core's
// archive: nothing else refers to them.
static void registerCardPictureResource()
{
    Q_INIT_RESOURCE(velmora_cards);
}

namespace velmora {

namespace {

Q_LOGGING_CATEGORY(lcPictures, "velmora.pictures")

struct PictureEntry
{
    QString key;
    QString altText;
    QString normalFile;
    QString denseFile;
};

struct PictureIndex
{
    QList<PictureEntry> spread;
    QHash<QString, PictureEntry> numberCards; // by lookupKey()
};

QString lookupKey(const QString& pictureKey)
{
    QString key = pictureKey.simplified().toLower();
    if (key.startsWith(QLatin1String("the ")))
        key.remove(0, 4);
    return key;
}

PictureEntry entryFrom(const QJsonObject& object)
{
    const QJsonArray files = object.value(QLatin1String("files")).toArray();
    const QString base = QStringLiteral(":/cards/");
    return {object.value(QLatin1String("key")).toString(), object.value(QLatin1String("alt")).toString(),
        base + files.at(0).toString(), base + files.at(1).toString()};
}

// The index only: keys, alt texts and file names. No picture is decoded here.
const PictureIndex& pictureIndex()
{
    static const PictureIndex index = [] {
        registerCardPictureResource();
        PictureIndex loaded;
        QFile file(QStringLiteral(":/cards/index.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCCritical(lcPictures) << "the card pictures are not built in";
            return loaded;
        }
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue value : object.value(QLatin1String("spread")).toArray())
            loaded.spread.append(entryFrom(value.toObject()));
        for (const QJsonValue value : object.value(QLatin1String("numberCards")).toArray()) {
            const PictureEntry entry = entryFrom(value.toObject());
            loaded.numberCards.insert(lookupKey(entry.key), entry);
        }
        if (loaded.spread.size() != tarotDeckSize)
            qCCritical(lcPictures) << "the built-in deck has" << loaded.spread.size() << "pictures, not"
                                   << tarotDeckSize;
        return loaded;
    }();
    return index;
}

const PictureEntry* spreadEntry(int cardIndex)
{
    const auto& spread = pictureIndex().spread;
    return cardIndex >= 0 && cardIndex < spread.size() ? &spread.at(cardIndex) : nullptr;
}

const PictureEntry* numberCardEntry(const QString& pictureKey)
{
    const auto& numberCards = pictureIndex().numberCards;
    const auto it = numberCards.constFind(lookupKey(pictureKey));
    return it == numberCards.constEnd() ? nullptr : &it.value();
}

// The decoded pictures, kept for the program's lifetime: a reading shows few of them, and even all
// of them at double size take less memory than one screenshot of a large screen. (QPixmapCache
// would drop them again once its limit is reached and decode them anew.) Pixmaps belong to the GUI
// thread, so the store needs no lock.
QPixmap picture(const PictureEntry* entry)
{
    if (!entry)
        return {};
    // The highest ratio of all screens, so that a window moved to the denser screen stays sharp.
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    const QString& path = dense ? entry->denseFile : entry->normalFile;
    static QHash<QString, QPixmap> decoded;
    auto it = decoded.find(path);
    if (it == decoded.end()) {
        QPixmap pixmap;
        if (!pixmap.load(path))
            qCCritical(lcPictures) << "cannot decode" << path;
        pixmap.setDevicePixelRatio(dense ? 2.0 : 1.0);
        it = decoded.insert(path, pixmap);
    }
    return it.value();
}

QImage printPicture(const PictureEntry* entry)
{
    QImage image;
    if (entry && !image.load(entry->denseFile))
        qCCritical(lcPictures) << "cannot decode" << entry->denseFile;
    return image;
}

} // namespace

QImage deckPrintPicture(int cardIndex)
{
    return printPicture(spreadEntry(cardIndex));
}

QImage numberCardPrintPicture(const QString& pictureKey)
{
    return printPicture(numberCardEntry(pictureKey));
}

QPixmap deckPicture(int cardIndex)
{
    return picture(spreadEntry(cardIndex));
}

QString deckPictureKey(int cardIndex)
{
    const PictureEntry* entry = spreadEntry(cardIndex);
    return entry ? entry->key : QString();
}

QString deckPictureAltText(int cardIndex)
{
    const PictureEntry* entry = spreadEntry(cardIndex);
    return entry ? entry->altText : QString();
}

QPixmap numberCardPicture(const QString& pictureKey)
{
    return picture(numberCardEntry(pictureKey));
}

QString numberCardAltText(const QString& pictureKey)
{
    const PictureEntry* entry = numberCardEntry(pictureKey);
    return entry ? entry->altText : QString();
}

void preloadPictureIndex()
{
    pictureIndex();
}

} // namespace velmora
