#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <span>

namespace velmora {

// One card linked to a number: a Major Arcana card under its own name, or a rank of the Minor
// Arcana ("The Sevens - Minor Arcana") shown with one suit's picture.
struct NumberCard
{
    qint16 number;
    qint16 position; // 0 is the first card of the set
    QStringView title;
    qint16 deckCard; // the card of the deck whose keywords it shows: itself for a Major Arcana card
    QStringView pictureKey;

    QStringView keywords() const;
    // A Major Arcana card carries its deck description; the Minor Arcana ranks have their own.
    QString description() const;
};

// The one to four cards of a number, in their fixed order.
struct NumberCardSet
{
    qint16 number;
    std::span<const NumberCard> cards;

    qint16 size() const { return qint16(cards.size()); }
};

// The card set of a number, or none for a number outside 1 to 9, 11, 22.
std::optional<NumberCardSet> cardSetFor(qint16 number);

// All 31 cards of all sets, set after set.
std::span<const NumberCard> allNumberCards();

} // namespace velmora
