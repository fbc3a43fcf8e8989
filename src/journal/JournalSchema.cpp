#include "journal/JournalSchema.h"

#include "journal/JournalSql.h"
#include "journal/SearchText.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace velmora {

namespace {

Failure failure(const QString& what, const QSqlError& error)
{
    return {what + QStringLiteral(": ") + error.text()};
}

Failure cannotUpdate(const QSqlError& error)
{
    return failure(QStringLiteral("The journal cannot be updated"), error);
}

// Gives each reading without a search text its own, in rounds of a few hundred: the folding of
// accents is the program's (SQLite knows only the letters A to Z), so it cannot be done in SQL.
// Runs inside the caller's transaction.
Result<void> fillSearchText(QSqlDatabase& database)
{
    constexpr int round = 500;
    QSqlQuery select(database);
    QSqlQuery update(database);
    if (!select.prepare(journalSql::someWithoutSearchText()) || !update.prepare(journalSql::setSearchText()))
        return cannotUpdate(select.lastError().isValid() ? select.lastError() : update.lastError());
    for (;;) {
        select.bindValue(QStringLiteral(":limit"), round);
        if (!select.exec())
            return cannotUpdate(select.lastError());
        QList<QPair<qint64, QString>> texts;
        while (select.next())
            texts.append({select.value(0).toLongLong(),
                searchTextOf(select.value(1).toString(), select.value(2).toString())});
        select.finish();
        if (texts.isEmpty())
            return {};
        for (const auto& [id, text] : std::as_const(texts)) {
            update.bindValue(QStringLiteral(":text"), text);
            update.bindValue(QStringLiteral(":id"), id);
            if (!update.exec())
                return cannotUpdate(update.lastError());
        }
    }
}

// What each version adds: its statements, then what the program itself fills in.
struct Step
{
    int version;
    Result<void> (*fill)(QSqlDatabase&) = nullptr;
};

// One step per version, in order: a new version adds its statements to journalSql::stepTo and
// a line here.
const QList<Step>& steps()
{
    static const QList<Step> all{
        {1},
        {2},
        {3, fillSearchText},
        {4},
        {5},
    };
    return all;
}

// The columns each table must have for the journal to read and write it, with the version that
// added each: a file of that version or later without one of them is not Velmora's journal.
struct NeededColumn
{
    QString table;
    QString column;
    int since;
};

const QList<NeededColumn>& neededColumns()
{
    static const QList<NeededColumn> columns = [] {
        QList<NeededColumn> all;
        for (const char* name :
            {"id", "kept_at", "name", "day", "month", "year", "life_path", "destiny", "note"})
            all.append({QStringLiteral("readings"), QLatin1String(name), 1});
        for (const char* name : {"reading_id", "position", "card"})
            all.append({QStringLiteral("spread_cards"), QLatin1String(name), 1});
        all.append({QStringLiteral("readings"), QStringLiteral("search_text"), journalSearchTextVersion});
        all.append({QStringLiteral("readings"), QStringLiteral("cards_by_hand"), journalSpreadOriginVersion});
        return all;
    }();
    return columns;
}

Result<QStringList> column(QSqlQuery& query)
{
    if (!query.exec())
        return failure(QStringLiteral("The journal cannot be read"), query.lastError());
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

Result<QStringList> column(QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.prepare(sql))
        return failure(QStringLiteral("The journal cannot be read"), query.lastError());
    return column(query);
}

Result<QStringList> columnsOf(QSqlDatabase& database, const QString& table)
{
    QSqlQuery query(database);
    if (!query.prepare(journalSql::columnsOf()))
        return failure(QStringLiteral("The journal cannot be read"), query.lastError());
    query.bindValue(QStringLiteral(":table"), table);
    return column(query);
}

Failure notVelmoras(const QString& why)
{
    return {QStringLiteral("This file is not a Velmora journal (%1), so Velmora leaves it as it is. Move it "
                           "elsewhere to start a new journal.")
                .arg(why)};
}

Result<void> takeStep(QSqlDatabase& database, const Step& step)
{
    if (!database.transaction())
        return cannotUpdate(database.lastError());
    QSqlQuery query(database);
    bool ok = true;
    for (const QString& statement : journalSql::stepTo(step.version))
        ok = ok && query.exec(statement);
    // The version number is part of the step's transaction: both land, or neither.
    ok = ok && query.exec(journalSql::setUserVersion(step.version));
    Result<void> done = ok ? Result<void>() : cannotUpdate(query.lastError());
    if (done && step.fill)
        done = step.fill(database);
    if (!done) {
        database.rollback();
        return done;
    }
    if (!database.commit())
        return cannotUpdate(database.lastError());
    return {};
}

} // namespace

Result<int> journalVersion(QSqlDatabase& database)
{
    const Result<QStringList> version = column(database, journalSql::userVersion());
    if (!version)
        return version.failure();
    return version->value(0).toInt();
}

Result<std::optional<QString>> journalTablesProblem(QSqlDatabase& database, int version)
{
    if (version == 0) {
        // A new journal is an empty file, or a database without tables: anything more is another
        // program's.
        const Result<QStringList> tables = column(database, journalSql::tableNames());
        if (!tables)
            return tables.failure();
        if (!tables->isEmpty())
            return std::optional<QString>(QStringLiteral("it holds tables of its own"));
        return std::optional<QString>();
    }
    QString table;
    Result<QStringList> present = QStringList();
    for (const NeededColumn& needed : neededColumns()) {
        if (needed.since > version)
            continue;
        if (needed.table != table) {
            table = needed.table;
            present = columnsOf(database, table);
            if (!present)
                return present.failure();
            if (present->isEmpty())
                return std::optional<QString>(QStringLiteral("it has no table %1").arg(table));
        }
        if (!present->contains(needed.column))
            return std::optional<QString>(
                QStringLiteral("its table %1 has no column %2").arg(table, needed.column));
    }
    return std::optional<QString>();
}

QString laterVersionText(int version)
{
    return QStringLiteral("journal version %1; this version reads up to %2")
        .arg(version)
        .arg(journalSchemaVersion);
}

Result<int> checkJournal(QSqlDatabase& database)
{
    const Result<int> found = journalVersion(database);
    if (!found)
        return found;
    if (*found > journalSchemaVersion) {
        return Failure{QStringLiteral("The journal was written by a later version of Velmora (%1). Velmora "
                                      "leaves it as it is.")
                           .arg(laterVersionText(*found))};
    }
    const Result<std::optional<QString>> problem = journalTablesProblem(database, *found);
    if (!problem)
        return problem.failure();
    if (problem->has_value())
        return notVelmoras(**problem);
    return found;
}

Result<bool> journalNeedsUpdate(QSqlDatabase& database, int version)
{
    if (version < journalSchemaVersion)
        return true;
    const Result<QStringList> unfilled = column(database, journalSql::anyWithoutSearchText());
    if (!unfilled)
        return unfilled.failure();
    return unfilled->value(0).toInt() != 0;
}

Result<void> migrateJournal(QSqlDatabase& database, int from)
{
    for (const Step& step : steps()) {
        if (step.version <= from)
            continue;
        if (const Result<void> taken = takeStep(database, step); !taken)
            return taken;
    }
    // Readings another program kept or changed since Velmora last opened the journal.
    if (!database.transaction())
        return cannotUpdate(database.lastError());
    if (const Result<void> filled = fillSearchText(database); !filled) {
        database.rollback();
        return filled;
    }
    if (!database.commit())
        return cannotUpdate(database.lastError());
    return {};
}

} // namespace velmora
