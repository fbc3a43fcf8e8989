#pragma once

#include "deck/DeckFolder.h"
#include "deck/DeckLibrary.h"
#include "platform/Result.h"

#include <QList>
#include <QString>

namespace velmora {

// The deck every card picture of the program follows (the calls of tables/CardPictures.h): the
// built-in deck until another is chosen. What is wrong with the chosen deck is kept in its report.

struct DeckReport
{
    QString deckId;
    QString deckName;
    QString folder; // empty for the built-in deck
    QList<DeckFault> faults;
};

// Chooses the installed deck of that id: its folder is read (which file is which card, each
// picture's header, no picture decoded) and every picture call takes its pictures from it from
// now on. A deck with faults is chosen all the same, the cards it cannot show keeping their
// placeholders; its report names them. Fails, changing nothing, only when no installed deck has
// that id; the reason lists the ids there are.
Result<DeckReport> chooseDeck(const QString& id, const QList<InstalledDeck>& installed = installedDecks());

// The chosen deck's id, and its report as it stands: pictures that fail to decode when first
// shown add to it.
QString chosenDeckId();
DeckReport chosenDeckReport();

// The report as the reader is told it: the deck and each file with what is wrong, one a line; empty
// for a deck without faults.
QString deckReportText(const DeckReport& report);

} // namespace velmora
