#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// A deck the reader can choose: its id (the name of its folder, as "--deck" takes it), its name
// as the deck gives it, and its folder (empty for the deck built into the program).
struct InstalledDeck
{
    QString id;
    QString name;
    QString folder;
};

// The folders decks are installed in, searched in this order: tarot/decks in the user's data
// folder ($XDG_DATA_HOME, so ~/.local/share/tarot/decks), then in each of the system's
// ($XDG_DATA_DIRS).
QStringList deckLibraryFolders();

// The decks there are: the built-in deck first, then every folder directly in a library folder
// that holds a deck.toml, by name. Each id is listed once: the built-in deck keeps its own, and of
// two folders of one name the one in the earlier library folder is taken. A deck whose deck.toml
// is not TOML is listed all the same, by its folder's name, so that choosing it reports why.
QList<InstalledDeck> installedDecks(const QStringList& libraryFolders = deckLibraryFolders());

} // namespace velmora
