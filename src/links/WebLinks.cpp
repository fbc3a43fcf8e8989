#include "links/WebLinks.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace velmora {

QString siteAddress()
{
    return QStringLiteral(VELMORA_SITE);
}

QString forumName()
{
    return QStringLiteral(VELMORA_FORUM_NAME);
}

QUrl webPageUrl(const QString& pageKey)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(siteAddress());
    url.setPath(QStringLiteral("/velmora/ssd.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), pageKey);
    url.setQuery(query);
    return url;
}

void openWebPage(const QString& pageKey)
{
    QDesktopServices::openUrl(webPageUrl(pageKey));
}

QString forumSlogan()
{
    return QStringLiteral("The most popular online discussion forum");
}

QString siteInvitation()
{
    return QStringLiteral("Visit us at ") + siteAddress();
}

QString forumInvitation()
{
    return QStringLiteral("Meet other readers and share your numbers at ") + forumName();
}

} // namespace velmora
