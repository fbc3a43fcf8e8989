#pragma once

#include <QHash>
#include <QString>

namespace velmora::deckpack {

// One card of a deck folder: its name in the deck's English names file, its alt text and the scan.
struct DeckCard
{
    QString name;
    QString altText;
    QString scanPath;
};

// A deck folder: deck.toml describes the deck,
// names/en.toml names each card and its alt text under the file stem of its scan, and the scans lie
// in one folder per height (h750/major_arcana/NN.jpg, h750/minor_arcana/<suit>/<rank>.jpg).
class DeckFolder
{
public:
    // Reads the folder, taking the scans from the lowest height folder that is at least
    // minimumHeight tall (the tallest one if none is). False with errorString() on any fault.
    bool load(const QString& folder, int minimumHeight);
    QString errorString() const { return m_error; }

    // The card of that name (compared by matchingName()), or nullptr.
    const DeckCard* findCard(const QString& name) const;

    QString deckName() const { return m_deckName; }
    QString author() const { return m_author; }
    QString license() const { return m_license; }
    QString attribution() const { return m_attribution; }
    QString scanFolder() const { return m_scanFolder; }

private:
    bool fail(const QString& error);

    QHash<QString, DeckCard> m_cards; // by matching name
    QString m_deckName;
    QString m_author;
    QString m_license;
    QString m_attribution;
    QString m_scanFolder;
    QString m_error;
};

} // namespace velmora::deckpack
