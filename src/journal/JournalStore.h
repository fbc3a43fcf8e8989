#pragma once

#include "journal/KeptReading.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace velmora {

class Clock;
struct CurrentReading;

// The result of a change to the journal.
struct JournalResult
{
    bool ok = false;
    QString reason; // why it failed, for a message; empty on success
};

// What opening the journal found.
struct JournalOpening
{
    enum class Outcome {
        Opened, // the journal is open
        NotCreatedYet, // there is no journal file, and none was to be made
        Failed, // the journal cannot be used: see reason
    };
    Outcome outcome = Outcome::Failed;
    QString reason;
    // Set when the file was damaged or no database: the name it was moved to. The journal then
    // starts afresh (and is open, unless outcome says otherwise).
    QString setAsideAs;
};

// The journal of kept readings: an SQLite file, opened through Qt SQL with a connection of its
// own. Every change is one transaction, so a crash or a kill leaves the file as it was before the
// change or after it. The file is made only when a reading is first kept.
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

    enum class OpenMode { CreateIfMissing, ExistingOnly };
    // Opens the file (once; later calls find it open), checks it, and brings its tables up to
    // date. A file that is no database or fails SQLite's quick check is moved aside, named after
    // the time it was found, and a new journal is started in its place.
    JournalOpening open(OpenMode mode);
    void close();

    // Keeps a reading with the cards of its spread (position 1 first) and a note. The id of the
    // new entry in *id.
    JournalResult keep(
        const CurrentReading& reading, const QList<qint16>& cards, const QString& note, qint64* id = nullptr);
    JournalResult setNote(qint64 id, const QString& note);
    // Deletes a reading and its cards.
    JournalResult remove(qint64 id);

    // A kept reading, or nothing when the journal holds no such id.
    std::optional<KeptReading> reading(qint64 id) const;
    // True when the journal already holds these details with these cards.
    bool holds(const CurrentReading& reading, const QList<qint16>& cards) const;
    int count() const;

    // The connection, for a list model over the readings. Valid while the store lives.
    QSqlDatabase database() const { return m_database; }

private:
    QString openConnection();
    QString checkAndPrepare(bool& damaged);
    QString setAside();

    QString m_fileName;
    const Clock& m_clock;
    QString m_connectionName;
    QSqlDatabase m_database;
    bool m_open = false;
};

} // namespace velmora
