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
// https:// or with "www." and runs to the next blank; a full stop, comma or closing bracket at
// its end belongs to the sentence, not to the address.
QList<WebAddress> findWebAddresses(QStringView text);

// The address a recognised link opens, or an empty URL for text that may not be opened. Only
// http and https addresses with a host are opened; a "www." address opens as https.
QUrl linkTarget(const QString& linkText);

} // namespace velmora
