/*
 * Turns the two packed picture lists and the deck credits into index.json, then into cards.qrc,
 * which names index.json and every picture file for rcc. Both go through save(), so a failed write
 * stops the run before the next file.
 */
#include "ResourceFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace velmora::deckpack {

namespace {

QJsonArray toJson(const QList<PackedPicture>& pictures)
{
    QJsonArray array;
    for (const PackedPicture& picture : pictures) {
        array.append(QJsonObject{{"key", picture.key}, {"card", picture.cardName}, {"alt", picture.altText},
            {"files", QJsonArray::fromStringList(picture.files)}});
    }
    return array;
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed or short
// write leaves any earlier file at path untouched.
bool save(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeResourceFiles(const QString& outputFolder, const DeckCredits& credits,
    const QList<PackedPicture>& spreadPictures, const QList<PackedPicture>& numberCardPictures,
    QString* error)
{
    const QDir folder(outputFolder);
    QJsonObject index{{"spread", toJson(spreadPictures)}, {"numberCards", toJson(numberCardPictures)}};
    // Plain faces pass empty credits, so the name test leaves the "deck" object out of index.json
    // entirely.
    if (!credits.name.isEmpty()) {
        index.insert("deck",
            QJsonObject{{"id", credits.id}, {"name", credits.name}, {"author", credits.author},
                {"license", credits.license}, {"attribution", credits.attribution}});
    }
    if (!save(folder.filePath(QStringLiteral("index.json")),
            QJsonDocument(index).toJson(QJsonDocument::Indented), error))
        return false;

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/cards\">\n";
    qrc += "    <file>index.json</file>\n";
    // Spread files come first, then number-card files, each escaped so that a file name containing
    // & or < stays valid XML.
    for (const QList<PackedPicture>* set : {&spreadPictures, &numberCardPictures}) {
        for (const PackedPicture& picture : *set) {
            for (const QString& file : picture.files)
                qrc += "    <file>" + file.toHtmlEscaped().toUtf8() + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    return save(folder.filePath(QStringLiteral("cards.qrc")), qrc, error);
}

} // namespace velmora::deckpack
