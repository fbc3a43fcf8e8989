#pragma once

#include <QString>
#include <QUrl>

namespace velmora {

// The maker's web site and forum, set when the program is built (one home for both values).
QString siteAddress(); // host name, for example "www.velmora.example"
QString forumName(); // the forum's domain name

// The pages of the maker's site that the menus and the labels open.
enum class WebPage {
    Home, // "home-page"
    OnlineHelp, // "help-web-page"
    Download, // "download-web-page"
    Donate, // "donate"
    CoBrand, // "co-brand"
    FullyBranded, // "fully-branded"
    Recommend, // "recommend": the form for recommending the program to friends
};

// The key the site knows a page by.
QString pageKey(WebPage page);

// The address of a page of the maker's site: https://<site>/velmora/ssd.php?page=<key>.
QUrl webPageUrl(WebPage page);

// Asks the desktop to show a page of the maker's site in the default browser. It neither waits
// for the browser nor reports whether one opened.
void openWebPage(WebPage page);

// The two promotional labels that lie over each other on the details form; the one in front is
// the one seen.
enum class BrandLabel { Cobrand, FullBrand };

// The start-up choice of the label in front, from a value r uniform in [0, 1): k = round(6r + 1)
// is 1 to 7, and even k brings the fully-branded label to the front; the others (7 included,
// which changes nothing) leave co-branding in front as the form is laid out. Even odds either way.
BrandLabel brandLabelInFront(float r);

// The one-line texts of the labels that lead to the site and the forum.
QString forumSlogan(); // praises the forum as the most popular one
QString siteInvitation(); // invites the user to the maker's web site
QString forumInvitation(); // invites the user to the maker's forum

} // namespace velmora
