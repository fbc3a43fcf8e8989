#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

namespace velmora {

// The two TOML files of a deck folder, read from their bytes. Both are outside input: a file that
// is not TOML is refused with the line and the parser's reason; values of a type other than the
// one expected are passed over, as are the tables and keys the program has no use for.

// deck.toml: what the deck says of itself in its [deck] table.
struct DeckManifest
{
    QString id;
    QString name;
    double aspectRatio = 0; // width over height of its cards; 0 when it does not say
    QString author;
    QString license;
    QString attribution;
};

// names/<language>.toml: the deck's names of its cards and the descriptions of their pictures, by
// the file stems of the pictures: "08" in major_arcana, "queen" in a suit of minor_arcana.
struct DeckNameTable
{
    QList<std::pair<QString, QString>> majorArcana; // file stem and name, by stem
    QHash<QString, QHash<QString, QString>> minorArcana; // suit, then rank, to name
    QHash<QString, QString> majorArcanaAltTexts; // by file stem
    QHash<QString, QHash<QString, QString>> minorArcanaAltTexts; // by suit, then rank
};

// The largest TOML file a deck may have; a longer one is refused unread. A names file of 78 cards
// with long descriptions is some 20 KB.
constexpr qint64 deckTomlSizeLimit = 1024 * 1024;

Result<DeckManifest> readDeckManifest(QByteArrayView toml);
Result<DeckNameTable> readDeckNameTable(QByteArrayView toml);

} // namespace velmora
