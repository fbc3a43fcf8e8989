#pragma once

#include "platform/Result.h"

#include <QString>
#include <optional>

class QSqlDatabase;

namespace velmora {

// The version of the journal's tables this program writes. PRAGMA user_version holds the version
// a file has reached: 0 for a new, empty file.
inline constexpr int journalSchemaVersion = 5;
// The version from which each reading has its search text (the name and note folded).
inline constexpr int journalSearchTextVersion = 3;
// The version from which each reading says how its cards came (drawn by Velmora or by hand).
inline constexpr int journalSpreadOriginVersion = 4;

// Reads an open journal without changing it: refuses a file of a later version, and a file whose
// tables are not Velmora's (another program's database, or tables that lack a column the journal
// needs at its version). Gives the version the file has reached.
Result<int> checkJournal(QSqlDatabase& database);

// The parts of that check, for a caller that words what it finds itself (a backup being
// restored). The version a file has reached (PRAGMA user_version); why its tables are not those
// of a Velmora journal of that version ("it has no table readings", "it holds tables of its own"
// for version 0), or nothing when they are; the version named beside the latest this program reads.
Result<int> journalVersion(QSqlDatabase& database);
Result<std::optional<QString>> journalTablesProblem(QSqlDatabase& database, int version);
QString laterVersionText(int version);

// True when a checked journal of this version has anything for migrateJournal to do: steps to
// take, or readings kept by another program that lack their search text.
Result<bool> journalNeedsUpdate(QSqlDatabase& database, int version);

// Brings a checked journal from the version it has reached to journalSchemaVersion, one step per
// version, each step and its new version number in one transaction; then gives every reading
// without one its search text.
Result<void> migrateJournal(QSqlDatabase& database, int from);

} // namespace velmora
