/*
 * Lists the decks a reader can choose: the built-in one, then each folder under the data folders'
 * tarot/decks that holds a deck.toml. A deck is named by its manifest, or else by its folder.
 * deckIn reads one folder. installedDecks walks the library folders in order, keeps the first deck
 * for each folder name, and sorts the result by name.
 */
#include "deck/DeckLibrary.h"

#include "deck/DeckManifest.h"
#include "platform/ConfinedFolder.h"
#include "tables/CardPictures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace velmora {

namespace {

// The deck in a folder, or nothing where the folder holds no deck.toml.
std::optional<InstalledDeck> deckIn(const QString& folder)
{
    const auto root = ConfinedFolder::open(folder);
    if (!root)
        return std::nullopt;
    QFile file;
    if (!root->openFile(file, QStringLiteral("deck.toml")))
        return std::nullopt;
    InstalledDeck deck{QDir(folder).dirName(), QDir(folder).dirName(), folder};
    // An oversized or unparsable deck.toml still lists the deck, under its folder's name.
    if (file.size() <= deckTomlSizeLimit) {
        const auto manifest = readDeckManifest(file.read(deckTomlSizeLimit));
        if (manifest && !manifest->name.trimmed().isEmpty())
            deck.name = manifest->name.simplified();
    }
    return deck;
}

} // namespace

QStringList deckLibraryFolders()
{
    QStringList folders;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir(data).filePath(QStringLiteral("tarot/decks")));
    return folders;
}

QList<InstalledDeck> installedDecks(const QStringList& libraryFolders)
{
    const InstalledDeck builtIn{builtInDeckId(), builtInDeckName(), QString()};
    // Seeded with the built-in id so that a folder of that name is skipped.
    QSet<QString> taken{builtIn.id};
    QList<InstalledDeck> folders;
    for (const QString& library : libraryFolders) {
        const QDir dir(library);
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (taken.contains(name))
                continue;
            if (auto deck = deckIn(dir.filePath(name))) {
                // Only a folder that holds a deck claims its name. An earlier folder without a
                // deck.toml leaves the name free for a later library.
                taken.insert(name);
                folders.append(*deck);
            }
        }
    }
    std::stable_sort(folders.begin(), folders.end(), [](const InstalledDeck& a, const InstalledDeck& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    // Added after sorting so that the built-in deck stays first whatever its name.
    folders.prepend(builtIn);
    return folders;
}

} // namespace velmora
