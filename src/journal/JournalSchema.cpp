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
        // Version 2: the list's order as an index, so that the newest readings come first without
        // sorting the whole journal, and a search stops once the list has the rows it shows.
        {QStringLiteral("CREATE INDEX readings_by_kept_at ON readings (kept_at, id)")},
    };
    return steps.at(version - 1);
}

// The columns each table must have for the journal to read and write it; a file of version 1 or
// later without one of them is not Velmora's journal.
const QList<QPair<QString, QStringList>>& neededColumns()
{
    static const QList<QPair<QString, QStringList>> tables{
        {QStringLiteral("readings"),
            {"id", "kept_at", "name", "day", "month", "year", "life_path", "destiny", "note"}},
        {QStringLiteral("spread_cards"), {"reading_id", "position", "card"}},
    };
    return tables;
}

Failure failure(const QString& what, const QSqlError& error)
{
    return {what + QStringLiteral(": ") + error.text()};
}

Result<QStringList> column(QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql))
        return failure(QStringLiteral("The journal cannot be read"), query.lastError());
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

const QString notVelmoras = QStringLiteral(
    "This file is not a Velmora journal (%1), so Velmora leaves it as it is. Move it elsewhere to start a "
    "new journal.");

} // namespace

Result<int> checkJournal(QSqlDatabase& database)
{
    const Result<QStringList> version = column(database, QStringLiteral("PRAGMA user_version"));
    if (!version)
        return version.failure();
    const int found = version->value(0).toInt();
    if (found > journalSchemaVersion) {
        return Failure{QStringLiteral("The journal was written by a later version of Velmora (journal "
                                      "version %1; this version reads up to %2). Velmora leaves it as it is.")
                           .arg(found)
                           .arg(journalSchemaVersion)};
    }
    if (found == 0) {
        // A new journal is an empty file, or a database without tables: anything more is another
        // program's.
        const Result<QStringList> tables = column(database, QStringLiteral("SELECT name FROM sqlite_master"));
        if (!tables)
            return tables.failure();
        if (!tables->isEmpty())
            return Failure{notVelmoras.arg(QStringLiteral("it holds tables of its own"))};
        return 0;
    }
    for (const auto& [table, columns] : neededColumns()) {
        const Result<QStringList> present
            = column(database, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        if (!present)
            return present.failure();
        if (present->isEmpty())
            return Failure{notVelmoras.arg(QStringLiteral("it has no table %1").arg(table))};
        for (const QString& name : columns) {
            if (!present->contains(name)) {
                return Failure{
                    notVelmoras.arg(QStringLiteral("its table %1 has no column %2").arg(table, name))};
            }
        }
    }
    return found;
}

Result<void> migrateJournal(QSqlDatabase& database, int from, int to)
{
    QSqlQuery query(database);
    for (int version = from + 1; version <= qMin(to, journalSchemaVersion); ++version) {
        if (!database.transaction())
            return failure(QStringLiteral("The journal cannot be updated"), database.lastError());
        bool ok = true;
        for (const QString& statement : stepTo(version))
            ok = ok && query.exec(statement);
        // The version number is part of the step's transaction: both land, or neither.
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        if (!ok) {
            const Failure reason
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
