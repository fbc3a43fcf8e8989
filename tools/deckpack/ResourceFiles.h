#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::deckpack {

// A picture as the program looks it up: its key, the card it shows, the alt text that becomes its
// accessible description, and its files relative to the output folder (normal size first, then
// double size).
struct PackedPicture
{
    QString key;
    QString cardName;
    QString altText;
    QStringList files;
};

// Where the pictures came from, shown with the program's credits.
struct DeckCredits
{
    QString id; // the name of the deck's folder
    QString name;
    QString author;
    QString license;
    QString attribution;
};

// Writes index.json (the keys, alt texts and files of both picture sets, and the credits; empty
// credits for plain faces) and then cards.qrc, which lists index.json and every picture under
// the /cards prefix. The .qrc is written last: the build takes it as the sign that all is done.
bool writeResourceFiles(const QString& outputFolder, const DeckCredits& credits,
    const QList<PackedPicture>& spreadPictures, const QList<PackedPicture>& numberCardPictures,
    QString* error);

} // namespace velmora::deckpack
