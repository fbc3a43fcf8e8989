#pragma once

#include "tables/SpreadCatalogue.h"
#include "tables/TarotDeck.h"

namespace velmora {

// The deck and the spread catalogue the spread draw works with.
struct CartomancyTables
{
    TarotDeck tarotDeck;
    SpreadCatalogue spreadCatalogue;
};

// Puts the built-in deck and catalogue in place; calling it again gives the same contents.
void loadCartomancyTables(CartomancyTables& tables);

} // namespace velmora
