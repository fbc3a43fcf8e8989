/*
 * Reads a deck's deck.toml and its names tables from raw bytes into Qt values. parsed() checks the
 * size and parses, turning a parse error into a Failure that gives its line. The helpers text(),
 * texts(), textsByKey() and textsBySuit() then pick out string values. Missing nodes and values of
 * other types give empty results, so a well-formed file with unexpected content does not fail.
 */
#include "deck/DeckManifest.h"

#include <optional>
#include <string_view>
#include <toml++/toml.h>

namespace velmora {

namespace {

QString fromToml(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Result<toml::table> parsed(QByteArrayView bytes)
{
    // Checked before parsing, so an oversized file never reaches the parser; a limit of 1024 *
    // 1024 shows as 1024 KB.
    if (bytes.size() > deckTomlSizeLimit)
        return Failure{QStringLiteral("The file is larger than %1 KB").arg(deckTomlSizeLimit / 1024)};
    try {
        return toml::parse(std::string_view(bytes.data(), size_t(bytes.size())));
    } catch (const toml::parse_error& error) {
        return Failure{QStringLiteral("Not TOML at line %1: %2")
                           .arg(error.source().begin.line)
                           .arg(fromToml(error.description()))};
    }
}

QString text(const toml::node* node)
{
    // A null node and a non-string value, such as a number, both give an empty QString.
    const std::optional<std::string_view> value = node ? node->value<std::string_view>() : std::nullopt;
    return value ? fromToml(*value) : QString();
}

// The string values of a table by key; a missing table or other values give nothing.
QList<std::pair<QString, QString>> texts(const toml::node* node)
{
    QList<std::pair<QString, QString>> found;
    if (const toml::table* table = node ? node->as_table() : nullptr) {
        for (const auto& [key, value] : *table) {
            if (const auto* string = value.as_string())
                found.append({fromToml(key.str()), fromToml(string->get())});
        }
    }
    return found;
}

QHash<QString, QString> textsByKey(const toml::node* node)
{
    QHash<QString, QString> found;
    for (const auto& [key, value] : texts(node))
        found.insert(key, value);
    return found;
}

// A table of tables of texts: [minor_arcana.wands], [minor_arcana.cups] ...
QHash<QString, QHash<QString, QString>> textsBySuit(const toml::node* node)
{
    QHash<QString, QHash<QString, QString>> found;
    if (const toml::table* table = node ? node->as_table() : nullptr) {
        for (const auto& [key, value] : *table) {
            // A string directly under minor_arcana is skipped; only suit tables count.
            if (value.is_table())
                found.insert(fromToml(key.str()), textsByKey(&value));
        }
    }
    return found;
}

} // namespace

Result<DeckManifest> readDeckManifest(QByteArrayView toml)
{
    const auto table = parsed(toml);
    if (!table)
        return table.failure();
    // Where [deck] is missing, this view and every lookup through it are empty, so every field
    // reads as empty.
    const toml::node_view deck = (*table)[std::string_view("deck")];
    DeckManifest manifest;
    manifest.id = text(deck["id"].node());
    manifest.name = text(deck["name"].node());
    manifest.author = text(deck["author"].node());
    manifest.license = text(deck["license"].node());
    manifest.attribution = text(deck["attribution"].node());
    const double ratio = deck["aspect_ratio"].value_or(0.0);
    // Ratios outside the open range 0 to 100 become 0, meaning unstated: 0.7 stays, while -1, 100
    // and 250 give 0; NaN fails both tests and also gives 0.
    manifest.aspectRatio = ratio > 0 && ratio < 100 ? ratio : 0;
    return manifest;
}

Result<DeckNameTable> readDeckNameTable(QByteArrayView toml)
{
    const auto table = parsed(toml);
    if (!table)
        return table.failure();
    DeckNameTable names;
    names.majorArcana = texts(table->get("major_arcana"));
    names.minorArcana = textsBySuit(table->get("minor_arcana"));
    // Alt texts sit in their own [alt_text] table, laid out like the names.
    const toml::node_view altTexts = (*table)[std::string_view("alt_text")];
    names.majorArcanaAltTexts = textsByKey(altTexts["major_arcana"].node());
    names.minorArcanaAltTexts = textsBySuit(altTexts["minor_arcana"].node());
    return names;
}

} // namespace velmora
