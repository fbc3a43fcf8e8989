#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace velmora {

// The names of everything the program keeps in its settings file, in one place. Constants made
// at compile time, so that a name is whole even in another file's static initialisation.
namespace settingsName {
// The update reminder's group and the key of the day it last asked (the key and its value are
// stored scrambled).
inline constexpr QLatin1String reminderGroup("Settings");
inline constexpr QLatin1String reminderDay("Duration");
// The folder where the user last opened or saved each kind of file.
inline constexpr QLatin1String readingFileFolder("Folders/ReadingFiles");
inline constexpr QLatin1String pdfFileFolder("Folders/PdfFiles");
inline constexpr QLatin1String journalExportFolder("Folders/JournalExports");
inline constexpr QLatin1String journalBackupFolder("Folders/JournalBackups");
// The id of the deck the Deck menu chose; none for the built-in deck.
inline constexpr QLatin1String chosenDeck("Settings/Deck");
} // namespace settingsName

// The program's one settings file, $XDG_CONFIG_HOME/<organization>/<application>.ini under the
// names main() gives the application, with its folder made private first (QSettings would make
// it as the umask says). A folder that cannot be made leaves the settings unwritable, which
// QSettings reports when it syncs.
std::unique_ptr<QSettings> openSettings();

} // namespace velmora
