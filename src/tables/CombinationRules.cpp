/*
 * Holds the fixed table of playing-card combination rules and hands it out read-only. Each rule
 * lists two to five card names in its first places and one sentence; the table's order is the
 * order of the rule slots, so index r of the span is the rule whose sentence belongs in slot r of
 * SpecialInterpretationResults. The array lives for the whole run as a constexpr constant, and
 * nothing here looks at a draw or decides whether a rule applies.
 */
#include "tables/CombinationRules.h"

namespace velmora {

namespace {
// The array's size is specialInterpretationCount, so a 26th initializer would not compile, and
// with fewer than 25 the last rules would be value-initialized to empty names and empty text. All
// 25 are written out. Three rules (the second, sixth and seventh) fill all five places; every
// other rule leaves its trailing places as empty views. Names are spelled in full, such as "Seven
// of Hearts", while the sentences use figures, such as "the 7 of Hearts", so only the cards array
// is meant for matching.
constexpr std::array<SpecialInterpretation, specialInterpretationCount> rules{{
    {{u"Knight of Hearts", u"Nine of Hearts", u"Seven of Hearts"},
        u"The Knight, 9 and the 7 of Hearts indicates some sort of addiction."},
    {{u"Knight of Spades", u"Three of Spades", u"Five of Spades", u"Five of Clubs", u"Seven of Clubs"},
        u"The Knight, 3 and 5 of Spades combined with the 5 and 7 of Clubs indicates restlessness leading to "
        u"arguments and fights."},
    {{u"Ace of Hearts", u"Three of Hearts", u"Six of Hearts", u"Ten of Hearts"},
        u"The Ace, 3, 6 and 10 of Hearts denotes the birth of a new life or pregnancy."},
    {{u"Ace of Spades", u"Nine of Spades", u"Ten of Spades"},
        u"The Ace, 9 and 10 of Spades represents death or any other kind of misfortune."},
    {{u"Knight of Spades", u"Seven of Spades", u"Knight of Hearts", u"Seven of Hearts"},
        u"The Knight and 7 of Spades combined with the Knight and 7 of Hearts indicates deceit or cheating."},
    {{u"Ace of Spades", u"Three of Spades", u"Five of Spades", u"Ten of Spades", u"Five of Hearts"},
        u"The Ace, 3, 5 and 10 of Spades along with the 5 of Hearts denotes mutual separation or divorce."},
    {{u"Four of Spades", u"Eight of Spades", u"Nine of Spades", u"Ten of Spades", u"Ten of Clubs"},
        u"The 4, 8, 9 and 10 of Spades along with the 10 of Clubs denotes some kind of health related "
        u"problems."},
    {{u"Nine of Diamonds", u"Ten of Diamonds", u"Four of Clubs"},
        u"The 9 and 10 of Diamonds along with the 4 of Clubs represents legal issues surrounding your house "
        u"and property."},
    {{u"Four of Spades", u"Five of Spades", u"Six of Spades", u"Seven of Spades"},
        u"The 4, 5, 6 and the 7 of Spades indicates job layoff or quitting job."},
    {{u"Ace of Diamonds", u"Three of Diamonds", u"Eight of Diamonds", u"Six of Clubs"},
        u"The Ace, 3 and the 8 of Diamonds combined with the 6 of Clubs denotes a raise or promotion in your "
        u"job."},
    {{u"Ace of Hearts", u"Two of Hearts", u"Three of Hearts", u"Ten of Hearts"},
        u"The Ace, 2, 3 and the 10 of Hearts indicates a fresh reunion and marriage."},
    {{u"Ace of Diamonds", u"Four of Diamonds", u"Six of Diamonds", u"Nine of Diamonds"},
        u"The Ace, 4, 6 and the 9 of Diamonds indicates an increase in your financial and monetary status."},
    {{u"Six of Spades", u"Eight of Hearts", u"Knight of Clubs", u"Eight of Clubs"},
        u"The 6 of Spades, 8 of Hearts and the Knight and 8 of Clubs denotes traveling."},
    {{u"Knight of Diamonds", u"Seven of Spades"},
        u"Knight of Diamond and 7 of Spade denotes worries for a single man."},
    {{u"Ace of Spades", u"Ten of Hearts"},
        u"Ace of Spades and 10 of Hearts denotes very soon your sadness will fade away."},
    {{u"Ace of Hearts", u"Ace of Clubs"},
        u"Ace of heart and Ace of Clubs denotes that success is on your way and you will be 100% successful "
        u"in all your ventures."},
    {{u"Knight of Hearts", u"Ten of Hearts"},
        u"Knight of Hearts and 10 of Hearts represents some positive changes."},
    {{u"Eight of Hearts", u"Ace of Spades"},
        u"8 of Hearts and Ace of Spades denotes that you will be signing a legal document."},
    {{u"Six of Diamonds", u"Eight of Clubs"},
        u"6 of Diamonds and 8 of Clubs denotes a wonderful meeting with the person you treasure the most."},
    {{u"Ace of Diamonds", u"Eight of Hearts"},
        u"Ace of Diamonds and 8 of Hearts denotes successful trading."},
    {{u"Six of Diamonds", u"Seven of Hearts"}, u"6 of Diamonds and 7 of Hearts denotes early marriage."},
    {{u"Eight of Hearts", u"Seven of Clubs"},
        u"8 of Hearts and 7 of Clubs denotes losing all that you once possessed."},
    {{u"Six of Clubs", u"Seven of Spades"},
        u"6 of Clubs and 7 of Spades denotes worries related to traveling abroad."},
    {{u"Ace of Diamonds", u"Nine of Hearts"},
        u"Ace of Diamonds and 9 of Hearts denotes unexpected good news."},
    {{u"Eight of Clubs", u"Six of Diamonds"}, u"8 of Clubs and 6 of Diamonds denotes a new love affair."},
}};
} // namespace

// The span refers to the static array itself, so it stays valid for the program's lifetime and
// costs no copy. Its size is always 25, and its order never changes between calls.
std::span<const SpecialInterpretation> specialInterpretations()
{
    return rules;
}

} // namespace velmora
