/*
 * Keeps the process-wide chosen deck in one function-local static that starts as the built-in deck
 * with no folder. chooseDeck finds the deck by id, loads its folder, points the card pictures at
 * it and records it. The report functions read that record, and take the name and faults from the
 * loaded folder when there is one, so faults found later while decoding show up in later reports.
 */
#include "deck/DeckChoice.h"

#include "tables/CardPictures.h"

#include <QStringList>
#include <memory>

namespace velmora {

namespace {

struct Chosen
{
    InstalledDeck deck;
    std::shared_ptr<const DeckFolder> folder; // null for the built-in deck
};

Chosen& chosen()
{
    // The built-in deck has an empty folder path and a null folder, so its report never lists
    // faults.
    static Chosen deck{{builtInDeckId(), builtInDeckName(), QString()}, nullptr};
    return deck;
}

} // namespace

Result<DeckReport> chooseDeck(const QString& id, const QList<InstalledDeck>& installed)
{
    const auto match = std::find_if(
        installed.cbegin(), installed.cend(), [&id](const InstalledDeck& deck) { return deck.id == id; });
    if (match == installed.cend()) {
        QStringList ids;
        for (const InstalledDeck& deck : installed)
            ids.append(deck.id);
        // With nothing installed, the list after the colon is empty.
        return Failure{QStringLiteral("There is no deck \"%1\". The decks installed are: %2.")
                           .arg(id, ids.join(QStringLiteral(", ")))};
    }
    std::shared_ptr<const DeckFolder> folder;
    // An installed deck with an empty folder path loads no folder, and null is handed to
    // setCardPictureSource.
    if (!match->folder.isEmpty())
        folder = DeckFolder::load(match->folder);
    setCardPictureSource(folder);
    chosen() = {*match, folder};
    return chosenDeckReport();
}

QString chosenDeckId()
{
    return chosen().deck.id;
}

DeckReport chosenDeckReport()
{
    const Chosen& deck = chosen();
    return {deck.deck.id, deck.folder ? deck.folder->name() : deck.deck.name, deck.deck.folder,
        deck.folder ? deck.folder->faults() : QList<DeckFault>()};
}

QString deckReportText(const DeckReport& report)
{
    if (report.faults.isEmpty())
        return {};
    QStringList lines{QStringLiteral("The deck \"%1\" (%2) has faults; a card they touch shows its name "
                                     "instead of a picture:")
                          .arg(report.deckName, report.folder)};
    for (const DeckFault& fault : report.faults) {
        // A fault with no file, meaning the deck's folder itself, is indented alone; others read "
        // file: problem".
        lines.append(fault.file.isEmpty() ? QStringLiteral("  %1").arg(fault.problem)
                                          : QStringLiteral("  %1: %2").arg(fault.file, fault.problem));
    }
    return lines.join(u'\n');
}

} // namespace velmora
