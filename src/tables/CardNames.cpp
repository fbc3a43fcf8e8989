#include "tables/CardNames.h"

#include "tables/TarotDeck.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace velmora {

namespace {

// The one other spelling a word of a card name is known by.
QString otherSpelling(const QString& word)
{
    if (word == QLatin1String("judgement"))
        return QStringLiteral("judgment");
    if (word == QLatin1String("judgment"))
        return QStringLiteral("judgement");
    return {};
}

QStringList wordsOf(QStringView text)
{
    return text.toString().toCaseFolded().split(u' ', Qt::SkipEmptyParts);
}

QStringList simplifiedWords(QStringView text)
{
    return wordsOf(text.toString().simplified());
}

} // namespace

QString comparableCardName(QStringView name)
{
    QStringList words = simplifiedWords(name);
    if (!words.isEmpty() && words.first() == QLatin1String("the"))
        words.removeFirst();
    for (QString& word : words) {
        if (word == QLatin1String("judgment"))
            word = QStringLiteral("judgement");
    }
    return words.join(u' ');
}

int cardIndexNamed(QStringView name)
{
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> names;
        for (int index = 0; index < tarotDeckSize; ++index)
            names.insert(comparableCardName(tarotCardName(index)), index);
        return names;
    }();
    const QString comparable = comparableCardName(name);
    return comparable.isEmpty() ? -1 : byName.value(comparable, -1);
}

QList<int> cardsMatching(QStringView query)
{
    const QStringList queryWords = simplifiedWords(query);
    QList<int> found;
    for (int index = 0; index < tarotDeckSize; ++index) {
        QStringList nameWords = simplifiedWords(tarotCardName(index));
        // Each query word takes a name word of its own. Two query words can want the same name
        // word only when the shorter begins the longer, and then the shorter can have any word
        // the longer could; so the longer words choose first and greed never misses a match.
        QStringList ordered = queryWords;
        std::stable_sort(ordered.begin(), ordered.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
        bool all = true;
        for (const QString& word : ordered) {
            const auto taken = std::find_if(nameWords.begin(), nameWords.end(), [&word](const QString& name) {
                const QString other = otherSpelling(name);
                return name.startsWith(word) || (!other.isEmpty() && other.startsWith(word));
            });
            if (taken == nameWords.end()) {
                all = false;
                break;
            }
            nameWords.erase(taken);
        }
        if (all)
            found.append(index);
    }
    return found;
}

} // namespace velmora
