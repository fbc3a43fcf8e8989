#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The one lookup of the program's long texts (number, planet, card and spread texts), which are
// built in as JSON resources. A paragraph ends in one line feed. A key that is missing is a fault of the
// build: it is logged as a critical message and shows as a visible marker, never as an empty field.
QString contentText(const QString& key);

// Reads the texts in now, rather than when the first one is asked for.
void preloadContentTexts();

// Whether a key exists, and every key there is; for the content tests.
bool hasContentText(const QString& key);
QStringList contentKeys();

} // namespace velmora
