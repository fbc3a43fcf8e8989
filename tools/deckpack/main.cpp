// velmora_deckpack: turns a deck folder into the card pictures that are built into the program.
//
//   velmora_deckpack --deck <deck folder> --number-cards <list> --out <folder>
//   velmora_deckpack --plain --number-cards <list> --out <folder>
//
// It writes <out>/spread/NN.jpg and NN@2x.jpg for the 78 cards in the program's order,
// <out>/number/<name>.jpg and @2x.jpg for the number pages, <out>/index.json with each picture's
// key and alt text, and last <out>/cards.qrc for rcc. With --plain (a build without a deck) it
// draws plain faces instead of scaling scans.

#include "CardOrder.h"
#include "Pictures.h"
#include "ResourceFiles.h"
#include "deck/DeckFolder.h"
#include "tables/CardNames.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTextStream>
#include <cstdio>

using namespace velmora;
using namespace velmora::deckpack;

namespace {

// The picture sizes in logical pixels; each is also written at twice the size for screens of
// high pixel density.
constexpr QSize spreadSize(72, 120);
constexpr QSize numberCardSize(142, 250);

int failWith(const QString& message)
{
    std::fprintf(stderr, "velmora_deckpack: %s\n", qPrintable(message));
    return 1;
}

// The picture keys of the number pages, one a line; blank lines and # comments are skipped.
bool readNumberCardKeys(const QString& path, QStringList* keys, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            keys->append(line);
    }
    return true;
}

const ProgramCard* cardNamed(const QString& name)
{
    const int index = cardIndexNamed(name);
    return index < 0 ? nullptr : &programCards().at(index);
}

// The built-in deck must be whole: what would leave a reader's card with its name fails the build.
QString faultsOf(const DeckFolder& deck)
{
    QStringList lines{deck.folder() + QStringLiteral(" cannot be built in:")};
    for (const DeckFault& fault : deck.faults())
        lines.append(QStringLiteral("  ")
            + (fault.file.isEmpty() ? fault.problem : fault.file + QStringLiteral(": ") + fault.problem));
    return lines.join(u'\n');
}

} // namespace

int main(int argc, char** argv)
{
    // Plain faces need fonts, and so a QGuiApplication; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the card pictures of Velmora from a deck folder."));
    parser.addHelpOption();
    const QCommandLineOption deckOption(
        QStringLiteral("deck"), QStringLiteral("The deck folder."), QStringLiteral("folder"));
    const QCommandLineOption plainOption(
        QStringLiteral("plain"), QStringLiteral("Draw plain faces; no deck."));
    const QCommandLineOption listOption(QStringLiteral("number-cards"),
        QStringLiteral("The number pages' picture keys."), QStringLiteral("file"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The output folder."), QStringLiteral("folder"));
    parser.addOptions({deckOption, plainOption, listOption, outOption});
    parser.process(app);
    const bool plain = parser.isSet(plainOption);
    if (plain == parser.isSet(deckOption) || !parser.isSet(listOption) || !parser.isSet(outOption))
        return failWith(QStringLiteral("give --deck or --plain, and --number-cards and --out"));

    QString error;
    QStringList numberCardKeys;
    if (!readNumberCardKeys(parser.value(listOption), &numberCardKeys, &error))
        return failWith(error);

    std::shared_ptr<DeckFolder> deck;
    if (!plain) {
        deck = DeckFolder::load(parser.value(deckOption), 2 * numberCardSize.height());
        if (!deck->faults().isEmpty())
            return failWith(faultsOf(*deck));
    }

    // The picture folders belong to this tool: emptied first, so that no picture of an earlier
    // run (say a plain face, after the deck has come) lingers beside the new ones.
    const QDir out(parser.value(outOption));
    for (const QString& folder : {QStringLiteral("spread"), QStringLiteral("number")}) {
        if (!QDir(out.filePath(folder)).removeRecursively() || !out.mkpath(folder))
            return failWith(QStringLiteral("cannot prepare %1").arg(out.filePath(folder)));
    }

    // Each scan is decoded once, although most number-card pictures share it with a spread picture.
    QHash<int, QImage> scans; // by card
    const auto scanOf = [&](int cardIndex) -> QImage {
        auto it = scans.find(cardIndex);
        if (it == scans.end()) {
            QFile file;
            QImage scan;
            if (const auto opened = deck->openCardFile(cardIndex, file); !opened) {
                error = QStringLiteral("cannot read %1: %2").arg(deck->cardFile(cardIndex), opened.reason());
            } else {
                QImageReader reader(&file);
                reader.setAutoTransform(true);
                scan = reader.read();
                if (scan.isNull())
                    error = QStringLiteral("cannot read %1: %2")
                                .arg(deck->cardFile(cardIndex), reader.errorString());
            }
            it = scans.insert(cardIndex, scan);
        }
        return *it;
    };

    // Writes the picture of one card at both sizes; the files are named by the caller's stem.
    const auto pack = [&](const ProgramCard& card, QSize size, const QString& stem, PackedPicture* picture) {
        picture->cardName = card.name;
        const QString suffix = plain ? QStringLiteral(".png") : QStringLiteral(".jpg");
        if (plain)
            picture->altText = QStringLiteral("A plain card face showing the number %1 and the name %2.")
                                   .arg(card.faceNumber)
                                   .arg(card.name);
        else // a deck without alt texts still gives each picture a description: its card's name
            picture->altText
                = deck->cardAltText(card.index).isEmpty() ? card.name : deck->cardAltText(card.index);
        for (int scale : {1, 2}) {
            QImage image;
            if (plain) {
                image = plainFace(card, size, scale);
            } else {
                const QImage scan = scanOf(card.index);
                if (scan.isNull())
                    return false;
                image = scaleScan(scan, size * scale);
            }
            const QString file = stem + (scale == 1 ? QString() : QStringLiteral("@2x")) + suffix;
            if (!writePicture(image, out.filePath(file), &error))
                return false;
            picture->files.append(file);
        }
        return true;
    };

    QList<PackedPicture> spread;
    for (const ProgramCard& card : programCards()) {
        PackedPicture picture;
        picture.key = card.pictureKey;
        if (!pack(
                card, spreadSize, QStringLiteral("spread/%1").arg(card.index, 2, 10, QChar(u'0')), &picture))
            return failWith(error);
        spread.append(picture);
    }

    QList<PackedPicture> numberCards;
    QSet<QString> packed;
    for (const QString& key : numberCardKeys) {
        const QString match = comparableCardName(key);
        if (packed.contains(match))
            continue; // one picture per key, however often the list names it
        packed.insert(match);
        const ProgramCard* card = cardNamed(key);
        if (!card)
            return failWith(QStringLiteral("%1 names no card: \"%2\"").arg(parser.value(listOption), key));
        PackedPicture picture;
        picture.key = key;
        const QString stem = QStringLiteral("number/") + QString(match).replace(u' ', u'-');
        if (!pack(*card, numberCardSize, stem, &picture))
            return failWith(error);
        numberCards.append(picture);
    }

    const DeckCredits credits = plain
        ? DeckCredits{}
        : DeckCredits{QDir(deck->folder()).dirName(), deck->name(), deck->manifest().author,
            deck->manifest().license, deck->manifest().attribution};
    if (!writeResourceFiles(out.path(), credits, spread, numberCards, &error))
        return failWith(error);
    return 0;
}
