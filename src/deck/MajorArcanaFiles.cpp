#include "deck/MajorArcanaFiles.h"

#include "tables/CardNames.h"
#include "tables/TarotDeck.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace velmora {

namespace {

constexpr int majorArcanaCount = 22;

// The card a stem of two digits stands for in the Rider-Waite-Smith order, or -1.
int cardByNumber(const QString& stem)
{
    if (stem.size() != 2 || !stem.at(0).isDigit() || !stem.at(1).isDigit())
        return -1;
    const int number = stem.toInt();
    return number < majorArcanaCount ? majorArcanaIndex(number) : -1;
}

QString cardName(int cardIndex)
{
    return tarotCardName(cardIndex).toString();
}

} // namespace

bool isPlainFileStem(const QString& stem)
{
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        return false;
    return std::none_of(stem.cbegin(), stem.cend(),
        [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}

MajorArcanaFiles matchMajorArcanaFiles(
    const QStringList& stemsInFolder, const QList<std::pair<QString, QString>>& names)
{
    MajorArcanaFiles files;
    const auto fault = [&files](MajorArcanaFault::Where where, const QString& stem, const QString& problem) {
        files.faults.append({where, stem, problem});
    };

    QHash<QString, QString> inFolder; // by case-folded stem, as the folder spells it
    for (const QString& stem : stemsInFolder) {
        if (!inFolder.contains(stem.toCaseFolded()))
            inFolder.insert(stem.toCaseFolded(), stem);
    }

    std::array<QString, majorArcanaCount> namedBy; // the entry that named each card first
    QSet<QString> named; // case-folded stems whose entry named one of the 22
    QHash<QString, QString> fileGivenBy; // case-folded stem: the entry that gave it a card
    for (const auto& [stem, name] : names) {
        if (!isPlainFileStem(stem)) {
            fault(MajorArcanaFault::Where::NameTable, stem,
                QStringLiteral("The entry \"%1\" names no file inside the deck's folder").arg(stem));
            continue;
        }
        const int card = cardIndexNamed(name);
        if (card < 0 || card >= majorArcanaCount)
            continue; // the name says nothing: the file's number decides
        named.insert(stem.toCaseFolded());
        if (!namedBy[card].isEmpty()) {
            fault(MajorArcanaFault::Where::NameTable, stem,
                QStringLiteral("The entries \"%1\" and \"%2\" both name %3; the second is passed over")
                    .arg(namedBy[card], stem, cardName(card)));
            continue;
        }
        // File names are matched without regard to case, so "Fool" and "fool" are one file, which
        // shows one card only.
        if (const auto earlier = fileGivenBy.constFind(stem.toCaseFolded());
            earlier != fileGivenBy.constEnd()) {
            fault(MajorArcanaFault::Where::NameTable, stem,
                QStringLiteral("The entries \"%1\" and \"%2\" name the same file; the second is passed over")
                    .arg(earlier.value(), stem));
            continue;
        }
        fileGivenBy.insert(stem.toCaseFolded(), stem);
        namedBy[card] = stem;
        const auto file = inFolder.constFind(stem.toCaseFolded());
        if (file == inFolder.constEnd()) {
            fault(MajorArcanaFault::Where::PictureFolder, stem,
                QStringLiteral("Missing: the name table gives this file to %1").arg(cardName(card)));
            continue;
        }
        files.stems[card] = file.value();
    }

    for (const QString& stem : stemsInFolder) {
        const int card = cardByNumber(stem);
        if (card < 0 || named.contains(stem.toCaseFolded()) || !namedBy[card].isEmpty()
            || !files.stems[card].isEmpty())
            continue;
        files.stems[card] = stem;
    }

    for (int card = 0; card < majorArcanaCount; ++card) {
        if (files.stems[card].isEmpty() && namedBy[card].isEmpty())
            fault(MajorArcanaFault::Where::PictureFolder, QString(),
                QStringLiteral("No picture shows %1").arg(cardName(card)));
    }
    return files;
}

} // namespace velmora
