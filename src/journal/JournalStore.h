#pragma once

#include "journal/JournalFile.h"
#include "journal/JournalPerson.h"
#include "journal/KeptReading.h"
#include "platform/Result.h"

#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

class Clock;
struct CurrentReading;

// The journal of kept readings: what it holds, kept in its file (JournalFile), which opens, checks
// and sets aside the SQLite file. Every change is one transaction, so a crash or a kill leaves the
// file as it was before the change or after it, and every change waits until the file's pages
// have been found sound. The file is made only when a reading is first kept.
class JournalStore : public QObject
{
    Q_OBJECT

public:
    using OpenMode = JournalFile::OpenMode;
    using PageCheck = JournalFile::PageCheck;

    JournalStore(QString fileName, const Clock& clock);

    // $XDG_DATA_HOME/Velmora/journal.sqlite (by default ~/.local/share/Velmora/journal.sqlite).
    static QString defaultFileName();

    const QString& fileName() const { return m_file.fileName(); }
    // The clock the readings are kept by, which also says when now is for the patterns' periods.
    const Clock& clock() const { return m_clock; }
    bool isOpen() const { return m_file.isOpen(); }
    bool isReadOnly() const { return m_file.isReadOnly(); }

    // See JournalFile::open.
    Result<JournalOpening> open(OpenMode mode, PageCheck check = PageCheck::Now);
    void close() { m_file.close(); }
    // See JournalFile::openAsItIs and JournalFile::replace.
    Result<JournalOpening> openAsItIs() { return m_file.openAsItIs(); }
    Result<QString> replace(const QString& label, const std::function<Result<void>()>& putInPlace)
    {
        return m_file.replace(label, putInPlace);
    }
    // Damage found after the journal was opened, not reported yet; once taken, it is not given
    // again.
    std::optional<JournalDamage> takeDamageReport() { return m_file.takeDamageReport(); }

    // Keeps a reading with the cards of its spread (position 1 first), how they came, and a note;
    // the id of the new entry. Refuses a card outside the deck.
    Result<qint64> keep(const CurrentReading& reading, const QList<qint16>& cards, const QString& note,
        SpreadOrigin origin = SpreadOrigin::drawnByVelmora);
    // Changes a reading's note. This and remove() fail alike, in the same words, when the journal
    // no longer holds the reading (deleted in another window, or by another program).
    Result<void> setNote(qint64 id, const QString& note);
    // Deletes a reading and its cards.
    Result<void> remove(qint64 id);

    // Reading the journal may meet a damaged page, which sets the file aside: none of these is
    // const.

    // A kept reading, or nothing when the journal holds no such id. With a noteLimit, only the
    // note's first noteLimit characters are read, and noteCut says whether there is more.
    Result<std::optional<KeptReading>> reading(qint64 id, int noteLimit = -1);
    // True when the journal already holds these details with these cards; a journal not made yet
    // holds nothing.
    Result<bool> holds(const CurrentReading& reading, const QList<qint16>& cards);
    Result<int> count();

    // The readings the list shows, newest first, run and ready to read row by row as a view
    // scrolls (kept_at, name, birth date, life_path, destiny, id, cards_by_hand): those whose name or note
    // holds every word of the search, in any order, whatever their case, accents or hyphens; with
    // a person, only theirs.
    Result<QSqlQuery> list(const QString& search, const std::optional<JournalPerson>& person = std::nullopt);
    // The row a reading takes in that list, or nothing when the list leaves it out.
    Result<std::optional<int>> rowInList(
        qint64 id, const QString& search, const std::optional<JournalPerson>& person = std::nullopt);

    // The version of the open file's tables, which the statements of JournalSql are written for.
    int schemaVersion() const { return m_file.schemaVersion(); }
    // Runs one of JournalSql's statements on the open journal, bind giving it its values, for
    // reading its rows once, in order: the figures, the people and the export read the journal
    // through here. Its failure is put in the user's words, and a damaged page met sets the file
    // aside as any query's does.
    Result<QSqlQuery> run(const QString& statement, const std::function<void(QSqlQuery&)>& bind = {});
    // The failure to give for the error of a query run on the journal, when reading on from it
    // failed (see JournalFile::failureOf).
    Failure failureOf(const QSqlQuery& query) { return m_file.failureOf(query.lastError()); }
    Failure failureOf(const QSqlError& error) { return m_file.failureOf(error); }

    // The open connection, for looking into the file beside the journal's own queries.
    QSqlDatabase database() { return m_file.database(); }

Q_SIGNALS:
    // See JournalFile::replaced.
    void replaced();

private:
    // Whether the rows a query has read are kept, for a model that goes back to them.
    enum class Rows { Kept, ReadOnce };
    Result<QSqlQuery> runQuery(
        const QString& statement, Rows rows, const std::function<void(QSqlQuery&)>& bind);
    Result<void> readCards(KeptReading& kept);
    // Runs one of the list's statements over the words of a search, with :id bound when given.
    Result<QSqlQuery> runSearch(QString (*statement)(int, int, bool), const QString& search,
        const std::optional<JournalPerson>& person, std::optional<qint64> id);
    JournalFile m_file;
    const Clock& m_clock;
};

} // namespace velmora
