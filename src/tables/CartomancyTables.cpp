#include "tables/CartomancyTables.h"

namespace velmora {

CartomancyTables builtInCartomancyTables()
{
    // Built once per run and then handed out as shared copies, so that taking them for every draw
    // costs next to nothing and always gives the same contents.
    static const TarotDeck deck = builtInTarotDeck();
    static const SpreadCatalogue catalogue = builtInSpreadCatalogue();
    return {deck, catalogue};
}

} // namespace velmora
