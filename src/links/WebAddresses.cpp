#include "links/WebAddresses.h"

#include <QRegularExpression>

namespace velmora {

namespace {

const QRegularExpression& addressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:https?://|www\.)[^\s<>"']+?(?=[.,;:!?)\]]*(?:\s|$)))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QList<WebAddress> findWebAddresses(QStringView text)
{
    QList<WebAddress> found;
    auto matches = addressPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.append({match.capturedStart(), match.capturedLength(), match.captured()});
    }
    return found;
}

QUrl linkTarget(const QString& linkText)
{
    if (linkText.isEmpty())
        return {};
    QString address = linkText;
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}

} // namespace velmora
