#include "app/JournalCopyCommand.h"

#include "journal/JournalBackup.h"
#include "journal/JournalExport.h"
#include "journal/JournalStore.h"
#include "platform/Result.h"

#include <QDir>

namespace velmora {

namespace {

// The exit status for a copy that failed: the file to be written is the user's to change (2, as
// for arguments that cannot be used), the journal is not (1).
int statusOf(CopyFault fault)
{
    return fault == CopyFault::Target ? 2 : 1;
}

// The journal as it stands, for copying only; a journal not made yet opens as none.
Result<void> openForCopying(JournalStore& store)
{
    const Result<JournalOpening> opened = store.openAsItIs();
    if (!opened)
        return opened.failure();
    return {};
}

} // namespace

CommandOutcome exportJournalCommand(const QString& journalFile, const QString& target, const Clock& clock)
{
    JournalStore store(journalFile, clock);
    // The file's ending is checked before the journal is opened: a wrong name is the user's slip
    // whatever state the journal is in.
    if (!exportFormatOf(target)) {
        CopyFault fault = CopyFault::Target;
        const Result<int> refused = exportJournal(store, target, &fault);
        return {statusOf(fault), refused ? QString() : refused.reason()};
    }
    if (const Result<void> opened = openForCopying(store); !opened)
        return {1, opened.reason()};
    CopyFault fault = CopyFault::Journal;
    const Result<int> written = exportJournal(store, target, &fault);
    if (!written)
        return {statusOf(fault), written.reason()};
    return {0,
        QStringLiteral("%1 exported to %2.")
            .arg(*written == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(*written),
                QDir::toNativeSeparators(target))};
}

CommandOutcome backUpJournalCommand(const QString& journalFile, const QString& target, const Clock& clock)
{
    JournalStore store(journalFile, clock);
    if (const Result<void> opened = openForCopying(store); !opened)
        return {1, opened.reason()};
    CopyFault fault = CopyFault::Journal;
    const Result<void> backedUp = backUpJournal(store, target, &fault);
    if (!backedUp)
        return {statusOf(fault), backedUp.reason()};
    return {0, QStringLiteral("The journal is backed up to %1.").arg(QDir::toNativeSeparators(target))};
}

} // namespace velmora
