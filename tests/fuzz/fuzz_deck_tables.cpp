// A deck's two TOML files as the program reads them from a reader's deck folder: deck.toml and
// the name table names/en.toml, each input read as both. The name table's Major Arcana entries
// are then matched to a folder holding the files 00 to 21 and a few of the deck's own, and the
// match is checked: no file shows two cards, a file is only ever one the folder has, an entry that
// is no plain file name refers to no file, and a card a plain entry names keeps that entry's file.

#include "FuzzSupport.h"
#include "deck/DeckManifest.h"
#include "deck/MajorArcanaFiles.h"
#include "tables/CardNames.h"

#include <QCoreApplication>
#include <QSet>

using namespace velmora;

namespace {

const QStringList folder = [] {
    QStringList stems;
    for (int number = 0; number < 22; ++number)
        stems.append(QStringLiteral("%1").arg(number, 2, 10, QChar(u'0')));
    stems << QStringLiteral("Fool_Card") << QStringLiteral("happy_squirrel") << QStringLiteral("22");
    return stems;
}();

void checkFailure(const QString& reason)
{
    FUZZ_CHECK(reason.startsWith(QLatin1String("Not TOML at line "))
            || reason.startsWith(QLatin1String("The file is")),
        reason);
}

void checkMatch(const DeckNameTable& names)
{
    const MajorArcanaFiles files = matchMajorArcanaFiles(folder, names.majorArcana);
    QSet<QString> inFolder;
    for (const QString& stem : folder)
        inFolder.insert(stem.toCaseFolded());

    QSet<QString> used;
    for (const QString& stem : files.stems) {
        if (stem.isEmpty())
            continue;
        FUZZ_CHECK(inFolder.contains(stem.toCaseFolded()), stem);
        FUZZ_CHECK(!used.contains(stem.toCaseFolded()), QStringLiteral("%1 shows two cards").arg(stem));
        used.insert(stem.toCaseFolded());
    }

    // The first plain entry that names a card, in the table's order, gives it its file, unless an
    // earlier entry took that file.
    QSet<int> named;
    QSet<QString> given;
    for (const auto& entry : names.majorArcana) {
        const QString& stem = entry.first;
        const int card = cardIndexNamed(entry.second);
        if (!isPlainFileStem(stem)) {
            const bool reported
                = std::any_of(files.faults.cbegin(), files.faults.cend(), [&stem](const auto& fault) {
                      return fault.where == MajorArcanaFault::Where::NameTable && fault.stem == stem;
                  });
            FUZZ_CHECK(reported, stem);
            continue;
        }
        if (card < 0 || card >= 22 || named.contains(card))
            continue;
        // A file already given to a card (its name spelt in another case) gives no second one.
        if (given.contains(stem.toCaseFolded()))
            continue;
        given.insert(stem.toCaseFolded());
        named.insert(card);
        const QString expected = inFolder.contains(stem.toCaseFolded()) ? stem.toCaseFolded() : QString();
        FUZZ_CHECK(files.stems.at(card).toCaseFolded() == expected,
            QStringLiteral("%1 is %2, not %3").arg(entry.second, files.stems.at(card), stem));
    }
    for (const MajorArcanaFault& fault : files.faults)
        FUZZ_CHECK(!fault.problem.isEmpty(), fault.stem);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QCoreApplication app(fuzz::qtArgc, fuzz::qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView toml(reinterpret_cast<const char*>(data), qsizetype(size));

    const auto manifest = readDeckManifest(toml);
    if (manifest)
        FUZZ_CHECK(manifest->aspectRatio >= 0 && manifest->aspectRatio < 100,
            QString::number(manifest->aspectRatio));
    else
        checkFailure(manifest.reason());

    const auto names = readDeckNameTable(toml);
    FUZZ_CHECK(names.ok() == manifest.ok(), names.reason() + manifest.reason());
    if (names)
        checkMatch(*names);
    else
        checkFailure(names.reason());
    return 0;
}
