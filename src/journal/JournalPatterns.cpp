/*
 * Counts the readings, cards, suits, kinds and months behind the journal's pattern figures, all
 * from SQL aggregates run through JournalStore. readPatterns derives the period's start, builds
 * one scope shared by every query, and binds the same person and start time into each one. It
 * reads monthly totals, then tagged card, suit and kind counts, and keeps the ten most frequent
 * cards. It then fills the gaps so every month from the first to now's appears. Any query error
 * ends the read with the store's failure, not with partial figures.
 */
#include "journal/JournalPatterns.h"

#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "tables/TarotDeck.h"

#include <QSqlQuery>
#include <algorithm>

namespace velmora {

namespace {

// The deck's shape: 22 Major Arcana plus four suits of 14 (four court, ten number) make 78.
constexpr int majorArcanaCards = 22;
constexpr int cardsPerSuit = 14;
constexpr int courtCardsPerSuit = 4;
constexpr int shownCards = 10;

// Binds only the parameters the scope asked for, so the SQL built from the same scope must name
// exactly these.
void bindScope(QSqlQuery& query, const PatternChoice& choice, const QDateTime& since)
{
    if (choice.person)
        journalSql::bindPerson(query, *choice.person);
    if (since.isValid())
        query.bindValue(QStringLiteral(":since"), since.toUTC().toString(Qt::ISODate));
}

// The months the figures run over, from the first to the last, each month once.
QList<MonthCount> everyMonth(QDate first, QDate last, const QList<MonthCount>& counted)
{
    QList<MonthCount> months;
    if (!first.isValid() || !last.isValid())
        return months;
    // A merge walk that relies on counted being in ascending month order; a month with no row gets
    // 0.
    auto next = counted.cbegin();
    for (QDate month = first; month <= last; month = month.addMonths(1)) {
        int readings = 0;
        while (next != counted.cend() && next->month < month)
            ++next;
        if (next != counted.cend() && next->month == month)
            readings = next->readings;
        months.append({month, readings});
    }
    return months;
}

QDate firstOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

int deckCards(Suit suit)
{
    return suit == Suit::MajorArcana ? majorArcanaCards : cardsPerSuit;
}

int deckCards(CardKind kind)
{
    // The suits other than the Major Arcana: 4, so court is 4 × 4 = 16 and number 4 × 10 = 40;
    // with 22 Major Arcana that is 78.
    const int suits = suitCount - 1;
    switch (kind) {
    case CardKind::MajorArcana:
        return majorArcanaCards;
    case CardKind::Court:
        return suits * courtCardsPerSuit;
    case CardKind::Number:
        return suits * (cardsPerSuit - courtCardsPerSuit);
    }
    // Not reached for a listed kind.
    return 0;
}

double percentOf(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

QDateTime periodStart(PatternPeriod period, const QDateTime& now)
{
    switch (period) {
    case PatternPeriod::AllTime:
        break;
    case PatternPeriod::Last12Months:
        // addMonths keeps the time of day and clamps the day to a shorter month's last.
        return now.addMonths(-12);
    case PatternPeriod::Last3Months:
        return now.addMonths(-3);
    case PatternPeriod::Last30Days:
        return now.addDays(-30);
    }
    // An invalid time: the scope then leaves out the period filter and bindScope binds no :since.
    return {};
}

Result<JournalPatterns> readPatterns(JournalStore& store, const PatternChoice& choice, const QDateTime& now)
{
    const QDateTime since = periodStart(choice.period, now);
    journalSql::PatternScope scope;
    scope.byPerson = choice.person.has_value();
    scope.sincePeriod = since.isValid();
    scope.handOnly = choice.handEnteredOnly;
    // The SQL text may differ by schema version, so it is built for this file's version.
    scope.version = store.schemaVersion();
    const auto bind = [&](QSqlQuery& query) { bindScope(query, choice, since); };

    JournalPatterns patterns;
    Result<QSqlQuery> perMonth = store.run(journalSql::readingsPerMonth(scope), bind);
    if (!perMonth)
        return perMonth.failure();
    QList<MonthCount> counted;
    while (perMonth.value().next()) {
        // Every row adds to the total, even one whose month string does not parse and so gets no
        // month of its own.
        const int readings = perMonth.value().value(1).toInt();
        patterns.readings += readings;
        const QDate month
            = QDate::fromString(perMonth.value().value(0).toString() + QStringLiteral("-01"), Qt::ISODate);
        if (month.isValid())
            counted.append({month, readings});
    }
    if (perMonth.value().lastError().isValid())
        return store.failureOf(perMonth.value());

    // Every card of the journal, counted along its own index, when every one of them belongs to a
    // reading; otherwise, and for fewer readings, the cards are reached from the readings counted.
    bool allCards = !scope.byPerson && !scope.sincePeriod && !scope.handOnly;
    if (allCards) {
        // Counts cards that belong to no reading; only when there are none can all cards be
        // counted along their own index and still match the readings.
        Result<QSqlQuery> strays = store.run(journalSql::cardsWithoutReading());
        if (!strays)
            return strays.failure();
        if (!strays.value().next())
            return store.failureOf(strays.value());
        allCards = strays.value().value(0).toLongLong() == 0;
    }
    Result<QSqlQuery> cards = store.run(journalSql::cardCounts(scope, allCards), bind);
    if (!cards)
        return cards.failure();
    QList<CardCount> everyCard;
    while (cards.value().next()) {
        const int tag = cards.value().value(0).toInt();
        const int group = cards.value().value(1).toInt();
        const int count = cards.value().value(2).toInt();
        // Tag 0 rows are single cards (group is the card), tag 1 suits, tag 2 kinds; a suit or
        // kind outside the arrays is dropped.
        if (tag == 0) {
            everyCard.append({qint16(group), count});
            patterns.cards += count;
        } else if (tag == 1 && group >= 0 && group < suitCount) {
            patterns.suits[size_t(group)] = count;
        } else if (tag == 2 && group >= 0 && group < cardKindCount) {
            patterns.kinds[size_t(group)] = count;
        }
    }
    if (cards.value().lastError().isValid())
        return store.failureOf(cards.value());
    // Most frequent first; ties go by card number, so two cards of count 5 show the lower-numbered
    // card first.
    std::stable_sort(everyCard.begin(), everyCard.end(), [](const CardCount& a, const CardCount& b) {
        return a.count > b.count || (a.count == b.count && a.card < b.card);
    });
    patterns.mostFrequent = everyCard.mid(0, shownCards);

    const QDate nowMonth = firstOfMonth(now.toLocalTime().date());
    QDate first = since.isValid() ? firstOfMonth(since.toLocalTime().date())
                                  : (counted.isEmpty() ? QDate() : counted.constFirst().month);
    // Ends at now's month or later, if a reading is kept after now.
    QDate last = counted.isEmpty() ? nowMonth : std::max(nowMonth, counted.constLast().month);
    // A start past the end collapses to one month rather than none.
    if (first.isValid() && first > last)
        first = last;
    patterns.months = everyMonth(first, last, counted);
    return patterns;
}

} // namespace velmora
