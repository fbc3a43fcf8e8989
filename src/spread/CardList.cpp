/*
 * Parses a comma-separated list of hand-drawn spread cards into deck indexes, or reports the first
 * problem as a CardListProblem that message() puts into a sentence. The checks run in a fixed
 * order: the entry count, then the names in position order, then repeats. A list with several
 * faults therefore reports only the earliest one.
 */
#include "spread/CardList.h"

#include "spread/SpreadGrid.h"
#include "tables/CardNames.h"
#include "tables/TarotDeck.h"

#include <QStringList>

namespace velmora {

QString CardListProblem::message() const
{
    switch (kind) {
    case Kind::WrongLength:
        return QStringLiteral("The spread takes %1 cards, one for each position, but the list has %2.")
            .arg(spreadPositionCount)
            .arg(length);
    case Kind::UnknownCard:
        return name.isEmpty()
            ? QStringLiteral("Position %1 of the list names no card.").arg(position)
            : QStringLiteral("The card \"%1\" in position %2 is not in the deck.").arg(name).arg(position);
    case Kind::CardTwice:
        return QStringLiteral("%1 is given twice, in positions %2 and %3; a spread holds each card once.")
            .arg(name)
            .arg(firstPosition)
            .arg(position);
    }
    // Reached only when kind holds a value outside the enum.
    return {};
}

std::variant<QList<qint16>, CardListProblem> readCardList(QStringView list)
{
    const QStringList entries
        = list.trimmed().isEmpty() ? QStringList() : list.toString().split(u',', Qt::KeepEmptyParts);
    if (entries.size() != spreadPositionCount)
        return CardListProblem{CardListProblem::Kind::WrongLength, int(entries.size()), {}, 0, 0};

    QList<qint16> cards;
    for (int k = 0; k < spreadPositionCount; ++k) {
        const int card = cardIndexNamed(entries.at(k));
        if (card < 0)
            return CardListProblem{CardListProblem::Kind::UnknownCard, 0, entries.at(k).trimmed(), k + 1, 0};
        cards.append(qint16(card));
    }
    for (int k = 1; k < spreadPositionCount; ++k) {
        // Only the first k cards are searched, so earlier is the first position that holds the
        // same card: cards repeated at positions 2 and 5 give firstPosition 2 and position 5.
        const qsizetype earlier = cards.first(k).indexOf(cards.at(k));
        if (earlier >= 0)
            return CardListProblem{CardListProblem::Kind::CardTwice, 0, tarotCardName(cards.at(k)).toString(),
                k + 1, int(earlier) + 1};
    }
    return cards;
}

} // namespace velmora
