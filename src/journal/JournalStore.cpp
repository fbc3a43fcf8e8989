#include "journal/JournalStore.h"

#include "journal/JournalSchema.h"
#include "platform/Clock.h"
#include "reading/CurrentReading.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <atomic>

namespace velmora {

namespace {

// SQLite's result codes for a file that is no database and for a damaged one (the low byte; the
// extended codes add detail above it).
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

bool meansDamage(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

QVariant numberOrNull(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

// An empty text, never a null one: Qt binds a null text as NULL, which the NOT NULL columns
// refuse (a name of blanks only is trimmed to nothing).
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The cards as the journal shows them: nine positions, anything outside the deck unknown.
QList<qint16> ninePositions(const QList<qint16>& cards)
{
    QList<qint16> positions(KeptReading::positionCount, KeptReading::unknownCard);
    for (int k = 0; k < positions.size() && k < cards.size(); ++k) {
        if (cards.at(k) >= 0 && cards.at(k) < 78)
            positions[k] = cards.at(k);
    }
    return positions;
}

JournalResult failed(const QString& reason)
{
    return {false, reason};
}

} // namespace

JournalStore::JournalStore(QString fileName, const Clock& clock)
    : m_fileName(std::move(fileName))
    , m_clock(clock)
{
    // A connection name of its own: two stores never share a connection, and the name is free
    // again once this store is gone.
    static std::atomic<int> stores = 0;
    m_connectionName = QStringLiteral("velmora-journal-%1").arg(++stores);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_fileName);
}

JournalStore::~JournalStore()
{
    close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString JournalStore::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Velmora/journal.sqlite");
}

void JournalStore::close()
{
    m_database.close();
    m_open = false;
}

JournalOpening JournalStore::open(OpenMode mode)
{
    JournalOpening opening;
    if (m_open) {
        opening.outcome = JournalOpening::Outcome::Opened;
        return opening;
    }
    const QFileInfo file(m_fileName);
    if (mode == OpenMode::ExistingOnly && !file.exists()) {
        opening.outcome = JournalOpening::Outcome::NotCreatedYet;
        return opening;
    }
    if (!QDir().mkpath(file.absolutePath())) {
        opening.reason = QStringLiteral("The folder %1 cannot be made.")
                             .arg(QDir::toNativeSeparators(file.absolutePath()));
        return opening;
    }

    bool damaged = false;
    QString reason = openConnection();
    if (reason.isEmpty())
        reason = checkAndPrepare(damaged);
    if (damaged) {
        close();
        opening.setAsideAs = setAside();
        if (opening.setAsideAs.isEmpty()) {
            opening.reason = QStringLiteral("The damaged journal cannot be moved aside, so no new journal "
                                            "can be started.");
            return opening;
        }
        reason = openConnection();
        if (reason.isEmpty())
            reason = checkAndPrepare(damaged);
    }
    if (!reason.isEmpty()) {
        close();
        opening.reason = reason;
        return opening;
    }
    m_open = true;
    opening.outcome = JournalOpening::Outcome::Opened;
    return opening;
}

QString JournalStore::openConnection()
{
    if (!m_database.open())
        return m_database.lastError().text();
    return {};
}

QString JournalStore::checkAndPrepare(bool& damaged)
{
    damaged = false;
    QSqlQuery query(m_database);
    // The quick check reads every page; the first statement also shows a file that is no database.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        damaged = meansDamage(query.lastError());
        return query.lastError().text();
    }
    QStringList problems;
    while (query.next())
        problems.append(query.value(0).toString());
    query.finish();
    if (problems != QStringList{QStringLiteral("ok")}) {
        damaged = true;
        return problems.join(u'\n');
    }
    // foreign_keys holds for this connection only, and must be set outside a transaction.
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return query.lastError().text();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return query.lastError().text();
    query.finish();
    return migrateJournal(m_database);
}

QString JournalStore::setAside()
{
    // Named after the moment in UTC, in ISO 8601's basic form: no colons, and in time order; a
    // number follows should a second damaged file turn up within the same second.
    const QString stem = m_fileName + QStringLiteral(".damaged-")
        + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = stem + u'-' + QString::number(n);
    if (!QFile::rename(m_fileName, target))
        return {};
    // The write-ahead log and its index go with the file they belong to: left here, they would be
    // read into the new journal.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(m_fileName + suffix) && !QFile::rename(m_fileName + suffix, target + suffix))
            QFile::remove(m_fileName + suffix);
    }
    return target;
}

JournalResult JournalStore::keep(
    const CurrentReading& reading, const QList<qint16>& cards, const QString& note, qint64* id)
{
    if (!m_open)
        return failed(QStringLiteral("The journal is not open."));
    if (!m_database.transaction())
        return failed(m_database.lastError().text());
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO readings (kept_at, name, day, month, year, life_path, destiny, "
                                 "note) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(m_clock.now().toUTC().toString(Qt::ISODate));
    query.addBindValue(notNull(reading.name));
    query.addBindValue(numberOrNull(reading.day));
    query.addBindValue(reading.month);
    query.addBindValue(numberOrNull(reading.year));
    query.addBindValue(int(reading.lifePathNumber));
    query.addBindValue(int(reading.destinyNumber));
    query.addBindValue(notNull(note));
    bool ok = query.exec();
    const qint64 newId = query.lastInsertId().toLongLong();
    if (ok) {
        query.prepare(
            QStringLiteral("INSERT INTO spread_cards (reading_id, position, card) VALUES (?, ?, ?)"));
        for (int k = 0; ok && k < cards.size(); ++k) {
            query.addBindValue(newId);
            query.addBindValue(k + 1);
            query.addBindValue(int(cards.at(k)));
            ok = query.exec();
        }
    }
    if (!ok) {
        const QString reason = query.lastError().text();
        m_database.rollback();
        return failed(reason);
    }
    if (!m_database.commit()) {
        const QString reason = m_database.lastError().text();
        m_database.rollback();
        return failed(reason);
    }
    if (id)
        *id = newId;
    return {true, {}};
}

JournalResult JournalStore::setNote(qint64 id, const QString& note)
{
    if (!m_open)
        return failed(QStringLiteral("The journal is not open."));
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE readings SET note = ? WHERE id = ?"));
    query.addBindValue(notNull(note));
    query.addBindValue(id);
    // One statement is one transaction of its own.
    if (!query.exec())
        return failed(query.lastError().text());
    if (query.numRowsAffected() != 1)
        return failed(QStringLiteral("The reading is no longer in the journal."));
    return {true, {}};
}

JournalResult JournalStore::remove(qint64 id)
{
    if (!m_open)
        return failed(QStringLiteral("The journal is not open."));
    QSqlQuery query(m_database);
    // The reading's cards go with it (ON DELETE CASCADE, with foreign keys on), in the same
    // statement and so the same transaction.
    query.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return failed(query.lastError().text());
    return {true, {}};
}

std::optional<KeptReading> JournalStore::reading(qint64 id) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_database);
    query.prepare(
        QStringLiteral("SELECT kept_at, name, day, month, year, life_path, destiny, note FROM readings "
                       "WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    KeptReading kept;
    kept.id = id;
    kept.keptAt = QDateTime::fromString(query.value(0).toString(), Qt::ISODate).toUTC();
    kept.name = query.value(1).toString();
    kept.day = textOf(query.value(2));
    kept.month = textOf(query.value(3));
    kept.year = textOf(query.value(4));
    kept.lifePath = qint16(query.value(5).toInt());
    kept.destiny = qint16(query.value(6).toInt());
    kept.note = query.value(7).toString();
    kept.cards = QList<qint16>(KeptReading::positionCount, KeptReading::unknownCard);

    query.prepare(QStringLiteral("SELECT position, card FROM spread_cards WHERE reading_id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return kept;
    while (query.next()) {
        // Read wide, so that a value edited in by hand cannot wrap round into the deck.
        bool positionOk = false;
        bool cardOk = false;
        const qint64 position = query.value(0).toLongLong(&positionOk);
        const qint64 card = query.value(1).toLongLong(&cardOk);
        if (positionOk && cardOk && position >= 1 && position <= KeptReading::positionCount && card >= 0
            && card < 78)
            kept.cards[int(position - 1)] = qint16(card);
    }
    return kept;
}

bool JournalStore::holds(const CurrentReading& reading, const QList<qint16>& cards) const
{
    if (!m_open)
        return false;
    QSqlQuery query(m_database);
    query.prepare(
        QStringLiteral("SELECT id FROM readings WHERE name = ? AND day IS ? AND month IS ? AND year IS ?"));
    query.addBindValue(notNull(reading.name));
    query.addBindValue(numberOrNull(reading.day));
    query.addBindValue(reading.month);
    query.addBindValue(numberOrNull(reading.year));
    if (!query.exec())
        return false;
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    const QList<qint16> wanted = ninePositions(cards);
    for (qint64 id : ids) {
        const std::optional<KeptReading> kept = this->reading(id);
        if (kept && kept->cards == wanted)
            return true;
    }
    return false;
}

int JournalStore::count() const
{
    if (!m_open)
        return 0;
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM readings")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

} // namespace velmora
