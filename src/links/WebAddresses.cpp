#include "links/WebAddresses.h"

#include "links/WebLinks.h"

#include <QRegularExpression>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// What may follow an address: the punctuation that closes a sentence or a bracket, then a blank
// or the end of the text. It belongs to the sentence, not to the address.
constexpr char16_t sentenceEnd[] = uR"((?=[.,;:!?)\]]*(?:\s|$)))";

// An address begins at the start of the text or after a character that cannot go on a word or a
// host name: "awww.example" and "mirror.www.example" hold no address.
constexpr char16_t wordStart[] = uR"((?<![\w.@/-]))";

QRegularExpression addressPattern(const QString& site)
{
    // http:// or https:// anywhere; "www." and the maker's site (which need not begin with
    // "www.") where a word begins. The site counts only as a whole host name, perhaps followed
    // by a port, a path or a query.
    const QString any = QStringLiteral(R"([^\s<>"']+?)");
    QString pattern = QStringLiteral("(?:https?://") + any + QStringView(sentenceEnd)
        + QStringLiteral(")|(?:") + QStringView(wordStart) + QStringLiteral(R"(www\.)") + any
        + QStringView(sentenceEnd) + QLatin1Char(')');
    if (!site.isEmpty()) {
        pattern += QStringLiteral("|(?:") + QStringView(wordStart) + QRegularExpression::escape(site)
            + QStringLiteral(R"((?:[:/?#][^\s<>"']*?)?)") + QStringView(sentenceEnd) + QLatin1Char(')');
    }
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// The pattern for a site, made again only when the site changes (in the program, never).
const QRegularExpression& patternFor(const QString& site)
{
    thread_local std::optional<std::pair<QString, QRegularExpression>> made;
    if (!made || made->first != site)
        made.emplace(site, addressPattern(site));
    return made->second;
}

} // namespace

QList<WebAddress> findWebAddresses(QStringView text)
{
    return findWebAddresses(text, siteAddress());
}

QList<WebAddress> findWebAddresses(QStringView text, const QString& site)
{
    QList<WebAddress> found;
    auto matches = patternFor(site).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.append({match.capturedStart(), match.capturedLength(), match.captured()});
    }
    return found;
}

QUrl linkTarget(const QString& linkText)
{
    return linkTarget(linkText, siteAddress());
}

QUrl linkTarget(const QString& linkText, const QString& site)
{
    if (linkText.isEmpty())
        return {};
    QString address = linkText;
    // An address without a scheme opens as https: "www." anything, or the maker's site.
    const bool bareSite = !site.isEmpty() && address.startsWith(site, Qt::CaseInsensitive)
        && (address.size() == site.size() || QStringLiteral(":/?#").contains(address.at(site.size())));
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive) || bareSite)
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}

} // namespace velmora
