/*
 * Builds and shows the program's file dialogs, each kind of file opening in its own remembered
 * folder. Every ask… method sets up a QFileDialog and ends in ask(). ask() takes the next queued
 * name if there is one, otherwise it shows the dialog. It then stores the folder of any non-empty
 * result under that kind's settings key, which startFolder reads the next time. The queue is
 * file-level state shared by all dialogs: setNextFileName adds to it, and each ask() call takes
 * one name, first in first out.
 */
#include "ui/widgets/FileDialog.h"

#include "platform/AppInfo.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {

namespace {
// Each dialog takes one name, in the order they were queued. A queued empty name comes back as a
// cancel.
QQueue<QString> nextFileNames;

// Each Kind has its own case. The return after the switch gives the reading-file folder only for a
// value outside the enum.
QString settingsNameOf(FileDialog::Kind kind)
{
    switch (kind) {
    case FileDialog::Kind::ReadingFile:
        return settingsName::readingFileFolder;
    case FileDialog::Kind::PdfFile:
        return settingsName::pdfFileFolder;
    case FileDialog::Kind::JournalExport:
        return settingsName::journalExportFolder;
    case FileDialog::Kind::JournalBackup:
        return settingsName::journalBackupFolder;
    }
    return settingsName::readingFileFolder;
}
} // namespace

void FileDialog::setNextFileName(const QString& fileName)
{
    nextFileNames.enqueue(fileName);
}

void FileDialog::clearNextFileNames()
{
    nextFileNames.clear();
}

bool FileDialog::hasPendingFileNames()
{
    return !nextFileNames.isEmpty();
}

bool FileDialog::takeNext(QString& fileName)
{
    if (nextFileNames.isEmpty())
        return false;
    fileName = nextFileNames.dequeue();
    return true;
}

// The fallbacks run in order: the remembered folder if it is still a directory, then Documents if
// it exists, then the home folder.
QString FileDialog::startFolder(Kind kind)
{
    const QString remembered = openSettings()->value(settingsNameOf(kind)).toString();
    // A missing setting, or a saved path that no longer exists or is not a directory, falls
    // through to the Documents folder.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Only the folder is stored: choosing "notes/my.vlm" stores the absolute path of "notes".
void FileDialog::rememberFolder(Kind kind, const QString& fileName)
{
    // A cancel returns an empty name, so it leaves the last remembered folder as it was.
    if (fileName.isEmpty())
        return;
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(settingsNameOf(kind), QFileInfo(fileName).absolutePath());
    // A folder that cannot be remembered only means the next dialog opens elsewhere.
    settings->sync();
}

// ExistingFile mode means only an existing file can be accepted, and the name typed is not a new
// one.
QString FileDialog::askReadingFileToOpen(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Select the source file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Velmora (*.vlm)"));
    dialog.setDefaultSuffix(QStringLiteral("vlm"));
    dialog.setDirectory(startFolder(Kind::ReadingFile));
    return ask(dialog, Kind::ReadingFile);
}

QString FileDialog::askReadingFileToSave(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, appTitle());
    prepareSave(dialog, QStringLiteral("Velmora (*.vlm)"), QStringLiteral("vlm"));
    dialog.setDirectory(startFolder(Kind::ReadingFile));
    dialog.selectFile(suggestedName);
    return ask(dialog, Kind::ReadingFile);
}

QString FileDialog::askPdfFileToSave(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, QStringLiteral("Export the reading as PDF"));
    prepareSave(dialog, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    dialog.setDirectory(startFolder(Kind::PdfFile));
    dialog.selectFile(suggestedName);
    return ask(dialog, Kind::PdfFile);
}

// The dialog starts on the CSV filter with "csv" as its suffix; the connection below swaps the
// suffix when the user picks another filter.
QString FileDialog::askJournalExportFile(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, QStringLiteral("Export the journal"));
    const QString csv = QStringLiteral("CSV, for spreadsheets (*.csv)");
    const QString json = QStringLiteral("JSON (*.json)");
    prepareSave(dialog, csv, QStringLiteral("csv"));
    dialog.setNameFilters({csv, json});
    // The ending of the filter chosen goes to a name typed without one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, json](const QString& filter) {
        // Any filter other than the JSON one falls back to "csv". The dialog is the context
        // object, so the connection ends with it.
        dialog.setDefaultSuffix(filter == json ? QStringLiteral("json") : QStringLiteral("csv"));
    });
    dialog.setDirectory(startFolder(Kind::JournalExport));
    dialog.selectFile(suggestedName);
    return ask(dialog, Kind::JournalExport);
}

QString FileDialog::askJournalBackupFile(QWidget* parent, const QString& suggestedName)
{
    QFileDialog dialog(parent, QStringLiteral("Back up the journal"));
    prepareSave(dialog, QStringLiteral("Velmora journal (*.sqlite)"), QStringLiteral("sqlite"));
    dialog.setDirectory(startFolder(Kind::JournalBackup));
    dialog.selectFile(suggestedName);
    return ask(dialog, Kind::JournalBackup);
}

// The "Any file" filter lets a backup saved under another ending be chosen. There is no default
// suffix, since only existing files are accepted.
QString FileDialog::askJournalBackupToRestore(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Restore the journal from a backup"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Velmora journal (*.sqlite)"), QStringLiteral("Any file (*)")});
    dialog.setDirectory(startFolder(Kind::JournalBackup));
    return ask(dialog, Kind::JournalBackup);
}

void FileDialog::prepareSave(QFileDialog& dialog, const QString& filter, const QString& suffix)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile mode accepts a name that does not exist yet, which a save needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without a suffix gets this one. The dialog asks before an existing file is
    // replaced (QFileDialog does so by default).
    dialog.setDefaultSuffix(suffix);
}

// Both the queued path and the dialog path end in rememberFolder, so a queued test name moves the
// start folder just as a chosen file would.
QString FileDialog::ask(QFileDialog& dialog, Kind kind)
{
    QString fileName;
    // If a name is queued, the dialog is never shown. If the dialog is accepted but returns no
    // files, the name stays empty and counts as a cancel.
    if (!takeNext(fileName) && dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fileName = dialog.selectedFiles().constFirst();
    rememberFolder(kind, fileName);
    return fileName;
}

} // namespace velmora
