#pragma once

#include <QString>
#include <QUrl>

namespace velmora {

// The maker's web site and forum, set when the program is built (one home for both values).
QString siteAddress(); // host name, for example "www.velmora.example"
QString forumName(); // the forum's domain name

// The address of a page of the maker's site: https://<site>/velmora/ssd.php?page=<pageKey>.
QUrl webPageUrl(const QString& pageKey);

// Asks the desktop to show a page of the maker's site in the default browser. It neither waits
// for the browser nor reports whether one opened.
void openWebPage(const QString& pageKey);

// The one-line texts of the labels that lead to the site and the forum.
QString forumSlogan(); // praises the forum as the most popular one
QString siteInvitation(); // invites the user to the maker's web site
QString forumInvitation(); // invites the user to the maker's forum

} // namespace velmora
