#pragma once

#include "journal/KeptReading.h"
#include "platform/Result.h"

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
class JournalStore
{
public:
    JournalStore(QString fileName, const Clock& clock);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    // $XDG_DATA_HOME/Velmora/journal.sqlite (by default ~/.local/share/Velmora/journal.sqlite).
    static QString defaultFileName();

    const QString& fileName() const { return m_fileName; }
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_open && m_readOnly; }

    enum class OpenMode { CreateIfMissing, ExistingOnly };
    // Opens the file, checks it, and brings its tables up to date. A file that is no database or
    // fails SQLite's quick check is moved aside, named after the time it was found, and a new
    // journal is started in its place. A file of a later version, or whose tables are not
    // Velmora's, is refused and left as it is. A journal that cannot be written (a full disk, a
    // read-only file or folder) is opened for reading only. Later calls find it open; while it is
    // open for reading only, each call tries again to open it for writing.
    Result<JournalOpening> open(OpenMode mode);
    void close();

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

private:
    enum class Health { Sound, Damaged };
    // Write: to keep readings. Read: to browse them. Snapshot: to browse a file whose changes are
    // all in it (no write-ahead log) where SQLite cannot make the -shm file it reads with, as on
    // a full disk: SQLite's "immutable" mode, which needs neither that file nor locks.
    enum class Access { Write, Read, Snapshot };
    Result<Health> openAndPrepare(Access access);
    Result<JournalOpening> openForReading(const Failure& writing);
    Result<JournalOpening> openFresh(OpenMode mode);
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
};

} // namespace velmora
