#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velmora {

// One spread of the catalogue: what it is for (in some slots followed by a line break and a
// layout instruction) and the meaning of each card position, position 0 first.
struct SpreadEntry
{
    QString description;
    QStringList positions;

    qint16 cardCount() const { return qint16(positions.size()); }
};

// Nineteen spreads in slots 0 to 18. The program lays out only the Numerology Spread of slot 14;
// the others belong to the table and are shown nowhere.
using SpreadCatalogue = QList<SpreadEntry>;

constexpr qint16 spreadCatalogueSize = 19;
constexpr qint16 numerologySpreadSlot = 14;

SpreadCatalogue builtInSpreadCatalogue();
// The number of cards of a slot without building the catalogue; 0 outside 0 to 18.
qint16 spreadCardCount(int slot);

} // namespace velmora
