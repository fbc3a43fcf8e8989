#include "journal/JournalSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace velmora {

namespace {

// Each step's statements take the file from the version before it to the step's own version.
// The README documents the tables; other programs read them, so a step never changes what an
// earlier version promised without a version of its own.
const QStringList& stepTo(int version)
{
    static const QList<QStringList> steps{
        // Version 1: the readings and the cards of their spreads.
        {QStringLiteral("CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT NOT NULL, name TEXT NOT "
                        "NULL, day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, "
                        "note TEXT NOT NULL DEFAULT '')"),
            QStringLiteral(
                "CREATE TABLE spread_cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON "
                "DELETE CASCADE, position INTEGER NOT NULL, card INTEGER NOT NULL, PRIMARY KEY "
                "(reading_id, position))")},
    };
    return steps.at(version - 1);
}

QString failure(const QString& what, const QSqlError& error)
{
    return what + QStringLiteral(": ") + error.text();
}

} // namespace

QString migrateJournal(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(QStringLiteral("The journal's version cannot be read"), query.lastError());
    const int found = query.value(0).toInt();
    query.finish();
    if (found > journalSchemaVersion) {
        return QStringLiteral("The journal was written by a later version of Velmora (journal version %1; "
                              "this version reads up to %2).")
            .arg(found)
            .arg(journalSchemaVersion);
    }
    for (int version = found + 1; version <= journalSchemaVersion; ++version) {
        if (!database.transaction())
            return failure(QStringLiteral("The journal cannot be updated"), database.lastError());
        bool ok = true;
        for (const QString& statement : stepTo(version))
            ok = ok && query.exec(statement);
        // The version number is part of the step's transaction: both land, or neither.
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        if (!ok) {
            const QString reason
                = failure(QStringLiteral("The journal cannot be updated"), query.lastError());
            database.rollback();
            return reason;
        }
        if (!database.commit())
            return failure(QStringLiteral("The journal cannot be updated"), database.lastError());
    }
    return {};
}

} // namespace velmora
