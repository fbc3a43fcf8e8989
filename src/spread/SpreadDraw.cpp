/*
 * Draws spread cards from a RandomGenerator without repeats, tests the combination rules against
 * the drawn cards, and packs the cards, the built-in tables and the rule sentences into a
 * DrawnSpread. drawSpreadCards and placeSpreadCards both end in spreadOf, so a random draw and
 * cards given beforehand are handled alike from that point on. Only placeSpreadCards checks the
 * number of cards against the slot.
 */
#include "spread/SpreadDraw.h"

#include "platform/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

qint16 candidate(RandomGenerator& random)
{
    const float r = random.next();
    // Example: r = 0.5 gives floor(0.5 * 78) = 39.
    const int card = int(std::floor(r * float(tarotDeckSize)));
    // A generator that broke its promise of values below 1 must not reach past the deck.
    return qint16(std::clamp(card, 0, tarotDeckSize - 1));
}

} // namespace

QList<qint16> drawCards(int cardCount, RandomGenerator& random)
{
    // A negative count gives an empty draw, and a count above the deck size is cut down to it, so
    // the loop that rejects repeats always has an unused card left to find.
    cardCount = std::clamp(cardCount, 0, int(tarotDeckSize));
    QList<qint16> draw;
    draw.reserve(cardCount);
    for (int position = 0; position < cardCount; ++position) {
        random.reseedFromClock();
        qint16 card = candidate(random);
        while (draw.contains(card))
            card = candidate(random);
        draw.append(card);
    }
    return draw;
}

SpecialInterpretationResults combinationSentences(const QList<qint16>& draw, const TarotDeck& deck)
{
    SpecialInterpretationResults results;
    const auto rules = specialInterpretations();
    for (int r = 0; r < specialInterpretationCount; ++r) {
        const SpecialInterpretation& rule = rules[r];
        std::array<bool, 5> found{};
        for (qint16 card : draw) {
            // Indexes outside the deck are skipped, so an unknown card never helps a rule apply.
            if (card < 0 || card >= deck.size())
                continue;
            const QString& name = deck.at(card).name;
            // The first required name the drawn name equals is marked, case and all.
            for (size_t i = 0; i < rule.cards.size(); ++i) {
                // An empty required name is a placeholder that needs no card.
                if (!rule.cards[i].isEmpty() && rule.cards[i] == name) {
                    found[i] = true;
                    break;
                }
            }
        }
        bool applies = true;
        for (size_t i = 0; i < rule.cards.size(); ++i)
            applies = applies && (rule.cards[i].isEmpty() || found[i]);
        // A rule that does not apply leaves its slot empty rather than removing it, so slot r
        // always belongs to rule r.
        results[r] = applies ? rule.text.toString() : QString();
    }
    return results;
}

namespace {

DrawnSpread spreadOf(const QList<qint16>& cards, SpreadOrigin origin)
{
    DrawnSpread spread;
    // The built-in tables are used even for cards placed from the journal, so the rules are
    // matched against that deck's names.
    spread.tables = builtInCartomancyTables();
    spread.cards = cards;
    spread.results = combinationSentences(spread.cards, spread.tables.tarotDeck);
    spread.origin = origin;
    return spread;
}

} // namespace

DrawnSpread drawSpreadCards(RandomGenerator& random, qint16 slot)
{
    return spreadOf(drawCards(spreadCardCount(slot), random), SpreadOrigin::drawnByVelmora);
}

Result<DrawnSpread> placeSpreadCards(const QList<qint16>& cards, qint16 slot, SpreadOrigin origin)
{
    // Example: if spreadCardCount(slot) is 9 and 8 cards are given, this fails with "It holds 8
    // cards; the spread has 9 positions."
    if (cards.size() != spreadCardCount(slot)) {
        return Failure{QStringLiteral("It holds %1 cards; the spread has %2 positions.")
                           .arg(cards.size())
                           .arg(spreadCardCount(slot))};
    }
    return spreadOf(cards, origin);
}

} // namespace velmora
