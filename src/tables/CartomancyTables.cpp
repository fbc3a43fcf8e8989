#include "tables/CartomancyTables.h"

namespace velmora {

void loadCartomancyTables(CartomancyTables& tables)
{
    // Built once per run and then handed out as shared copies, so the load that every draw does
    // costs next to nothing and always gives the same contents.
    static const TarotDeck deck = builtInTarotDeck();
    static const SpreadCatalogue catalogue = builtInSpreadCatalogue();
    tables.tarotDeck = deck;
    tables.spreadCatalogue = catalogue;
}

} // namespace velmora
