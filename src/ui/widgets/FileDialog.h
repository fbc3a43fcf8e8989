#pragma once

#include <QQueue>
#include <QString>

class QFileDialog;
class QWidget;

namespace velmora {

// The open and save dialogs of the reading files and of the journal's copies. Tests queue the name the next
// dialog returns (an empty name is a cancel) with setNextFileName(); such a dialog is not shown.
class FileDialog
{
public:
    // Returns the chosen existing file, or an empty text when the user cancels.
    static QString askReadingFileToOpen(QWidget* parent);
    // Returns the chosen file name (with the reading extension added when the user typed none),
    // or an empty text when the user cancels.
    static QString askReadingFileToSave(QWidget* parent);

    // "Export the reading as PDF": returns the chosen name (".pdf" added when the user typed no
    // suffix) or an empty text on cancel. The dialog offers suggestedName in the Documents folder.
    static QString askPdfFileToSave(QWidget* parent, const QString& suggestedName);

    // The journal's copies. Export: a .csv or .json file (the chosen filter's ending added to a name
    // typed without one), suggestedName offered in the Documents folder. Back Up: a copy of the
    // journal (".sqlite" added). Restore: an existing backup.
    static QString askJournalExportFile(QWidget* parent, const QString& suggestedName);
    static QString askJournalBackupFile(QWidget* parent, const QString& suggestedName);
    static QString askJournalBackupToRestore(QWidget* parent);

    static void setNextFileName(const QString& fileName);
    static void clearNextFileNames();
    static bool hasPendingFileNames();

private:
    static bool takeNext(QString& fileName);
    static void prepareSave(QFileDialog& dialog, const QString& filter, const QString& suffix);
    // Shows the dialog; the chosen file, or an empty text on cancel.
    static QString ask(QFileDialog& dialog);
};

} // namespace velmora
