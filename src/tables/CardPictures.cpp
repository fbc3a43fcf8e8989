#include "tables/CardPictures.h"

#include "tables/CardNames.h"
#include "tables/CardPictureSource.h"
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
    int cardIndex = -1; // the card the picture shows
    QString altText;
    QString normalFile;
    QString denseFile;
};

struct PictureIndex
{
    QList<PictureEntry> spread;
    QHash<QString, PictureEntry> numberCards; // by comparableCardName() of the key
    QString deckId = QStringLiteral("plain");
    QString deckName = QStringLiteral("Plain card faces");
};

PictureEntry entryFrom(const QJsonObject& object)
{
    const QJsonArray files = object.value(QLatin1String("files")).toArray();
    const QString base = QStringLiteral(":/cards/");
    return {object.value(QLatin1String("key")).toString(),
        tarotCardIndex(object.value(QLatin1String("card")).toString()),
        object.value(QLatin1String("alt")).toString(), base + files.at(0).toString(),
        base + files.at(1).toString()};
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
            loaded.numberCards.insert(comparableCardName(entry.key), entry);
        }
        const QJsonObject deck = object.value(QLatin1String("deck")).toObject();
        if (deck.contains(QLatin1String("id")))
            loaded.deckId = deck.value(QLatin1String("id")).toString();
        if (deck.contains(QLatin1String("name")))
            loaded.deckName = deck.value(QLatin1String("name")).toString();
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
    const auto it = numberCards.constFind(comparableCardName(pictureKey));
    return it == numberCards.constEnd() ? nullptr : &it.value();
}

bool denseScreen()
{
    // The highest ratio of all screens, so that a window moved to the denser screen stays sharp.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

// The decoded pictures, kept for the program's lifetime: a reading shows few of them, and even all
// of them at double size take less memory than one screenshot of a large screen. (QPixmapCache
// would drop them again once its limit is reached and decode them anew.) Pixmaps belong to the GUI
// thread, so the store needs no lock.
QPixmap picture(const PictureEntry* entry)
{
    if (!entry)
        return {};
    const bool dense = denseScreen();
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

// The deck the reader chose instead of the built-in one, with the pictures taken from it so far:
// by card and size, so that each is decoded and scaled once. Like the built-in pictures, they are
// few and small, and belong to the GUI thread.
struct ChosenDeck
{
    std::shared_ptr<const CardPictureSource> source;
    QHash<std::pair<int, bool>, QPixmap> spreadPictures; // by card and whether dense
    QHash<std::pair<int, bool>, QPixmap> numberCardPictures;
};

ChosenDeck& chosenDeck()
{
    static ChosenDeck chosen;
    return chosen;
}

QPixmap chosenPicture(int cardIndex, QSize size, QHash<std::pair<int, bool>, QPixmap>& kept)
{
    if (cardIndex < 0 || cardIndex >= tarotDeckSize)
        return {};
    const bool dense = denseScreen();
    auto it = kept.find({cardIndex, dense});
    if (it == kept.end()) {
        QPixmap pixmap = QPixmap::fromImage(chosenDeck().source->cardPicture(cardIndex, size, dense ? 2 : 1));
        pixmap.setDevicePixelRatio(dense ? 2.0 : 1.0);
        it = kept.insert({cardIndex, dense}, pixmap);
    }
    return it.value();
}

QImage chosenPrintPicture(int cardIndex, QSize size)
{
    if (cardIndex < 0 || cardIndex >= tarotDeckSize)
        return {};
    return chosenDeck().source->cardPicture(cardIndex, size, 2);
}

QString chosenAltText(int cardIndex)
{
    if (cardIndex < 0 || cardIndex >= tarotDeckSize)
        return {};
    const QString altText = chosenDeck().source->cardAltText(cardIndex);
    return altText.isEmpty() ? tarotCardName(cardIndex).toString() : altText;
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
    if (chosenDeck().source)
        return chosenPrintPicture(cardIndex, spreadPictureSize);
    return printPicture(spreadEntry(cardIndex));
}

QImage numberCardPrintPicture(const QString& pictureKey)
{
    if (chosenDeck().source) {
        const PictureEntry* entry = numberCardEntry(pictureKey);
        return entry ? chosenPrintPicture(entry->cardIndex, numberCardPictureSize) : QImage();
    }
    return printPicture(numberCardEntry(pictureKey));
}

QPixmap deckPicture(int cardIndex)
{
    if (chosenDeck().source)
        return chosenPicture(cardIndex, spreadPictureSize, chosenDeck().spreadPictures);
    return picture(spreadEntry(cardIndex));
}

QString deckPictureKey(int cardIndex)
{
    const PictureEntry* entry = spreadEntry(cardIndex);
    return entry ? entry->key : QString();
}

QString deckPictureAltText(int cardIndex)
{
    if (chosenDeck().source)
        return chosenAltText(cardIndex);
    const PictureEntry* entry = spreadEntry(cardIndex);
    return entry ? entry->altText : QString();
}

QPixmap numberCardPicture(const QString& pictureKey)
{
    if (chosenDeck().source) {
        const PictureEntry* entry = numberCardEntry(pictureKey);
        return entry ? chosenPicture(entry->cardIndex, numberCardPictureSize, chosenDeck().numberCardPictures)
                     : QPixmap();
    }
    return picture(numberCardEntry(pictureKey));
}

QString numberCardAltText(const QString& pictureKey)
{
    const PictureEntry* entry = numberCardEntry(pictureKey);
    if (entry && chosenDeck().source)
        return chosenAltText(entry->cardIndex);
    return entry ? entry->altText : QString();
}

void setCardPictureSource(std::shared_ptr<const CardPictureSource> source)
{
    chosenDeck() = ChosenDeck{std::move(source), {}, {}};
}

QString builtInDeckId()
{
    return pictureIndex().deckId;
}

QString builtInDeckName()
{
    return pictureIndex().deckName;
}

void preloadPictureIndex()
{
    pictureIndex();
}

} // namespace velmora
