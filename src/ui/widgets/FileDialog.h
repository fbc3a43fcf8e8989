#pragma once

#include <QQueue>
#include <QString>

class QFileDialog;
class QWidget;

namespace velmora {

// The program's file dialogs: opening and saving reading files, exporting a PDF, and the journal's
// export, backup and restore. Each kind of file has its own folder: a dialog opens where the user
// last opened or saved that kind of file (kept in the settings), or in the Documents folder (the
// home folder without one) the first time and when that folder has gone.
// Tests queue the name the next dialog returns (an empty name is a cancel) with setNextFileName();
// such a dialog is not shown, and a name it returns is remembered as a chosen one would be.
class FileDialog
{
public:
    // A journal's backups are saved and restored from one folder.
    enum class Kind { ReadingFile, PdfFile, JournalExport, JournalBackup };

    // Returns the chosen existing file, or an empty text when the user cancels.
    static QString askReadingFileToOpen(QWidget* parent);
    // Returns the chosen file name (with the reading extension added when the user typed none),
    // or an empty text when the user cancels. The dialog offers suggestedName.
    static QString askReadingFileToSave(QWidget* parent, const QString& suggestedName);

    // "Export the reading as PDF": returns the chosen name (".pdf" added when the user typed no
    // suffix) or an empty text on cancel. The dialog offers suggestedName.
    static QString askPdfFileToSave(QWidget* parent, const QString& suggestedName);

    // The journal's copies. Export: a .csv or .json file (the chosen filter's ending added to a name
    // typed without one), suggestedName offered. Back Up: a copy of the
    // journal (".sqlite" added). Restore: an existing backup.
    static QString askJournalExportFile(QWidget* parent, const QString& suggestedName);
    static QString askJournalBackupFile(QWidget* parent, const QString& suggestedName);
    static QString askJournalBackupToRestore(QWidget* parent);

    // The folder the next dialog of a kind opens in.
    static QString startFolder(Kind kind);

    static void setNextFileName(const QString& fileName);
    static void clearNextFileNames();
    static bool hasPendingFileNames();

private:
    static bool takeNext(QString& fileName);
    static void prepareSave(QFileDialog& dialog, const QString& filter, const QString& suffix);
    // Shows the dialog, or takes the queued name in its place; the chosen file, or an empty text
    // on cancel. A chosen file's folder becomes the kind's start folder.
    static QString ask(QFileDialog& dialog, Kind kind);
    static void rememberFolder(Kind kind, const QString& fileName);
};

} // namespace velmora
