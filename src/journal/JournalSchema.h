#pragma once

#include <QString>

class QSqlDatabase;

namespace velmora {

// The version of the journal's tables this program writes. PRAGMA user_version holds the version
// a file has reached: 0 for a new, empty file.
inline constexpr int journalSchemaVersion = 1;

// Brings an open journal to journalSchemaVersion, one step per version, each step and its new
// version number in one transaction. A file of a later version is left untouched and refused.
// Returns the reason it failed, or an empty text.
QString migrateJournal(QSqlDatabase& database);

} // namespace velmora
