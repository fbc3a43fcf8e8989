#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <variant>

namespace velmora {

// What is wrong with a list of the cards of a spread drawn by hand.
struct CardListProblem
{
    enum class Kind {
        WrongLength, // the list does not have one card for each position
        UnknownCard, // an entry names no card (or nothing at all)
        CardTwice, // one card is given for two positions
    };
    Kind kind = Kind::WrongLength;
    int length = 0; // WrongLength: how many entries the list has
    QString name; // UnknownCard: the entry as given; CardTwice: the card's name
    int position = 0; // UnknownCard: its position; CardTwice: the later of the two (1 to 9)
    int firstPosition = 0; // CardTwice: the earlier of the two

    // The problem in a sentence: "The card "Queen of Stars" in position 4 is not in the deck."
    QString message() const;
};

// Reads the cards of a spread drawn by hand, their names separated by commas in the order of the
// positions ("The Fool, Queen of Swords, ..."), into deck indexes, position 1 first; or the first
// problem: a list of other than spreadPositionCount entries, then the first entry that names no
// card, then the first card given twice. Names are matched as CardNames.h says: without regard
// to case, with "The" optional and "Judgment" for "Judgement"; blanks around a name are ignored.
std::variant<QList<qint16>, CardListProblem> readCardList(QStringView list);

} // namespace velmora
