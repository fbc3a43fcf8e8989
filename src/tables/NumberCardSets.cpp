#include "tables/NumberCardSets.h"

#include "tables/ContentTexts.h"
#include "tables/TarotDeck.h"

#include <array>

namespace velmora {

namespace {

// Set after set, each in its order. The High Priestess belongs to the sets of 2 and of 5.
constexpr std::array<NumberCard, 31> cards{{
    {1, 0, u"The Magician - Major Arcana",
        u"Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.", u"magician"},
    {1, 1, u"The Sun - Major Arcana",
        u"Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.", u"the sun"},
    {1, 2, u"Wheel of Fortune - Major Arcana", u"Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.",
        u"wheel of fortune"},
    {1, 3, u"The Aces - Minor Arcana",
        u"Good Karma, Love, Spiritual Fulfillment, Contemplation, New Hope, Birth, Happiness.",
        u"ace of cups"},
    {2, 0, u"Judgement - Major Arcana",
        u"Transformations, Great Awakenings, Changes, Decisions, Rebirth, Inner Calling, Absolution.",
        u"judgement"},
    {2, 1, u"The High Priestess - Major Arcana",
        u"Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.",
        u"the high priestess"},
    {2, 2, u"The Knights - Minor Arcana",
        u"Service Rendered, Messenger, Intuitive, Loving, Emotional, Loving, Good Taste.", u"page of cups"},
    {3, 0, u"The Empress - Major Arcana",
        u"Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature.", u"the empress"},
    {3, 1, u"The Hanged Man - Major Arcana",
        u"Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation.", u"the hanged man"},
    {3, 2, u"The World - Major Arcana",
        u"Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.", u"the world"},
    {3, 3, u"The Queens - Minor Arcana",
        u"Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychic.",
        u"the queen of cups"},
    {4, 0, u"Death - Major Arcana",
        u"Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.", u"death"},
    {4, 1, u"The Emperor - Major Arcana",
        u"Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason.",
        u"the emperor"},
    {4, 2, u"The Kings - Minor Arcana",
        u"Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal.", u"king of cups"},
    {5, 0, u"Temperance - Major Arcana",
        u"Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.", u"temperance"},
    {5, 1, u"The High Priestess - Major Arcana",
        u"Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.",
        u"the high priestess"},
    {5, 2, u"The Fives - Minor Arcana",
        u"Regret, Change, Despair, Disappointment, Depression, Loss, Lack of Hope.", u"five of cups"},
    {6, 0, u"The Devil - Major Arcana",
        u"Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.", u"the devil"},
    {6, 1, u"The Lovers - Major Arcana",
        u"Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.", u"the lovers"},
    {6, 2, u"The Sixs - Minor Arcana",
        u"Prosperity, Success, Knowledge, Inequality, Good News, Luck, Charity.", u"six of pentacles"},
    {7, 0, u"The Chariot - Major Arcana",
        u"Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.", u"the chariot"},
    {7, 1, u"The Tower - Major Arcana",
        u"Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.",
        u"the tower"},
    {7, 2, u"The Sevens - Minor Arcana", u"Theft, Betrayal, Stealth, Cunning, Shrewd, Mistrust, Distraction.",
        u"the seven of swords"},
    {8, 0, u"Strength - Major Arcana",
        u"Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.", u"strength"},
    {8, 1, u"The Star - Major Arcana", u"Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.",
        u"the star"},
    {8, 2, u"The Eights - Minor Arcana",
        u"Passion, Activation, Speed, Flight, Progress, Time for Action, Growth.", u"eight of wands"},
    {9, 0, u"The Hermit - Major Arcana",
        u"Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.",
        u"the hermit"},
    {9, 1, u"The Moon - Major Arcana",
        u"Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.", u"the moon"},
    {9, 2, u"The Nines - Minor Arcana",
        u"Comfort, Compromise, Happiness, Fulfillment, Goals Achieved, Satisfaction, Sensual Pleasure.",
        u"nine of cups"},
    {11, 0, u"Justice - Major Arcana",
        u"Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect.", u"justice"},
    {22, 0, u"The Fool - Major Arcana",
        u"New Beginnings, Birth, Innocence, Carefree, Unknown, Possibilities, Spontaneity.", u"the fool"},
}};

constexpr QStringView majorSuffix = u" - Major Arcana";

} // namespace

QString NumberCard::description() const
{
    if (title.endsWith(majorSuffix)) {
        const int deckIndex = tarotCardIndex(title.chopped(majorSuffix.size()));
        return contentText(QStringLiteral("deck.%1").arg(deckIndex));
    }
    return contentText(QStringLiteral("cardset.%1.%2").arg(number).arg(position));
}

std::optional<NumberCardSet> cardSetFor(qint16 number)
{
    qsizetype first = -1;
    qsizetype count = 0;
    for (qsizetype i = 0; i < qsizetype(cards.size()); ++i) {
        if (cards[i].number != number)
            continue;
        if (first < 0)
            first = i;
        ++count;
    }
    if (first < 0)
        return std::nullopt;
    return NumberCardSet{number, std::span<const NumberCard>(cards).subspan(first, count)};
}

std::span<const NumberCard> allNumberCards()
{
    return cards;
}

} // namespace velmora
