#include "ui/journal/JournalCopies.h"

#include "journal/JournalBackup.h"
#include "journal/JournalExport.h"
#include "journal/JournalStore.h"
#include "platform/Clock.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScopeGuard>

namespace velmora {

namespace {

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// "Velmora journal 2026-12-13": the name a copy is offered under, dated by the journal's clock.
QString suggestedName(const JournalStore& journal, const QString& ending)
{
    // The ending is passed without its dot. For example, "csv" on a journal clock reading 13
    // December 2026 gives "Velmora journal 2026-12-13.csv".
    return QStringLiteral("Velmora journal %1.%2")
        .arg(journal.clock().now().toLocalTime().date().toString(Qt::ISODate), ending);
}

// The wait cursor while the journal is copied, back to the arrow however it ends.
auto busy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack: each busy() pushes one, and its guard pops exactly that one when it
    // is destroyed.
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

QString readingsText(int readings)
{
    // For example, 1 gives "1 reading", 0 gives "0 readings", and 1234 gives the locale's
    // grouping, such as "1,234 readings".
    return readings == 1 ? QStringLiteral("1 reading")
                         : QStringLiteral("%1 readings").arg(QLocale().toString(readings));
}

} // namespace

void exportJournalAsked(QWidget* parent, JournalStore& journal)
{
    const QString fileName
        = FileDialog::askJournalExportFile(parent, suggestedName(journal, QStringLiteral("csv")));
    if (fileName.isEmpty())
        return;
    // Starts as a failure because it is only assigned inside the block. The block ends the guard,
    // so the arrow is back before any message box opens.
    Result<int> written = Failure{};
    {
        const auto waiting = busy();
        // On success it holds the number of readings written, which goes into the message below.
        written = exportJournal(journal, fileName);
    }
    if (!written) {
        MessageBox::critical(parent, written.reason());
        return;
    }
    MessageBox::information(parent,
        QStringLiteral("%1 of the journal exported to %2.").arg(readingsText(*written), shown(fileName)));
}

void backUpJournalAsked(QWidget* parent, JournalStore& journal)
{
    const QString fileName
        = FileDialog::askJournalBackupFile(parent, suggestedName(journal, QStringLiteral("sqlite")));
    if (fileName.isEmpty())
        return;
    Result<void> backedUp;
    {
        const auto waiting = busy();
        backedUp = backUpJournal(journal, fileName);
    }
    if (!backedUp) {
        MessageBox::critical(parent, backedUp.reason());
        return;
    }
    MessageBox::information(parent,
        QStringLiteral(
            "The journal is backed up to %1. Restore… in the journal window puts such a copy back.")
            .arg(shown(fileName)));
}

bool restoreJournalAsked(QWidget* parent, JournalStore& journal, const std::function<void()>& beforeChange)
{
    const QString fileName = FileDialog::askJournalBackupToRestore(parent);
    if (fileName.isEmpty())
        return false;
    Result<BackupContents> checked = Failure{};
    {
        const auto waiting = busy();
        // The backup is checked before the question, so the user is asked with the reading count
        // it really holds.
        checked = checkBackup(fileName);
    }
    if (!checked) {
        MessageBox::critical(parent, checked.reason());
        return false;
    }
    // Answering No returns false: the journal was not touched and nothing needs reading again.
    if (!MessageBox::askYesNo(parent,
            QStringLiteral("Restore the journal from %1, which holds %2? The journal as it is now is kept "
                           "beside it under a name of its own, and nothing in it is lost.")
                .arg(shown(fileName), readingsText(checked->readings))))
        return false;
    // Runs only after the yes and before restoreJournal; from here on the function returns true
    // whatever happens.
    beforeChange();
    Result<QString> restored = Failure{};
    {
        const auto waiting = busy();
        restored = restoreJournal(journal, fileName);
    }
    if (!restored) {
        MessageBox::critical(parent, restored.reason());
        // True despite the failure, because beforeChange has already run and the caller must read
        // the journal again.
        return true;
    }
    // An empty name gives the shorter message, in which no file is reported as kept aside.
    MessageBox::information(parent,
        restored->isEmpty()
            ? QStringLiteral("The journal is restored from %1.").arg(shown(fileName))
            : QStringLiteral("The journal is restored from %1. The journal as it was is kept as %2.")
                  .arg(shown(fileName), shown(*restored)));
    return true;
}

} // namespace velmora
