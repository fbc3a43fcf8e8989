#pragma once

#include "platform/Result.h"

class QSqlDatabase;

namespace velmora {

// The version of the journal's tables this program writes. PRAGMA user_version holds the version
// a file has reached: 0 for a new, empty file.
inline constexpr int journalSchemaVersion = 2;

// Reads an open journal without changing it: refuses a file of a later version, and a file whose
// tables are not Velmora's (another program's database, or tables that lack a column the journal
// needs). Gives the version the file has reached.
Result<int> checkJournal(QSqlDatabase& database);

// Brings a checked journal from the version it has reached to journalSchemaVersion (or to an
// earlier version `to`, as a journal of that version was made), one step per version, each step
// and its new version number in one transaction.
Result<void> migrateJournal(QSqlDatabase& database, int from, int to = journalSchemaVersion);

} // namespace velmora
