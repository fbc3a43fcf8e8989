#pragma once

#include "journal/JournalPageCheck.h"
#include "journal/KeptReading.h"
#include "platform/Result.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace velmora {

class Clock;
struct CurrentReading;

// What opening the journal found.
struct JournalOpening
{
    enum class State {
        Open, // open for reading and keeping
        ReadOnly, // open for browsing only: see readOnlyReason
        NotCreatedYet, // there is no journal file, and none was to be made
    };
    State state = State::NotCreatedYet;
    // Why the journal could only be opened for reading ("The disk holding the journal is full.").
    QString readOnlyReason;
    // Set when the file was damaged or no database: the name it was moved to. The journal then
    // starts afresh.
    QString setAsideAs;
};

// The journal of kept readings: an SQLite file, opened through Qt SQL with a connection of its
// own. Every change is one transaction, so a crash or a kill leaves the file as it was before the
// change or after it. The file is made only when a reading is first kept, private to the user.
//
// A damaged journal is set aside before anything is written to it: its pages are all read by
// SQLite's quick check, either when the journal is opened or, for browsing, on a worker thread
// once it is open. Until that check has answered, every change waits for it; a damaged page
// found by it, or met by any query later, sets the file aside then and there (see replaced()).
class JournalStore : public QObject
{
    Q_OBJECT

public:
    JournalStore(QString fileName, const Clock& clock);
    ~JournalStore() override;
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    // $XDG_DATA_HOME/Velmora/journal.sqlite (by default ~/.local/share/Velmora/journal.sqlite).
    static QString defaultFileName();

    const QString& fileName() const { return m_fileName; }
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_open && m_readOnly; }

    enum class OpenMode { CreateIfMissing, ExistingOnly };
    // Now: every page is read before open() returns. InBackground: only what opening needs is read
    // (a file that is no database is still found at once), and the rest is checked on a worker
    // thread while the journal is browsed; a journal whose tables must first be changed is checked
    // now all the same.
    enum class PageCheck { Now, InBackground };
    // Opens the file, checks it, and brings its tables up to date. A file that is no database or
    // fails SQLite's quick check is moved aside, named after the time it was found, and a new
    // journal is started in its place. A file of a later version, or whose tables are not
    // Velmora's, is refused and left as it is. A journal that cannot be written (a full disk, a
    // read-only file or folder) is opened for reading only. Later calls find it open, wait for a
    // check still running, and report a file set aside since the last report (setAsideAs); while
    // it is open for reading only, each call tries again to open it for writing.
    Result<JournalOpening> open(OpenMode mode, PageCheck check = PageCheck::Now);
    void close();

    // Damage found after the journal was opened, not reported yet: the name the damaged file was
    // moved to (a new, empty journal is open in its place), or why it could not be moved (the
    // journal is then closed). Nothing when there is none; once taken, it is not given again.
    std::optional<Result<QString>> takeDamageReport();

    // Keeps a reading with the cards of its spread (position 1 first) and a note; the id of the
    // new entry. Refuses a card outside the deck.
    Result<qint64> keep(const CurrentReading& reading, const QList<qint16>& cards, const QString& note);
    Result<void> setNote(qint64 id, const QString& note);
    // Deletes a reading and its cards.
    Result<void> remove(qint64 id);

    // A kept reading, or nothing when the journal holds no such id. With a noteLimit, only the
    // note's first noteLimit characters are read, and noteCut says whether there is more.
    Result<std::optional<KeptReading>> reading(qint64 id, int noteLimit = -1) const;
    // True when the journal already holds these details with these cards; a journal not made yet
    // holds nothing.
    Result<bool> holds(const CurrentReading& reading, const QList<qint16>& cards) const;
    Result<int> count() const;

    // The connection, for a list model over the readings. Valid while the store lives.
    QSqlDatabase database() const { return m_database; }
    // Shown the error a query on database() met: a damaged page or no database sets the journal
    // aside, as the check would have.
    void noteQueryError(const QSqlError& error) const;

Q_SIGNALS:
    // The journal's file was found damaged after it was opened and has been set aside (or could
    // not be): what a list read from it showed is gone. takeDamageReport() says what happened, if
    // no caller has told the user yet. Emitted from the event loop, never inside a call.
    void replaced();

private:
    enum class Health { Sound, Damaged };
    // Write: to keep readings. Read: to browse them. Snapshot: to browse a file whose changes are
    // all in it (no write-ahead log) where SQLite cannot make the -shm file it reads with, as on
    // a full disk: SQLite's "immutable" mode, which needs neither that file nor locks.
    enum class Access { Write, Read, Snapshot };
    Result<Health> openAndPrepare(Access access, PageCheck check);
    Result<JournalOpening> openForReading(const Failure& writing, PageCheck check);
    Result<JournalOpening> openFresh(OpenMode mode, PageCheck check);
    Result<Health> checkPagesNow();
    void startPageCheck();
    void takePageCheckAnswer(const PageCheckAnswer& answer);
    // Waits for the page check (or runs it), and sets a damaged file aside; what is open
    // afterwards has been checked.
    Result<void> settlePageCheck();
    void replaceDamaged();
    Result<QString> startAfresh();
    void stopPageCheck();
    QString setAside();
    Failure sqlFailure(const QSqlError& error) const;
    Result<void> readCards(KeptReading& kept) const;

    QString m_fileName;
    const Clock& m_clock;
    QString m_connectionName;
    QSqlDatabase m_database;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_readOnlyReason;
    // Set when the file was refused as it is (a later version, or not Velmora's): it is then not
    // opened for reading either.
    bool m_refused = false;
    // The quick check of the open file: done and sound, or running (m_pageCheck), or to be run
    // before the next change.
    bool m_pagesChecked = false;
    bool m_pageCheckRunning = false;
    QFutureWatcher<PageCheckAnswer> m_pageCheck;
    // A query met a damaged page; the file is set aside once the caller is done with the store.
    mutable bool m_damageMet = false;
    std::optional<Result<QString>> m_damageReport;
};

} // namespace velmora
