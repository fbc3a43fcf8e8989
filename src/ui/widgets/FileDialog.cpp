#include "ui/widgets/FileDialog.h"

#include "platform/AppInfo.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace velmora {

namespace {
QQueue<QString> nextFileNames;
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

QString FileDialog::askReadingFileToOpen(QWidget* parent)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, QStringLiteral("Select the source file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Velmora (*.vlm)"));
    dialog.setDefaultSuffix(QStringLiteral("vlm"));
    return ask(dialog);
}

QString FileDialog::askReadingFileToSave(QWidget* parent)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, appTitle());
    prepareSave(dialog, QStringLiteral("Velmora (*.vlm)"), QStringLiteral("vlm"));
    return ask(dialog);
}

QString FileDialog::askPdfFileToSave(QWidget* parent, const QString& suggestedName)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, QStringLiteral("Export the reading as PDF"));
    prepareSave(dialog, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    return ask(dialog);
}

QString FileDialog::askJournalExportFile(QWidget* parent, const QString& suggestedName)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, QStringLiteral("Export the journal"));
    const QString csv = QStringLiteral("CSV, for spreadsheets (*.csv)");
    const QString json = QStringLiteral("JSON (*.json)");
    prepareSave(dialog, csv, QStringLiteral("csv"));
    dialog.setNameFilters({csv, json});
    // The ending of the filter chosen goes to a name typed without one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, json](const QString& filter) {
        dialog.setDefaultSuffix(filter == json ? QStringLiteral("json") : QStringLiteral("csv"));
    });
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    return ask(dialog);
}

QString FileDialog::askJournalBackupFile(QWidget* parent, const QString& suggestedName)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, QStringLiteral("Back up the journal"));
    prepareSave(dialog, QStringLiteral("Velmora journal (*.sqlite)"), QStringLiteral("sqlite"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    return ask(dialog);
}

QString FileDialog::askJournalBackupToRestore(QWidget* parent)
{
    QString fileName;
    if (takeNext(fileName))
        return fileName;
    QFileDialog dialog(parent, QStringLiteral("Restore the journal from a backup"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Velmora journal (*.sqlite)"), QStringLiteral("Any file (*)")});
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return ask(dialog);
}

void FileDialog::prepareSave(QFileDialog& dialog, const QString& filter, const QString& suffix)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without a suffix gets this one. The dialog asks before an existing file is
    // replaced (QFileDialog does so by default).
    dialog.setDefaultSuffix(suffix);
}

QString FileDialog::ask(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace velmora
