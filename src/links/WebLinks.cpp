/*
 * Turns the build-time site and forum names and the page list into addresses and label texts.
 * webPageUrl builds an https address on the site's host, with the page's key as the query, and
 * openWebPage hands that address to the desktop. brandLabelInFront maps a random value to the
 * label put in front.
 */
#include "links/WebLinks.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <QtMath>

namespace velmora {

QString siteAddress()
{
    return QStringLiteral(VELMORA_SITE);
}

QString forumName()
{
    return QStringLiteral(VELMORA_FORUM_NAME);
}

QString pageKey(WebPage page)
{
    switch (page) {
    case WebPage::Home:
        return QStringLiteral("home-page");
    case WebPage::OnlineHelp:
        return QStringLiteral("help-web-page");
    case WebPage::Download:
        return QStringLiteral("download-web-page");
    case WebPage::Donate:
        return QStringLiteral("donate");
    case WebPage::CoBrand:
        return QStringLiteral("co-brand");
    case WebPage::FullyBranded:
        return QStringLiteral("fully-branded");
    case WebPage::Recommend:
        return QStringLiteral("recommend");
    }
    // Reached only for a value outside the enum's named members; the page key is then empty.
    return {};
}

QUrl webPageUrl(WebPage page)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(siteAddress());
    url.setPath(QStringLiteral("/velmora/ssd.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), pageKey(page));
    url.setQuery(query);
    return url;
}

void openWebPage(WebPage page)
{
    QDesktopServices::openUrl(webPageUrl(page));
}

BrandLabel brandLabelInFront(float r)
{
    // For example, r = 0.2 gives 2.2, so k = 2 and the full brand comes to the front; r = 0.95
    // gives 6.7, so k = 7 and co-branding stays in front.
    const int k = qRound(r * 6.0f + 1.0f);
    return k == 2 || k == 4 || k == 6 ? BrandLabel::FullBrand : BrandLabel::Cobrand;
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
