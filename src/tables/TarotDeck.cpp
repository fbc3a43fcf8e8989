/*
 * Keeps the 78 cards' names and keyword lines in one constant table and answers lookups on it by
 * index, by name and by the number printed on a Major Arcana card. builtInTarotDeck copies the
 * table into a TarotDeck list and adds each card's description from the content texts. deckCard
 * and majorArcanaCard read such a built list. tarotCardName, tarotCardKeywords and tarotCardIndex
 * read the table directly, so they need no deck. Indices outside the range give an "Unknown card",
 * an empty view or -1 rather than a read past the end.
 */
#include "tables/TarotDeck.h"

#include "tables/ContentTexts.h"

#include <array>

namespace velmora {

namespace {

// Both members view string literals with static storage, so the views stay valid for the whole run
// and a view handed out by tarotCardName or tarotCardKeywords never dangles.
struct CardRow
{
    QStringView name;
    QStringView keywords;
};

// The position of a row is its cardIndex, and the same number keys its description ("deck.N") and
// its picture, so reordering rows shifts every card's text and picture. The array's size is fixed
// by tarotDeckSize, so a 79th row does not compile.
constexpr std::array<CardRow, tarotDeckSize> cards{{
    {u"The Fool", u"New Beginnings, Birth, Innocence, Carefree, Unknown, Possibilities, Spontaneity."},
    {u"The Magician", u"Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities."},
    {u"The High Priestess",
        u"Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces."},
    {u"The Empress", u"Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature."},
    {u"The Emperor", u"Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason."},
    {u"The Hierophant", u"Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual."},
    {u"The Lovers", u"Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality."},
    {u"The Chariot", u"Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement."},
    {u"Justice", u"Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect."},
    {u"The Hermit", u"Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection."},
    {u"Wheel of Fortune", u"Vision, Luck, Change, Karma, Destiny, Opportunity, Choices."},
    {u"Strength", u"Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance."},
    {u"The Hanged Man", u"Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation."},
    {u"Death", u"Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations."},
    {u"Temperance", u"Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation."},
    {u"The Devil", u"Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality."},
    {u"The Tower",
        u"Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation."},
    {u"The Star", u"Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality."},
    {u"The Moon", u"Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition."},
    {u"The Sun", u"Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness."},
    {u"Judgement",
        u"Transformations, Great Awakenings, Changes, Decisions, Rebirth, Inner Calling, Absolution."},
    {u"The World", u"Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration."},
    {u"Ace of Wands", u"Inspiration, Power, Beginnings, Enthusiasm, Creation, Energy, Beginnings."},
    {u"Two of Wands", u"Originality, Negotiation, Planning, Contemplation, Obstacles, Decisions, Boldness."},
    {u"Three of Wands", u"Initiative, Group Energy, Luck, Opportunity, Fate, Confidence, Exploration."},
    {u"Four of Wands", u"Celebration, Harmony, Completion, Relaxation, Happiness, Holiday, Freedom."},
    {u"Five of Wands",
        u"Struggle, Frustration, Irritation, Quarrel, Aggressiveness, Conflicts, Competition."},
    {u"Six of Wands", u"Progress, Victory, Success, Good News, Recognition, Reward, Harmony."},
    {u"Seven of Wands",
        u"Stiff Competition, Conviction, Defiance, Challenge, Determination, Courage, Good results."},
    {u"Eight of Wands", u"Passion, Activation, Speed, Flight, Progress, Time for Action, Growth."},
    {u"Nine of Wands", u"Courage, Advantage, Stamina, Stability, Steadfast, Persistence, Will."},
    {u"Ten of Wands", u"Burden, Oppression, Stress, Restriction, Struggle, Excess Activity, Accomplishment."},
    {u"Page of Wands",
        u"Ambition, Enthusiasm, Noble Intention, Confident, Courageous, Creativity, Helpful Information."},
    {u"Knight of Wands",
        u"Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition."},
    {u"Queen of Wands", u"Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming."},
    {u"King of Wands", u"Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom."},
    {u"Ace of Cups", u"Good Karma, Love, Spiritual Fulfillment, Contemplation, New Hope, Birth, Happiness."},
    {u"Two of Cups",
        u"Relationship, Communion, Partnership, Romance, Solving Differences, Attraction, Agreement."},
    {u"Three of Cups", u"Planned Pregnancy, Birth, Support, Harmony, Celebration, Abundance, Exuberance."},
    {u"Four of Cups", u"Apathy, Boredom, Re- evaluation, Hope, Day Dreaming, Self- Absorbed, Disillusioned."},
    {u"Five of Cups", u"Regret, Change, Despair, Disappointment, Depression, Loss, Lack of Hope."},
    {u"Six of Cups", u"Childhood, Pleasure, Innocence, Good Will, Reunion, Nostalgia, Joy."},
    {u"Seven of Cups", u"Fantasy, Imagination, Dreams, Illusion, Decision, Possibility, Magic."},
    {u"Eight of Cups", u"Loneliness, Sacrifice, Withdrawal, Weariness, Abandonment, Independence, Cycles."},
    {u"Nine of Cups",
        u"Comfort, Compromise, Happiness, Fulfillment, Goals Achieved, Satisfaction, Sensual Pleasure."},
    {u"Ten of Cups", u"Success, Idealism, Completion, Achievements, Contentment, Marriage, Attainment."},
    {u"Page of Cups", u"Service Rendered, Messenger, Intuitive, Loving, Emotional, Loving, Good Taste."},
    {u"Knight of Cups", u"Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic."},
    {u"Queen of Cups",
        u"Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychic."},
    {u"King of Cups", u"Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal."},
    {u"Ace of Swords", u"Justice, Victory, Raw Power, Courage, Strength, Beginning, Mental Forces."},
    {u"Two of Swords", u"Balance, Doubt, Truce, Stalemate, Choices, Anticipation, Impending conflict."},
    {u"Three of Swords", u"Sorrow, Suffering, Integrity, Tension, Heartbreak, Betrayal, Separation."},
    {u"Four of Swords", u"Seclusion, Withdrawal, Truce, Retreat, Recuperation, Reflection, Meditation."},
    {u"Five of Swords", u"Loss of friends, Discord, Verbal Battle, Humiliation, Betrayal, Defeat, Loss."},
    {u"Six of Swords",
        u"Determination, Passage, Understanding, Travel- Water, Problems, Journey, Transition."},
    {u"Seven of Swords", u"Theft, Betrayal, Stealth, Cunning, Shrewd, Mistrust, Distraction."},
    {u"Eight of Swords",
        u"Imprisonment, Interference, Indecision, Stifled, Danger, Mental Unhappiness, Confused."},
    {u"Nine of Swords", u"Stress, Anxiety, Despair, Concern, Misfortune, Guilt, Nightmare."},
    {u"Ten of Swords",
        u"Negative Cycle, Lowest Point, Crisis, Disaster, Disappointment, Catastrophe, Transformation."},
    {u"Page of Swords",
        u"Truthful, Just, Vigilance, Good thinking, Have fortitude, Unexpected Happening, Health."},
    {u"Knight of Swords",
        u"Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive."},
    {u"Queen of Swords",
        u"Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty."},
    {u"King of Swords", u"Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable."},
    {u"Ace of Pentacles", u"Success, Wealth, Reward, Security, Prosperity, Manifestation, Practicality."},
    {u"Two of Pentacles", u"Adaptability, Change, Balance, Versatility, Flexibility, Fun, Finance Juggling."},
    {u"Three of Pentacles", u"Negotiation, Skill, Planning, Employment, Progress, Team Work, Competence."},
    {u"Four of Pentacles",
        u"Security, Stability, Materialistic, Possessive, Tenacious Hold, Control, Inadaptable to Change."},
    {u"Five of Pentacles", u"Dependence, Worry, Loss, Ill health, Anxiety, Spiritual, Ruin."},
    {u"Six of Pentacles", u"Prosperity, Success, Knowledge, Inequality, Good News, Luck, Charity."},
    {u"Seven of Pentacles",
        u"Profit / Loss, Vision, Perseverance, Evaluation, Frustration, Risk, Incomplete Work."},
    {u"Eight of Pentacles", u"Improvement, Purpose, Consistent, Education, Diligent, Organized, Persistent."},
    {u"Nine of Pentacles", u"Abundance, Culmination, Financial Gain, Gratitude, Refined, Wisdom, Good Luck."},
    {u"Ten of Pentacles", u"Inheritance, Wealth, Security, Affluence, Potential, Completion, Permanence."},
    {u"Page of Pentacles",
        u"Practical, Prosperous, Entitlement, Good News, Trustworthy, Make a Difference, Assistance."},
    {u"Knight of Pentacles", u"Stable, Thorough, Efficient, Cautious, Potential, Reliable, Confident."},
    {u"Queen of Pentacles",
        u"Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy."},
    {u"King of Pentacles", u"Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising."},
}};

} // namespace

// Builds a new list on every call. Row N gets its description from contentText("deck.N"); for
// example, index 22 (Ace of Wands) reads "deck.22". Name and keywords are turned into owned
// QStrings, so the returned deck does not refer back to the table.
TarotDeck builtInTarotDeck()
{
    TarotDeck deck;
    // Reserving all 78 entries up front lets the loop append without regrowing the list.
    deck.reserve(tarotDeckSize);
    for (int index = 0; index < tarotDeckSize; ++index) {
        const CardRow& row = cards[index];
        deck.append({row.name.toString(), row.keywords.toString(),
            contentText(QStringLiteral("deck.%1").arg(index))});
    }
    return deck;
}

// The fallback name that deckCard gives for a bad index, so callers can compare a card's name
// against it.
QString unknownCardName()
{
    return QStringLiteral("Unknown card");
}

// The bounds come from the deck passed in, not from tarotDeckSize, so a shorter list is never read
// past its end either. For example, -1 or 78 on the built-in deck gives {"Unknown card", "", ""}.
TarotCard deckCard(const TarotDeck& deck, int cardIndex)
{
    if (cardIndex >= 0 && cardIndex < deck.size())
        return deck.at(cardIndex);
    return {unknownCardName(), {}, {}};
}

// Gives a view into the static table. For example, 21 gives "The World", and 78 or -1 gives a null
// view.
QStringView tarotCardName(int cardIndex)
{
    return cardIndex >= 0 && cardIndex < tarotDeckSize ? cards[cardIndex].name : QStringView();
}

// Traced: printed 8 gives 11 (Strength), 11 gives 8 (Justice), 22 gives 0 (The Fool), 13 gives 13
// (Death). 23 or -1 gives -1, so printed numbers 0 and 22 both reach index 0.
int majorArcanaIndex(int printedNumber)
{
    // The range check comes before the switch, so the default branch only ever passes through
    // numbers 0 to 22, all of which are valid Major Arcana indices.
    if (printedNumber < 0 || printedNumber > 22)
        return -1;
    switch (printedNumber) {
    case 8:
        return 11; // Strength
    case 11:
        return 8; // Justice
    case 22:
        return 0; // The Fool
    default:
        return printedNumber;
    }
}

// A number outside 0 to 22 becomes -1 here, and deckCard's bounds check turns that into the
// Unknown card.
TarotCard majorArcanaCard(const TarotDeck& deck, int printedNumber)
{
    return deckCard(deck, majorArcanaIndex(printedNumber));
}

// Checked the same way as tarotCardName. Indices 0 to 77 give a view into the static table,
// anything else gives a null view.
QStringView tarotCardKeywords(int cardIndex)
{
    return cardIndex >= 0 && cardIndex < tarotDeckSize ? cards[cardIndex].keywords : QStringView();
}

// Scans the 78 rows in index order and returns the first match. QStringView equality is exact and
// case-sensitive, so "the fool" or "The Fool " gives -1.
int tarotCardIndex(QStringView name)
{
    for (int index = 0; index < tarotDeckSize; ++index) {
        if (cards[index].name == name)
            return index;
    }
    return -1;
}

} // namespace velmora
