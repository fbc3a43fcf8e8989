#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace velmora {

// Where a web address stands in a text, and the address itself.
struct WebAddress
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;

    friend bool operator==(const WebAddress&, const WebAddress&) = default;
};

// The web addresses in one paragraph of text, in order. An address begins with http:// or
// https://, or, where a word begins, with "www." or with the maker's site (siteAddress(), with
// or without "www."), and runs to the next blank; a full stop, comma or closing bracket at its
// end belongs to the sentence, not to the address. The second form names the site, for a build
// with another one.
QList<WebAddress> findWebAddresses(QStringView text);
QList<WebAddress> findWebAddresses(QStringView text, const QString& site);

// The address a recognised link opens, or an empty URL for text that may not be opened. Only
// http and https addresses with a host are opened; an address without a scheme ("www." or the
// maker's site) opens as https.
QUrl linkTarget(const QString& linkText);
QUrl linkTarget(const QString& linkText, const QString& site);

} // namespace velmora
