/*
 * Loads a deck folder through a ConfinedFolder root and maps each of the 78 card indices to a
 * picture file and an alt text. load opens the root, then reads the manifest, finds the cards and
 * checks each picture's header, in that order, because checkPictures reads the files findCards
 * filled in. No problem stops the load: each is appended to the guarded fault list, and the
 * affected cards are left without a file. After loading, cardPicture decodes on demand; a picture
 * that fails is added as a fault and flagged so it is not decoded again. The helpers index picture
 * files by case-folded stem and rank the height folders, and CardFolder merges one card folder's
 * listings across all heights, best first.
 */
#include "deck/DeckFolder.h"

#include "deck/MajorArcanaFiles.h"
#include "deck/PictureReader.h"
#include "tables/TarotDeck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>

namespace velmora {

namespace {

// Card indices run 0 to 21 for the Major Arcana, then 22 + 14 × suit + rank, in the order of suits
// and ranks below, 78 in all.
constexpr int majorArcanaCount = 22;
constexpr int ranksPerSuit = 14;
const char* const suits[] = {"wands", "cups", "swords", "pentacles"};
const char* const ranks[] = {"ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "page", "knight", "queen", "king"};
const QString manifestFile = QStringLiteral("deck.toml");
const QString nameTableFile = QStringLiteral("names/en.toml");

Result<QByteArray> readTomlFile(const ConfinedFolder& root, const QString& path)
{
    QFile file;
    if (const auto opened = root.openFile(file, path); !opened)
        return opened.failure();
    // A file over the limit is refused before it is read, and the read itself is still capped at
    // the limit plus one byte.
    if (file.size() > deckTomlSizeLimit)
        return Failure{QStringLiteral("The file is larger than %1 KB").arg(deckTomlSizeLimit / 1024)};
    const QByteArray bytes = file.read(deckTomlSizeLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return Failure{file.errorString()};
    return bytes;
}

// The picture files of one folder by case-folded stem; of two files of one stem, the format the
// deck's folders prefer. Files of other formats, and the variants of a card ("06.two_women.png"),
// are no concern of the program's.
QHash<QString, QString> picturesIn(const QStringList& fileNames)
{
    const QList<PictureFormat>& formats = deckPictureFormats();
    QHash<QString, std::pair<qsizetype, QString>> best;
    for (const QString& fileName : fileNames) {
        // Only names with exactly one dot, not in first place, count: "06.two_women.png" and
        // ".png" are both skipped.
        const qsizetype dot = fileName.indexOf(u'.');
        if (dot <= 0 || dot != fileName.lastIndexOf(u'.'))
            continue;
        // The suffix is lowercased before it is compared with each format's suffix.
        const QByteArray suffix = fileName.mid(dot + 1).toLower().toLatin1();
        const auto format = std::find_if(formats.cbegin(), formats.cend(),
            [&suffix](const PictureFormat& f) { return f.suffix == suffix; });
        if (format == formats.cend())
            continue;
        const QString stem = fileName.left(dot).toCaseFolded();
        // A format's rank is its position in deckPictureFormats(), and a lower rank replaces a
        // file already kept for that stem. For example, if png came before jpg, "01.jpg" followed
        // by "01.png" keeps "01.png".
        const qsizetype rank = format - formats.cbegin();
        const auto kept = best.constFind(stem);
        if (kept == best.cend() || rank < kept->first)
            best.insert(stem, {rank, fileName});
    }
    QHash<QString, QString> pictures;
    for (auto it = best.cbegin(); it != best.cend(); ++it)
        pictures.insert(it.key(), it->second);
    return pictures;
}

// The folders of pictures by height (h750, h1200 ...), best first for pictures wanted at height:
// the lowest at least that tall, then the others nearest first, so that pictures are scaled down
// where they can be.
QStringList pictureFolders(const QStringList& topEntries, int height)
{
    // Only "h" followed by 1 to 6 digits without a leading zero counts, so "h0750" and "h" are
    // ignored.
    static const QRegularExpression heightName(QStringLiteral("^h([1-9][0-9]{0,5})$"));
    QList<std::pair<int, QString>> found;
    for (const QString& entry : topEntries) {
        const auto match = heightName.match(entry);
        if (match.hasMatch())
            found.append({match.captured(1).toInt(), entry});
    }
    // Folders at least height tall sort first (false before true), then by distance from height.
    // For example, with height 500, h300, h450, h750 and h1200 sort as h750, h1200, h450, h300.
    const auto rank = [height](int size) { return std::tuple(size < height, std::abs(size - height), size); };
    std::sort(found.begin(), found.end(),
        [&rank](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    QStringList folders;
    for (const auto& [size, name] : found)
        folders.append(name);
    return folders;
}

// One folder of card pictures, such as major_arcana, in each folder of pictures by height.
class CardFolder
{
public:
    CardFolder(const ConfinedFolder& root, const QStringList& heights, const QString& path)
        : m_path(path)
    {
        // Heights whose listing fails are left out, and only the first failure in best-first order
        // is kept for the report.
        for (const QString& height : heights) {
            const auto entries = root.entries(height + u'/' + path);
            if (entries) {
                m_listed.append({height, picturesIn(*entries)});
            } else if (m_failure.isEmpty()) {
                m_failure = entries.reason();
                m_failedAt = height + u'/' + path;
            }
        }
    }

    // False when no height could list the folder, in which case findCards reports a single fault
    // for it.
    bool listed() const { return !m_listed.isEmpty(); }
    // Where the folder of the best height is, and why it could not be read.
    QString failedAt() const { return m_failedAt; }
    QString failure() const { return m_failure; }
    // The folder's path in the best height, where missing files are reported.
    QString bestPath() const { return m_listed.isEmpty() ? m_path : m_listed.first().first + u'/' + m_path; }

    // The stems of the pictures there are, as the first folder that has each spells them.
    QStringList stems() const
    {
        QHash<QString, QString> all;
        for (const auto& [height, pictures] : m_listed) {
            for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
                // The first height, best first, that has a folded stem supplies its spelling: the
                // file name up to its dot, so "Seven.JPG" gives "Seven".
                if (!all.contains(it.key()))
                    all.insert(it.key(), it->left(it->indexOf(u'.')));
            }
        }
        QStringList stems = all.values();
        // Sorting makes the list independent of QHash order.
        stems.sort();
        return stems;
    }

    // The file of a stem in the best height that has it, relative to the deck; empty for none.
    QString file(const QString& stem) const
    {
        for (const auto& [height, pictures] : m_listed) {
            // The stem is case-folded the way picturesIn folded its keys, so "Seven" finds
            // "seven.jpg".
            const auto it = pictures.constFind(stem.toCaseFolded());
            if (it != pictures.cend())
                return height + u'/' + m_path + u'/' + it.value();
        }
        return {};
    }

private:
    QString m_path;
    // For each height, the folded stem maps to its file name, in the order pictureFolders ranked
    // the heights.
    QList<std::pair<QString, QHash<QString, QString>>> m_listed; // by height, best first
    QString m_failure;
    QString m_failedAt;
};

} // namespace

DeckFolder::DeckFolder(QString folder, std::shared_ptr<ConfinedFolder> root)
    : m_folder(std::move(folder))
    , m_root(std::move(root))
{
}

std::shared_ptr<DeckFolder> DeckFolder::load(
    const QString& folder, int pictureHeight, ConfinedFolder::Resolution resolution)
{
    auto root = ConfinedFolder::open(folder, resolution);
    // A folder that cannot be opened still yields a deck, with a null root and a single fault, so
    // a caller always gets an object whose cards all lack files.
    std::shared_ptr<DeckFolder> deck(
        new DeckFolder(folder, root ? std::make_shared<ConfinedFolder>(*root) : nullptr));
    if (!root) {
        deck->addFault({}, QStringLiteral("The deck's folder cannot be opened: %1").arg(root.reason()));
        return deck;
    }
    // findCards must come before checkPictures, which only checks the files findCards set.
    deck->readManifest();
    deck->findCards(pictureHeight);
    deck->checkPictures();
    return deck;
}

QString DeckFolder::name() const
{
    // For example, "/decks/Rider" with no manifest name gives "Rider".
    return m_manifest.name.isEmpty() ? QDir(m_folder).dirName() : m_manifest.name;
}

void DeckFolder::addFault(const QString& file, const QString& problem) const
{
    const QMutexLocker locker(&m_faultsLock);
    m_faults.append({file, problem});
}

QList<DeckFault> DeckFolder::faults() const
{
    const QMutexLocker locker(&m_faultsLock);
    return m_faults;
}

void DeckFolder::readManifest()
{
    const auto bytes = readTomlFile(*m_root, manifestFile);
    // A read failure and a parse failure alike become one fault on deck.toml, and m_manifest then
    // keeps its default.
    const auto manifest = bytes ? readDeckManifest(*bytes) : Result<DeckManifest>(bytes.failure());
    if (manifest)
        m_manifest = *manifest;
    else
        addFault(manifestFile, manifest.reason());
}

bool DeckFolder::readNameTable(DeckNameTable* names)
{
    // The name table may be left out, and then every name says nothing; one that is there must
    // be read.
    const auto inNames = m_root->entries(QStringLiteral("names"));
    // A names folder that cannot be listed is treated as absent, so it returns true with the names
    // left empty.
    if (!inNames || !inNames->contains(QStringLiteral("en.toml")))
        return true;
    const auto bytes = readTomlFile(*m_root, nameTableFile);
    const auto table = bytes ? readDeckNameTable(*bytes) : Result<DeckNameTable>(bytes.failure());
    if (!table) {
        addFault(nameTableFile,
            QStringLiteral("%1. Without it the Major Arcana cannot be told apart, so they show their names")
                .arg(table.reason()));
        // False leaves the Major Arcana unmatched in findCards, so cards 0 to 21 keep no files or
        // alt texts.
        return false;
    }
    *names = *table;
    return true;
}

void DeckFolder::findCards(int pictureHeight)
{
    DeckNameTable names;
    const bool namesRead = readNameTable(&names);

    // The empty path lists the deck's root folder itself.
    const auto top = m_root->entries(QString());
    if (!top) {
        addFault({}, QStringLiteral("The deck's folder cannot be read: %1").arg(top.reason()));
        return;
    }
    const QStringList heights = pictureFolders(*top, pictureHeight);
    // Without a height folder no card can be found, so this is the only fault reported for the
    // cards.
    if (heights.isEmpty()) {
        addFault({}, QStringLiteral("No folder of card pictures (such as h750)"));
        return;
    }

    // A folder that none of the heights has is one fault, not one a card.
    const auto unread = [this](const CardFolder& folder) {
        if (folder.listed())
            return false;
        // The fault names the first height where the listing failed, together with that failure's
        // reason.
        addFault(folder.failedAt(), folder.failure());
        return true;
    };

    const CardFolder majors(*m_root, heights, QStringLiteral("major_arcana"));
    // Matching runs only when the name table was readable and some height lists major_arcana.
    if (namesRead && !unread(majors)) {
        const MajorArcanaFiles matched = matchMajorArcanaFiles(majors.stems(), names.majorArcana);
        for (const MajorArcanaFault& fault : matched.faults) {
            if (fault.where == MajorArcanaFault::Where::NameTable)
                addFault(nameTableFile, fault.problem);
            else
                addFault(fault.stem.isEmpty() ? majors.bestPath() : majors.bestPath() + u'/' + fault.stem,
                    fault.problem);
        }
        for (int card = 0; card < majorArcanaCount; ++card) {
            const QString& stem = matched.stems.at(card);
            // A card the matching left without a stem keeps an empty file and alt text.
            if (stem.isEmpty())
                continue;
            m_files[card] = majors.file(stem);
            // The alt text is looked up by the stem as matched, and is empty where the table has
            // none.
            m_altTexts[card] = names.majorArcanaAltTexts.value(stem);
        }
    }

    for (int suit = 0; suit < 4; ++suit) {
        const QString suitName = QString::fromLatin1(suits[suit]);
        const CardFolder folder(*m_root, heights, QStringLiteral("minor_arcana/") + suitName);
        if (unread(folder))
            continue;
        for (int rank = 0; rank < ranksPerSuit; ++rank) {
            const QString rankName = QString::fromLatin1(ranks[rank]);
            // For example, the seven of cups (suit 1, rank 6) is 22 + 14 + 6 = 42.
            const int card = majorArcanaCount + ranksPerSuit * suit + rank;
            m_files[card] = folder.file(rankName);
            // Each missing rank is its own fault, reported under the best height's path.
            if (m_files[card].isEmpty())
                addFault(folder.bestPath() + u'/' + rankName,
                    QStringLiteral("Missing: no picture shows %1").arg(tarotCardName(card)));
            m_altTexts[card] = names.minorArcanaAltTexts.value(suitName).value(rankName);
        }
    }
}

void DeckFolder::checkPictures()
{
    // Only headers are read. A card whose file cannot be opened or whose header fails is reported
    // and its file cleared, so every later call treats it as having no picture.
    for (int card = 0; card < tarotDeckSize; ++card) {
        if (m_files[card].isEmpty())
            continue;
        QFile file;
        auto size = Result<QSize>(Failure{});
        if (const auto opened = m_root->openFile(file, m_files[card]); !opened)
            size = opened.failure();
        else
            size = readPictureSize(file, pictureDecoderFor(m_files[card]));
        if (!size) {
            addFault(m_files[card], size.reason());
            m_files[card].clear();
        }
    }
}

QString DeckFolder::cardFile(int cardIndex) const
{
    // An index out of range, such as -1 or 78, gives an empty path, which the callers here take as
    // no picture.
    return cardIndex >= 0 && cardIndex < tarotDeckSize ? m_files[cardIndex] : QString();
}

Result<void> DeckFolder::openCardFile(int cardIndex, QFile& file) const
{
    const QString path = cardFile(cardIndex);
    if (path.isEmpty() || !m_root)
        return Failure{QStringLiteral("The deck has no picture of %1").arg(tarotCardName(cardIndex))};
    return m_root->openFile(file, path);
}

QImage DeckFolder::cardPicture(int cardIndex, QSize box, int scale) const
{
    // The range check in cardFile runs first, so m_undecodable is only indexed within range.
    if (cardFile(cardIndex).isEmpty())
        return {};
    {
        // The flag is read under the lock because another thread decoding the same card may set
        // it.
        const QMutexLocker locker(&m_faultsLock);
        if (m_undecodable[cardIndex])
            return {};
    }
    QFile file;
    auto picture = Result<QImage>(Failure{});
    // The file is opened and decoded outside the lock, so faults() and other decodes are not held
    // up meanwhile.
    if (const auto opened = openCardFile(cardIndex, file); !opened)
        picture = opened.failure();
    else
        picture = readPicture(file, pictureDecoderFor(m_files[cardIndex]), box, scale);
    if (picture)
        return *picture;
    // Said once, and not tried again: the file is no better the second time.
    addFault(m_files[cardIndex], picture.reason());
    // The flag is set only after addFault returns, since addFault takes this same lock itself and
    // a QMutex is not recursive by default.
    const QMutexLocker locker(&m_faultsLock);
    m_undecodable[cardIndex] = true;
    return {};
}

QString DeckFolder::cardAltText(int cardIndex) const
{
    // A card whose header check cleared its file gets no alt text, while a card that only failed
    // to decode keeps its alt text.
    return cardFile(cardIndex).isEmpty() ? QString() : m_altTexts[cardIndex];
}

} // namespace velmora
