#pragma once

#include "journal/JournalPageCheck.h"
#include "platform/Result.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

class Clock;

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

// A damaged journal found after it was opened, and what became of it.
struct JournalDamage
{
    // The name the damaged file was moved to, a new, empty journal being open in its place.
    QString setAsideAs;
    // Set instead when that could not be done: why (the journal is then closed).
    QString failure;
};

// The journal's SQLite file, apart from what it holds: opened through Qt SQL on a connection of
// its own, checked, brought up to date, set aside when damaged, and opened for browsing only when
// it cannot be written. The file is made only when asked to, private to the user.
//
// A damaged journal is set aside before anything is written to it: its pages are all read by
// SQLite's quick check, either when the journal is opened or, for browsing, on a worker thread
// once it is open. Until that check has answered, a change waits for it (readyForChange); a
// damaged page found by it, or met by any query later (failureOf), sets the file aside then and
// there (see replaced()).
class JournalFile : public QObject
{
    Q_OBJECT

public:
    enum class OpenMode { CreateIfMissing, ExistingOnly };
    // Now: every page is read before open() returns. InBackground: only what opening needs is read
    // (a file that is no database is still found at once), and the rest is checked on a worker
    // thread while the journal is browsed; a journal whose tables must first be changed is checked
    // now all the same.
    enum class PageCheck { Now, InBackground };

    // Where the file stands. Every change waits until it is Sound.
    enum class State {
        Closed, // nothing open: not made yet, refused, or failed to open
        Checking, // open for keeping; the check reads it in the background
        Unchecked, // open for keeping; the check gave no answer in the background, so a change runs it
        Sound, // open for keeping, every page read and found sound
        ReadOnlyChecking, // open for browsing only; the check reads it in the background
        ReadOnly, // open for browsing only
        Damaged, // a damaged page was met: the file is set aside once the caller is done with it
    };

    JournalFile(QString fileName, const Clock& clock);
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    const QString& fileName() const { return m_fileName; }
    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Closed; }
    bool isReadOnly() const { return m_state == State::ReadOnly || m_state == State::ReadOnlyChecking; }
    // The version of the open file's tables (see JournalSchema.h).
    int schemaVersion() const { return m_schemaVersion; }

    // Opens the file, checks it, and brings its tables up to date. A file that is no database or
    // fails SQLite's quick check is moved aside, named after the time it was found, and a new
    // journal is started in its place. A file of a later version, or whose tables are not
    // Velmora's, is refused and left as it is. A journal that cannot be written (a full disk, a
    // read-only file or folder) is opened for reading only. Later calls find it open, wait for a
    // check still running (PageCheck::Now), and report a file set aside since the last report
    // (setAsideAs); while it is open for reading only, each call tries again to open it for writing.
    Result<JournalOpening> open(OpenMode mode, PageCheck check = PageCheck::Now);
    // Opens the file as it stands, for reading only and without reading its pages first: for
    // copying it out from the command line, which changes nothing in it and reads every page the
    // copy needs (a damaged one fails the copy). NotCreatedYet when there is no file.
    Result<JournalOpening> openAsItIs();
    void close();

    // Puts another journal in this one's place, as a restored backup: closes the file, moves it
    // aside with its -wal and -shm files as "<name>.<label>-<UTC time>" (named as a damaged file
    // is), has putInPlace put the new file at the journal's name, and opens that for keeping,
    // bringing its tables up to date. Until the new file is in place a failure opens the journal
    // again as it was. Gives the name the journal was moved to, empty when there was none.
    Result<QString> replace(const QString& label, const std::function<Result<void>()>& putInPlace);

    // Before a change: waits for the check (or runs it), and sets a damaged file aside; what is open
    // afterwards has been checked. Fails when the journal is not open, or only for reading.
    Result<void> readyForChange();

    // Damage found after the journal was opened and not reported yet; once taken, it is not given
    // again.
    std::optional<JournalDamage> takeDamageReport();

    // The connection to the open file.
    QSqlDatabase& database() { return m_database; }
    // What a query's error means to the user (a full disk, a read-only journal, or SQLite's words).
    // A damaged page or no database sets the journal aside once the caller is done, as the check
    // would have.
    Failure failureOf(const QSqlError& error);

Q_SIGNALS:
    // The file was found damaged after it was opened and has been set aside (or could not be):
    // what a list read from it showed is gone. takeDamageReport() says what happened, if no caller
    // has told the user yet. Emitted from the event loop, never inside a call.
    void replaced();

private:
    // Write: to keep readings. Read: to browse them. Snapshot: to browse a file whose changes are
    // all in it (no write-ahead log) where SQLite cannot make the -shm file it reads with, as on
    // a full disk: SQLite's "immutable" mode, which needs neither that file nor locks.
    enum class Access { Write, Read, Snapshot };
    // What opening the file on the connection found.
    struct Preparation
    {
        enum class Verdict { Ready, Damaged, Refused, Failed };
        Verdict verdict = Verdict::Failed;
        // Why, when Refused or Failed.
        Failure failure;
        // Ready: whether every page was read on the way.
        bool checked = false;
    };
    static Preparation failed(const Failure& failure)
    {
        return {Preparation::Verdict::Failed, failure, false};
    }

    Result<JournalOpening> openFresh(OpenMode mode, PageCheck check);
    Result<JournalOpening> openForReading(const Failure& writing, PageCheck check);
    Result<void> makeFile();
    Preparation prepare(Access access, PageCheck check);
    void connectFor(Access access);
    // Runs the check here; Damaged or Ready (checked), or Failed when it could not answer.
    Preparation checkNow();
    void startCheckInBackground(State whileChecking);
    void takeCheckAnswer(const PageCheckAnswer& answer);
    void backgroundCheckFinished();
    void stopCheck();
    void noteDamage();
    void replaceDamaged();
    Result<QString> startAfresh();
    Result<QString> setAside(const QString& label = QStringLiteral("damaged"));

    QString m_fileName;
    const Clock& m_clock;
    QString m_connectionName;
    QSqlDatabase m_database;
    State m_state = State::Closed;
    // While ReadOnly or ReadOnlyChecking: why the journal cannot be written.
    QString m_readOnlyReason;
    int m_schemaVersion = 0;
    // Opened as it stands (openAsItIs): a damaged page met fails the read, and the file stays.
    bool m_asItIs = false;
    QFutureWatcher<PageCheckAnswer> m_check;
    std::optional<JournalDamage> m_damageReport;
};

} // namespace velmora
