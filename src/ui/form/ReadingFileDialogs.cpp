/*
 * Saves a reading's personal details in three stages, each of which can end the save. First the
 * name's characters are checked, then the file is asked for (an empty name means Cancel), and last
 * the write's Result is checked.
 */
#include "ui/form/ReadingFileDialogs.h"

#include "files/FileNames.h"
#include "files/ReadingFile.h"
#include "reading/CurrentReading.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QDir>

namespace velmora {

void chooseAndSaveReading(QWidget* parent, const CurrentReading& reading)
{
    const ReadingDetails details{reading.name, reading.day, reading.month, reading.year};
    // Checked before any dialog opens, so the user never picks a file for a name that could not be
    // written.
    const QStringList unstorable = unstorableCharacters(details.name);
    if (!unstorable.isEmpty()) {
        MessageBox::critical(parent,
            QStringLiteral("This reading cannot be saved: a reading file cannot hold these "
                           "characters of the name: %1")
                .arg(describeCharacters(unstorable)));
        return;
    }
    const QString fileName = FileDialog::askReadingFileToSave(parent, suggestedReadingFileName(details.name));
    if (fileName.isEmpty())
        return;
    const Result<void> saved = writeReadingFile(fileName, details);
    if (!saved) {
        MessageBox::critical(parent,
            QStringLiteral("The reading could not be saved to %1.\n%2")
                .arg(QDir::toNativeSeparators(fileName), saved.reason()));
    }
}

} // namespace velmora
