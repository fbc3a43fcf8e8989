/*
 * Loads a deck folder so that its cards can be looked up by name. load reads the deck's credits
 * from deck.toml and every group's names and alt texts from names/en.toml, picks one scan folder
 * by height and finds a picture for each card. Each card is stored under the key matchingName
 * gives for its name, and findCard looks names up through that same function. Every failure
 * records its message through fail and ends the load at once, so a failed load keeps whatever was
 * read before it.
 */
#include "DeckFolder.h"

#include "CardOrder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <optional>
#include <toml++/toml.h>

namespace velmora::deckpack {

namespace {

QString text(const toml::node_view<const toml::node>& node)
{
    // A missing key, or a value that is not a string, gives an empty text rather than an error, so
    // absent credits stay empty.
    return QString::fromStdString(node.value_or(std::string()));
}

std::optional<toml::table> readToml(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const std::string source = path.toStdString();
    try {
        // The path is handed to the parser as the source name, so a parse error can name the file
        // it came from.
        return toml::parse(std::string_view(bytes.constData(), size_t(bytes.size())), source);
    } catch (const toml::parse_error& e) {
        *error = QStringLiteral("%1:%2: %3")
                     .arg(path)
                     .arg(e.source().begin.line)
                     .arg(QString::fromUtf8(e.description().data(), qsizetype(e.description().size())));
        return std::nullopt;
    }
}

// The scan folder to take: the lowest height folder (h750, h1500, ...) that is tall enough, so
// that every picture is scaled down; the tallest one if none is.
QString chooseScanFolder(const QString& deckFolder, int minimumHeight)
{
    // Only names that are wholly "h" followed by digits count; any other sub-folder is ignored.
    static const QRegularExpression heightName(QStringLiteral("^h(\\d+)$"));
    QMap<int, QString> byHeight;
    for (const QString& name : QDir(deckFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto match = heightName.match(name);
        if (match.hasMatch())
            byHeight.insert(match.captured(1).toInt(), name);
    }
    if (byHeight.isEmpty())
        return {};
    // lowerBound gives the first height at or above the minimum. With h750 and h1500 present, a
    // minimum of 1000 picks h1500, and a minimum of 2000 finds nothing, so the last and tallest,
    // h1500, is taken.
    const auto tallEnough = byHeight.lowerBound(minimumHeight);
    const QString chosen = tallEnough != byHeight.end() ? tallEnough.value() : byHeight.last();
    return QDir(deckFolder).filePath(chosen);
}

QString findScan(const QString& folder, const QString& stem)
{
    // The suffixes are tried in this order, so a .jpg is taken before a .png with the same stem.
    for (const char* suffix : {".jpg", ".jpeg", ".png", ".webp"}) {
        const QString path = folder + u'/' + stem + QLatin1String(suffix);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

} // namespace

bool DeckFolder::fail(const QString& error)
{
    m_error = error;
    return false;
}

bool DeckFolder::load(const QString& folder, int minimumHeight)
{
    // The map is emptied first so that cards from an earlier load never carry over into this one.
    m_cards.clear();
    const QDir dir(folder);
    QString error;
    const auto deck = readToml(dir.filePath(QStringLiteral("deck.toml")), &error);
    if (!deck)
        return fail(error);
    const auto names = readToml(dir.filePath(QStringLiteral("names/en.toml")), &error);
    if (!names)
        return fail(error);

    m_deckName = text((*deck)["deck"]["name"]);
    m_author = text((*deck)["deck"]["author"]);
    m_license = text((*deck)["deck"]["license"]);
    m_attribution = text((*deck)["deck"]["attribution"]);

    m_scanFolder = chooseScanFolder(folder, minimumHeight);
    if (m_scanFolder.isEmpty())
        return fail(QStringLiteral("%1 has no scan folder (h750 or the like)").arg(folder));

    // Each group of names: its table in names/en.toml, its alt texts and its scan sub-folder.
    struct Group
    {
        const toml::table* names;
        const toml::table* altTexts;
        QString subFolder;
    };
    QList<Group> groups;
    // A missing alt_text table is allowed and only leaves alt texts empty; a missing names table
    // gives a null pointer, and the loop below rejects it.
    groups.append({(*names)["major_arcana"].as_table(), names->at_path("alt_text.major_arcana").as_table(),
        QStringLiteral("major_arcana")});
    // Each key under minor_arcana is a suit. The suit's name selects its alt texts and its
    // sub-folder minor_arcana/<suit>.
    if (const toml::table* minors = (*names)["minor_arcana"].as_table()) {
        for (const auto& [suit, table] : *minors) {
            const std::string suitName(suit.str());
            groups.append({table.as_table(), names->at_path("alt_text.minor_arcana." + suitName).as_table(),
                QStringLiteral("minor_arcana/") + QString::fromStdString(suitName)});
        }
    }

    for (const Group& group : groups) {
        if (!group.names)
            return fail(QStringLiteral("names/en.toml lacks the names of %1").arg(group.subFolder));
        for (const auto& [key, value] : *group.names) {
            // The key is both the card's entry in the alt texts and the stem of its scan file.
            const QString stem = QString::fromStdString(std::string(key.str()));
            DeckCard card;
            // A value that is not a string gives an empty name, which is refused just below.
            card.name = QString::fromStdString(value.value_or(std::string()));
            if (group.altTexts)
                card.altText = QString::fromStdString((*group.altTexts)[key.str()].value_or(std::string()));
            card.scanPath = findScan(m_scanFolder + u'/' + group.subFolder, stem);
            if (card.name.isEmpty())
                return fail(QStringLiteral("%1 %2 has no name").arg(group.subFolder, stem));
            if (card.scanPath.isEmpty())
                return fail(QStringLiteral("no scan for %1 (%2/%3/%4.*)")
                                .arg(card.name, m_scanFolder, group.subFolder, stem));
            // Duplicates are judged by the matching key, so two different names that matchingName
            // turns into the same key count as the same card.
            const QString match = matchingName(card.name);
            if (m_cards.contains(match))
                return fail(QStringLiteral("the deck names two cards \"%1\"").arg(card.name));
            m_cards.insert(match, card);
        }
    }
    return true;
}

const DeckCard* DeckFolder::findCard(const QString& name) const
{
    // The pointer refers into m_cards and is good only until the next load.
    const auto it = m_cards.constFind(matchingName(name));
    return it == m_cards.constEnd() ? nullptr : &it.value();
}

} // namespace velmora::deckpack
