#pragma once

#include <QFuture>
#include <QSqlError>

class QSqlDatabase;

namespace velmora {

// What SQLite's quick check said of a journal file: every page read and found sound, a damaged
// page (or no database at all), or no answer (the file could not be read: error says why).
struct PageCheckAnswer
{
    enum class Verdict { Sound, Damaged, NoAnswer };
    Verdict verdict = Verdict::NoAnswer;
    QSqlError error;
};

// True when SQLite says the file is damaged (SQLITE_CORRUPT) or is no database (SQLITE_NOTADB).
bool meansDamage(const QSqlError& error);

// SQLite's quick check over every page of a journal, on a connection the caller has open.
PageCheckAnswer checkJournalPages(QSqlDatabase& database);

// The same check on a worker thread, through a read-only connection of its own (a Qt SQL
// connection belongs to the thread that opened it). It reads the whole file, a second's work at
// 100,000 readings, which the journal window then does not wait for. databaseName and
// connectOptions are those the journal was opened with. Being read-only, the connection never
// writes, not even the checkpoint SQLite makes when the last connection to a file closes.
QFuture<PageCheckAnswer> checkJournalPagesInBackground(
    const QString& databaseName, const QString& connectOptions);

} // namespace velmora
