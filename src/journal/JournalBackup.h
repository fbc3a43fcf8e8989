#pragma once

#include "journal/CopyFault.h"
#include "platform/Result.h"

#include <QString>

namespace velmora {

class JournalStore;

// Writes a whole, consistent copy of the open journal into fileName through SQLite's own backup
// (VACUUM INTO, which reads one state of the journal while it may be changing), private to the
// user (0600), whole or not at all: a file already there is replaced only once the copy is
// complete on the disk. Refuses the journal itself under any name (a symbolic or hard link to it,
// its -wal and -shm files). On failure, whose fault it was.
Result<void> backUpJournal(JournalStore& store, const QString& fileName, CopyFault* fault = nullptr);

// What a backup holds, found by checking it.
struct BackupContents
{
    int version = 0;
    int readings = 0;
};

// Checks a file to be restored, changing nothing in it, and says which check failed: that it is
// a Velmora journal (an SQLite database with the journal's tables), that its version is one this
// program reads, and that it passes SQLite's integrity check.
Result<BackupContents> checkBackup(const QString& fileName);

// Restores a backup: checks it (checkBackup; it cannot be the journal itself), copies it beside
// the journal, keeps the journal as it is aside, as "journal.sqlite.before-restore-<UTC time>"
// with its -wal and -shm files (named as a damaged journal is), and puts the copy in its place,
// opened for keeping and brought up to date. A file that fails a check, or a copy that cannot be
// made (a full disk), changes nothing. Gives the name the journal was kept aside as, empty when
// there was no journal yet.
Result<QString> restoreJournal(JournalStore& store, const QString& backupFile);

} // namespace velmora
