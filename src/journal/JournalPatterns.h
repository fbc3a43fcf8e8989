#pragma once

#include "journal/JournalPerson.h"
#include "platform/Result.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <array>
#include <optional>

namespace velmora {

class JournalStore;

// The stretch of time up to now whose readings the patterns count.
enum class PatternPeriod { AllTime, Last12Months, Last3Months, Last30Days };

// Whose readings are counted, over which period, and whether only those whose cards were entered
// by hand (they count like any others otherwise).
struct PatternChoice
{
    std::optional<JournalPerson> person; // everyone's when there is none
    PatternPeriod period = PatternPeriod::AllTime;
    bool handEnteredOnly = false;
};

struct CardCount
{
    qint16 card = 0; // 0 to 77, in the deck's order
    int count = 0;
};

struct MonthCount
{
    QDate month; // its first day
    int readings = 0;
};

// The groups of the deck the patterns compare: the Major Arcana and the four suits; and the
// Major Arcana, the court cards (Page, Knight, Queen, King) and the number cards (Ace to Ten).
enum class Suit { MajorArcana, Wands, Cups, Swords, Pentacles };
enum class CardKind { MajorArcana, Court, Number };
inline constexpr int suitCount = 5;
inline constexpr int cardKindCount = 3;
// How many of the deck's 78 cards each group holds.
int deckCards(Suit suit);
int deckCards(CardKind kind);

// What the readings of a choice hold, every figure counted by SQL.
struct JournalPatterns
{
    int readings = 0;
    // The cards of those readings, each a card of the deck (one edited in as unknown is not counted).
    int cards = 0;
    // The cards that came up most often, at most ten: the most frequent first, cards that came up
    // as often in the deck's order. A card comes up at most once in a reading, so its count is
    // also the number of readings it came up in.
    QList<CardCount> mostFrequent;
    std::array<int, suitCount> suits{};
    std::array<int, cardKindCount> kinds{};
    // The readings kept in each month of local time, every month from the period's first (for all
    // time, the first reading's) to the present one, none left out.
    QList<MonthCount> months;
};

// The first moment of a period that ends now; an invalid time for all time.
QDateTime periodStart(PatternPeriod period, const QDateTime& now);

// Counts the patterns of a choice in an open journal, by SQL aggregates along its indexes: no
// reading is loaded. The months run up to now's.
Result<JournalPatterns> readPatterns(JournalStore& store, const PatternChoice& choice, const QDateTime& now);

// Share of a part in a whole, in percent (0 when the whole is nothing).
double percentOf(int part, int whole);

} // namespace velmora
