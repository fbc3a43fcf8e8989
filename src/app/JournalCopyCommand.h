#pragma once

#include <QString>

namespace velmora {

class Clock;

// What a copy of the journal asked on the command line came to: the exit status and the one line
// that says so (on stdout when it was written, on stderr when not).
struct CommandOutcome
{
    int status = 0;
    QString message;
};

// velmora --export-journal FILE and velmora --backup-journal FILE: the journal at journalFile,
// opened as it stands and for reading only (a running copy of the program may go on keeping
// readings meanwhile), exported or backed up into target without a window. Status 0 when the
// file was written; 2 when it could not be (an ending that is neither .csv nor .json, a missing
// folder, a full disk, a file or folder that cannot be written, the journal itself), nothing
// already there being harmed; 1 when the journal could not be read (damaged, of a later version,
// or not made yet for a backup).
CommandOutcome exportJournalCommand(const QString& journalFile, const QString& target, const Clock& clock);
CommandOutcome backUpJournalCommand(const QString& journalFile, const QString& target, const Clock& clock);

} // namespace velmora
