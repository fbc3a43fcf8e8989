/*
 * Reads every page of the journal with SQLite's quick check and sorts the outcome into Sound,
 * Damaged or NoAnswer, with meansDamage telling a corrupt file or one that is no database from
 * other errors. The background form runs the same check on a worker thread through a read-only
 * connection of its own, so the caller's connection is never shared across threads.
 */
#include "journal/JournalPageCheck.h"

#include "journal/JournalSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

namespace velmora {

namespace {

// SQLite's result codes (the low byte; the extended codes add detail above it).
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

} // namespace

bool meansDamage(const QSqlError& error)
{
    bool ok = false;
    // The mask keeps the primary code: an extended code of 267 gives 267 & 0xff = 11, damage. A
    // code that is not a number counts as no damage.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

PageCheckAnswer checkJournalPages(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.exec(journalSql::quickCheck())) {
        if (meansDamage(query.lastError()))
            return {PageCheckAnswer::Verdict::Damaged, query.lastError()};
        return {PageCheckAnswer::Verdict::NoAnswer, query.lastError()};
    }
    QStringList problems;
    while (query.next())
        problems.append(query.value(0).toString());
    // A damage error met while stepping falls through, and the next test calls it Damaged.
    if (query.lastError().isValid() && !meansDamage(query.lastError()))
        return {PageCheckAnswer::Verdict::NoAnswer, query.lastError()};
    // Anything but a single "ok" row, no rows included, means damage.
    if (problems != QStringList{QStringLiteral("ok")})
        return {PageCheckAnswer::Verdict::Damaged, query.lastError()};
    return {PageCheckAnswer::Verdict::Sound, {}};
}

QFuture<PageCheckAnswer> checkJournalPagesInBackground(
    const QString& databaseName, const QString& connectOptions)
{
    // Each check gets its own connection name, so checks running at once never share one.
    static std::atomic<int> checks = 0;
    const QString connectionName = QStringLiteral("velmora-journal-check-%1").arg(++checks);
    return QtConcurrent::run([databaseName, connectOptions, connectionName] {
        PageCheckAnswer answer;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            database.setDatabaseName(databaseName);
            QStringList options = connectOptions.split(u';', Qt::SkipEmptyParts);
            // Read-only is added to whatever options came, so the check never writes.
            if (!options.contains(QLatin1String("QSQLITE_OPEN_READONLY")))
                options.append(QStringLiteral("QSQLITE_OPEN_READONLY"));
            database.setConnectOptions(options.join(u';'));
            if (database.open())
                answer = checkJournalPages(database);
            else
                answer.error = database.lastError();
            database.close();
        }
        // The inner block has already let go of the connection's handle, as Qt needs before it is
        // removed.
        QSqlDatabase::removeDatabase(connectionName);
        return answer;
    });
}

} // namespace velmora
