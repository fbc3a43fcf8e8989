#pragma once

namespace velmora {

// How the cards of a spread came to it: drawn by Velmora, or drawn by the reader from a deck of
// their own and entered by hand. The cards mean the same either way; the journal keeps which it
// was, so that a reader can tell their own draws apart.
enum class SpreadOrigin {
    drawnByVelmora,
    enteredByHand,
};

} // namespace velmora
