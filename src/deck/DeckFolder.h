#pragma once

#include "deck/DeckManifest.h"
#include "platform/ConfinedFolder.h"
#include "platform/Result.h"
#include "tables/CardPictureSource.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <array>
#include <memory>

class QFile;

namespace velmora {

// One thing wrong with a deck: the file or folder it concerns, relative to the deck's folder
// ("h750/minor_arcana/cups/seven.jpg", "names/en.toml"; empty for the deck's folder itself), and
// what is wrong with it.
struct DeckFault
{
    QString file;
    QString problem;
};

// A deck folder laid out as Linux deck viewers lay them out: deck.toml, names/en.toml, and the
// pictures in folders by height, h750/major_arcana/NN.jpg and h750/minor_arcana/<suit>/<rank>.jpg.
// Which Major Arcana file is which card the name table decides (see MajorArcanaFiles.h); the
// minor cards are found by suit and rank. A card whose file is missing, leads outside the folder,
// is no picture or claims a huge size keeps its placeholder, and the fault is kept for the report;
// so is a TOML file that is not TOML (names/en.toml unread leaves the Major Arcana unknown, and
// so without pictures). Nothing outside the folder is ever opened (see ConfinedFolder.h).
class DeckFolder final : public CardPictureSource
{
public:
    // The deck in folder, its name table read and each card's file found and its header read; no
    // picture is decoded. Of the picture folders the lowest at least pictureHeight tall is taken,
    // or the tallest where none is; a card missing there is looked for in the others in turn.
    static std::shared_ptr<DeckFolder> load(const QString& folder, int pictureHeight = 500,
        ConfinedFolder::Resolution resolution = ConfinedFolder::Resolution::Kernel);

    QString folder() const { return m_folder; }
    // The deck's name from deck.toml, or the name of its folder where it gives none.
    QString name() const;
    const DeckManifest& manifest() const { return m_manifest; }

    // The file that shows a card (0 to 77), relative to the folder; empty where none can.
    QString cardFile(int cardIndex) const;
    // Opens that file for reading, confined to the folder.
    Result<void> openCardFile(int cardIndex, QFile& file) const;

    // What is wrong with the deck: found while loading, and since then while decoding pictures.
    QList<DeckFault> faults() const;

    QImage cardPicture(int cardIndex, QSize box, int scale = 1) const override;
    QString cardAltText(int cardIndex) const override;

private:
    DeckFolder(QString folder, std::shared_ptr<ConfinedFolder> root);
    void addFault(const QString& file, const QString& problem) const;
    void readManifest();
    // The name table; false when it is there but cannot be read as one.
    bool readNameTable(DeckNameTable* names);
    void findCards(int pictureHeight);
    void checkPictures();

    QString m_folder;
    std::shared_ptr<ConfinedFolder> m_root; // null when the folder cannot be opened
    DeckManifest m_manifest;
    std::array<QString, 78> m_files; // by cardIndex
    std::array<QString, 78> m_altTexts;
    // The faults are guarded, so that a report can be read while a picture is decoded elsewhere:
    // nothing here holds a pixmap, so a deck may be read and decoded off the GUI thread.
    mutable QMutex m_faultsLock;
    mutable QList<DeckFault> m_faults;
    mutable std::array<bool, 78> m_undecodable = {};
};

} // namespace velmora
