/*
 * Builds the spread catalogue from the fixed card count of each slot, fetching each description
 * and position meaning from the content texts.
 */
#include "tables/SpreadCatalogue.h"

#include "tables/ContentTexts.h"

#include <array>

namespace velmora {

namespace {
// Slot 15 is a blank spread of ten empty positions.
constexpr std::array<qint16, spreadCatalogueSize> cardCounts{
    1, 6, 3, 5, 6, 7, 9, 15, 10, 7, 10, 10, 7, 10, 9, 10, 12, 13, 21};
} // namespace

qint16 spreadCardCount(int slot)
{
    // Any slot outside 0 to 18 gives 0 rather than reading past the array.
    return slot >= 0 && slot < spreadCatalogueSize ? cardCounts[slot] : 0;
}

SpreadCatalogue builtInSpreadCatalogue()
{
    SpreadCatalogue catalogue;
    catalogue.reserve(spreadCatalogueSize);
    for (int slot = 0; slot < spreadCatalogueSize; ++slot) {
        SpreadEntry entry;
        entry.description = contentText(QStringLiteral("spread.%1.description").arg(slot));
        // The number of positions comes from cardCounts, not from the texts, so slot 14 always
        // asks for nine keys, "spread.14.position.0" to "spread.14.position.8".
        for (int k = 0; k < cardCounts[slot]; ++k)
            entry.positions.append(contentText(QStringLiteral("spread.%1.position.%2").arg(slot).arg(k)));
        catalogue.append(entry);
    }
    return catalogue;
}

} // namespace velmora
