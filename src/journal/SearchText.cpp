#include "journal/SearchText.h"

#include <utility>

namespace velmora {

namespace {

constexpr char32_t softHyphen = 0x00AD;

bool separatesWords(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Punctuation_Dash;
}

} // namespace

QString foldedForSearch(const QString& text)
{
    // Decomposed first, so that an accented letter is its plain letter followed by its accents
    // (which are marks of their own), and a compatibility form its plain letters.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing || c == softHyphen)
            continue;
        if (separatesWords(c))
            plain.append(u' ');
        else
            plain.append(QChar::fromUcs4(c));
    }
    // Lower case last: a compatibility form may decompose into capitals.
    return plain.toCaseFolded();
}

QString searchTextOf(const QString& name, const QString& note)
{
    return foldedForSearch(name) + u'\n' + foldedForSearch(note);
}

QStringList searchWords(const QString& typed)
{
    QStringList words;
    QString word;
    for (const char32_t c : typed.toUcs4()) {
        if (!separatesWords(c))
            word.append(QChar::fromUcs4(c));
        else if (!word.isEmpty())
            words.append(std::exchange(word, QString()));
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

} // namespace velmora
