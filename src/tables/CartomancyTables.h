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

// The built-in deck and catalogue; every call gives the same contents.
CartomancyTables builtInCartomancyTables();

} // namespace velmora
