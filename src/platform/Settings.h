#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace velmora {

// The names of everything the program keeps in its settings file, in one place.
namespace settingsName {
// The update reminder's group and the key of the day it last asked (the key and its value are
// stored scrambled).
inline const QString reminderGroup = QStringLiteral("Settings");
inline const QString reminderDay = QStringLiteral("Duration");
// The folder where the user last opened or saved each kind of file.
inline const QString readingFileFolder = QStringLiteral("Folders/ReadingFiles");
inline const QString pdfFileFolder = QStringLiteral("Folders/PdfFiles");
inline const QString journalExportFolder = QStringLiteral("Folders/JournalExports");
inline const QString journalBackupFolder = QStringLiteral("Folders/JournalBackups");
// The id of the deck the Deck menu chose; none for the built-in deck.
inline const QString chosenDeck = QStringLiteral("Settings/Deck");
} // namespace settingsName

// The program's one settings file, $XDG_CONFIG_HOME/<organization>/<application>.ini under the
// names main() gives the application, with its folder made private first (QSettings would make
// it as the umask says). A folder that cannot be made leaves the settings unwritable, which
// QSettings reports when it syncs.
std::unique_ptr<QSettings> openSettings();

} // namespace velmora
