#include "journal/JournalStore.h"

#include "journal/JournalSchema.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"
#include "reading/CurrentReading.h"
#include "tables/TarotDeck.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <atomic>

namespace velmora {

namespace {

// SQLite's result codes (the low byte; the extended codes add detail above it).
constexpr int sqliteReadOnly = 8;
constexpr int sqliteIoError = 10;
constexpr int sqliteFull = 13;
constexpr int sqliteCantOpen = 14;

// Less room than this on the journal's disk, and an I/O error is the disk being full: SQLite
// reports a -shm file it cannot make room for as "disk I/O error".
constexpr qint64 nearlyFullBytes = 256 * 1024;

int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : 0;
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

bool inDeck(qint64 card)
{
    return card >= 0 && card < tarotDeckSize;
}

// The cards as the journal shows them: nine positions, anything outside the deck unknown.
QList<qint16> ninePositions(const QList<qint16>& cards)
{
    QList<qint16> positions(KeptReading::positionCount, KeptReading::unknownCard);
    for (int k = 0; k < positions.size() && k < cards.size(); ++k) {
        if (inDeck(cards.at(k)))
            positions[k] = cards.at(k);
    }
    return positions;
}

// A whole number as SQLite stores one; a real such as 3.7, a text or a NULL is no card.
std::optional<qint64> wholeNumber(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int && type != QMetaType::ULongLong
        && type != QMetaType::UInt)
        return std::nullopt;
    return value.toLongLong();
}

const Failure notOpen{QStringLiteral("The journal is not open.")};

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
    connect(&m_pageCheck, &QFutureWatcher<PageCheckAnswer>::finished, this, [this] {
        // Not when a change has already waited for the answer and taken it, nor for the answer of
        // an earlier file while the check of this one runs.
        if (!m_pageCheckRunning || !m_pageCheck.isFinished())
            return;
        m_pageCheckRunning = false;
        takePageCheckAnswer(m_pageCheck.result());
        if (m_damageMet) {
            replaceDamaged();
            Q_EMIT replaced();
        }
    });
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
    stopPageCheck();
    m_database.close();
    m_open = false;
    m_readOnly = false;
    m_pagesChecked = false;
    m_damageMet = false;
}

void JournalStore::stopPageCheck()
{
    if (!m_pageCheckRunning)
        return;
    // Its answer would be about a file no longer open here; its thread is waited for all the same,
    // so that its connection is gone before the file is moved or the store goes.
    m_pageCheckRunning = false;
    m_pageCheck.waitForFinished();
}

void JournalStore::startPageCheck()
{
    m_pageCheckRunning = true;
    m_pageCheck.setFuture(
        checkJournalPagesInBackground(m_database.databaseName(), m_database.connectOptions()));
}

void JournalStore::takePageCheckAnswer(const PageCheckAnswer& answer)
{
    if (answer.verdict == PageCheckAnswer::Verdict::Sound)
        m_pagesChecked = true;
    else if (answer.verdict == PageCheckAnswer::Verdict::Damaged)
        m_damageMet = true;
    // No answer (the worker could not read the file): the next change runs the check itself.
}

Result<JournalStore::Health> JournalStore::checkPagesNow()
{
    const PageCheckAnswer answer = checkJournalPages(m_database);
    if (answer.verdict == PageCheckAnswer::Verdict::NoAnswer)
        return sqlFailure(answer.error);
    if (answer.verdict == PageCheckAnswer::Verdict::Damaged)
        return Health::Damaged;
    m_pagesChecked = true;
    return Health::Sound;
}

Result<void> JournalStore::settlePageCheck()
{
    if (m_pageCheckRunning) {
        m_pageCheckRunning = false;
        takePageCheckAnswer(m_pageCheck.future().result());
    }
    if (m_open && !m_pagesChecked && !m_damageMet) {
        const Result<Health> health = checkPagesNow();
        if (!health)
            return health.failure();
        m_damageMet = *health == Health::Damaged;
    }
    if (m_damageMet) {
        replaceDamaged();
        // Told once the caller is done: a window listing the journal reads it again then.
        QMetaObject::invokeMethod(this, &JournalStore::replaced, Qt::QueuedConnection);
        // A failure is the caller's to tell, not told again.
        if (!m_open)
            return std::exchange(m_damageReport, std::nullopt)->failure();
    }
    return {};
}

void JournalStore::replaceDamaged()
{
    m_damageReport = startAfresh();
}

Result<QString> JournalStore::startAfresh()
{
    close();
    const QString setAsideAs = setAside();
    if (setAsideAs.isEmpty())
        return Failure{
            QStringLiteral("The journal is damaged, and cannot be moved aside to start a new one.")};
    const Result<Health> health = openAndPrepare(Access::Write, PageCheck::Now);
    if (!health || *health == Health::Damaged) {
        close();
        return Failure{QStringLiteral("The damaged journal was moved aside as %1, but no new journal can be "
                                      "started: %2")
                           .arg(QDir::toNativeSeparators(setAsideAs),
                               health ? QStringLiteral("it is damaged too.") : health.reason())};
    }
    m_open = true;
    return setAsideAs;
}

std::optional<Result<QString>> JournalStore::takeDamageReport()
{
    return std::exchange(m_damageReport, std::nullopt);
}

void JournalStore::noteQueryError(const QSqlError& error) const
{
    if (!meansDamage(error) || m_damageMet || !m_open)
        return;
    m_damageMet = true;
    // Set aside once the caller is done with what it read; a change made before then waits for it
    // (settlePageCheck).
    auto* self = const_cast<JournalStore*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            if (!self->m_damageMet)
                return;
            self->replaceDamaged();
            Q_EMIT self->replaced();
        },
        Qt::QueuedConnection);
}

Failure JournalStore::sqlFailure(const QSqlError& error) const
{
    noteQueryError(error);
    const int code = sqliteCode(error);
    const QFileInfo file(m_fileName);
    // Qt's failed commit keeps SQLite's words but not its code; SQLite's words for SQLITE_FULL.
    if (code == sqliteFull || error.databaseText().contains(QLatin1String("database or disk is full"))
        || ((code == sqliteIoError || code == sqliteCantOpen)
            && QStorageInfo(file.absolutePath()).bytesAvailable() < nearlyFullBytes)) {
        return {QStringLiteral("The disk holding the journal is full. Make room on it, and try again.")};
    }
    if (code == sqliteReadOnly || (file.exists() && !file.isWritable())
        || !QFileInfo(file.absolutePath()).isWritable())
        return {QStringLiteral("The journal is read-only: Velmora can show it, but cannot change it.")};
    return {error.text()};
}

Result<JournalOpening> JournalStore::open(OpenMode mode, PageCheck check)
{
    if (m_open && !m_readOnly) {
        // A caller about to change the journal waits for its check.
        if (check == PageCheck::Now) {
            if (const Result<void> settled = settlePageCheck(); !settled)
                return settled.failure();
        }
        if (m_open) {
            const std::optional<Result<QString>> report = takeDamageReport();
            return JournalOpening{JournalOpening::State::Open, {}, report && *report ? **report : QString()};
        }
    }
    // A file set aside while the journal was open for reading only, not told yet; a failure to
    // set one aside is found again below.
    const std::optional<Result<QString>> earlier = takeDamageReport();
    if (m_open) {
        // Open for reading only: the disk may have room again, or the file be writable.
        close();
    }
    Result<JournalOpening> opening = openFresh(mode, check);
    if (opening && opening->setAsideAs.isEmpty() && earlier && *earlier)
        return JournalOpening{opening->state, opening->readOnlyReason, **earlier};
    return opening;
}

Result<JournalOpening> JournalStore::openFresh(OpenMode mode, PageCheck check)
{
    JournalOpening opening;
    const QFileInfo file(m_fileName);
    if (mode == OpenMode::ExistingOnly && !file.exists())
        return opening;
    const QString folder = file.absolutePath();
    if (!file.exists()) {
        if (const Result<void> made = makePrivateFolder(folder); !made)
            return made.failure();
        // Made here, readable by the user alone, before SQLite opens it: its -wal and -shm files
        // take its mode. An empty file is a new journal to SQLite.
        QFile blank(m_fileName);
        if (!blank.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return Failure{QStringLiteral("The journal cannot be made: %1").arg(blank.errorString())};
    } else {
        (void)makePrivateFolder(folder);
        // A journal an earlier version made readable to all.
        if ((file.permissions()
                & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser))
                .toInt()
            != 0)
            QFile::setPermissions(m_fileName, QFile::ReadOwner | QFile::WriteOwner);
    }

    Result<Health> health = openAndPrepare(Access::Write, check);
    if (health && *health == Health::Damaged) {
        const Result<QString> fresh = startAfresh();
        if (!fresh)
            return fresh.failure();
        opening.setAsideAs = *fresh;
    }
    if (!health) {
        close();
        // A journal that cannot be written may still be read, unless it was refused as it is.
        if (m_refused || !QFileInfo::exists(m_fileName))
            return health.failure();
        return openForReading(health.failure(), check);
    }
    m_open = true;
    if (!m_pagesChecked)
        startPageCheck();
    opening.state = JournalOpening::State::Open;
    return opening;
}

Result<JournalOpening> JournalStore::openForReading(const Failure& writing, PageCheck check)
{
    const QFileInfo log(m_fileName + QStringLiteral("-wal"));
    for (const Access access : {Access::Read, Access::Snapshot}) {
        // A snapshot would miss what a write-ahead log still holds.
        if (access == Access::Snapshot && log.exists() && log.size() > 0)
            break;
        const Result<Health> reading = openAndPrepare(access, check);
        if (reading && *reading == Health::Sound) {
            m_open = true;
            m_readOnly = true;
            m_readOnlyReason = writing.reason;
            if (!m_pagesChecked)
                startPageCheck();
            return JournalOpening{JournalOpening::State::ReadOnly, writing.reason, {}};
        }
        close();
    }
    return writing;
}

Result<JournalStore::Health> JournalStore::openAndPrepare(Access access, PageCheck check)
{
    m_refused = false;
    m_pagesChecked = false;
    const bool readOnly = access != Access::Write;
    if (access == Access::Snapshot) {
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        m_database.setDatabaseName(
            QUrl::fromLocalFile(m_fileName).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    } else {
        m_database.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        m_database.setDatabaseName(m_fileName);
    }
    if (!m_database.open())
        return sqlFailure(m_database.lastError());
    QSqlQuery query(m_database);
    // The first statement reads the file's header and its schema: a file that is no database, or
    // whose schema is damaged, shows here at once.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (meansDamage(query.lastError()))
            return Health::Damaged;
        return sqlFailure(query.lastError());
    }
    query.finish();
    // The quick check reads every page, a second's work at 100,000 readings.
    if (check == PageCheck::Now) {
        if (const Result<Health> health = checkPagesNow(); !health || *health == Health::Damaged)
            return health;
    }
    // Checked before anything is written: a file of a later version or of another program is left
    // byte for byte as it is.
    const Result<int> version = checkJournal(m_database);
    if (!version) {
        m_refused = true;
        return version.failure();
    }
    if (readOnly)
        return Health::Sound;
    // Nothing is written into a file whose pages have not been checked: a damaged one is set aside
    // as it was found. A journal already in WAL mode and of this version needs no change here.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return sqlFailure(query.lastError());
    const bool changes = *version < journalSchemaVersion
        || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0;
    query.finish();
    if (changes && !m_pagesChecked) {
        if (const Result<Health> health = checkPagesNow(); !health || *health == Health::Damaged)
            return health;
    }
    // foreign_keys holds for this connection only, and must be set outside a transaction.
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        || !query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return sqlFailure(query.lastError());
    query.finish();
    if (const Result<void> migrated = migrateJournal(m_database, *version); !migrated)
        return migrated.failure();
    return Health::Sound;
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
    // The new journal is private from its first byte, as a new journal is.
    QFile blank(m_fileName);
    blank.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

Result<qint64> JournalStore::keep(
    const CurrentReading& reading, const QList<qint16>& cards, const QString& note)
{
    if (!m_open)
        return notOpen;
    if (m_readOnly)
        return Failure{m_readOnlyReason};
    // Into a journal whose pages were all found sound: a damaged one is set aside first, and the
    // reading goes into the new journal started in its place.
    if (const Result<void> settled = settlePageCheck(); !settled)
        return settled.failure();
    for (qint16 card : cards) {
        if (!inDeck(card)) {
            return Failure{
                QStringLiteral("One of its cards is unknown to this deck, and the journal keeps only "
                               "the cards of the deck.")};
        }
    }
    if (!m_database.transaction())
        return sqlFailure(m_database.lastError());
    QSqlQuery query(m_database);
    bool ok
        = query.prepare(QStringLiteral("INSERT INTO readings (kept_at, name, day, month, year, life_path, "
                                       "destiny, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(m_clock.now().toUTC().toString(Qt::ISODate));
    query.addBindValue(notNull(reading.name));
    query.addBindValue(numberOrNull(reading.day));
    query.addBindValue(reading.month);
    query.addBindValue(numberOrNull(reading.year));
    query.addBindValue(int(reading.lifePathNumber));
    query.addBindValue(int(reading.destinyNumber));
    query.addBindValue(notNull(note));
    ok = ok && query.exec();
    const qint64 newId = query.lastInsertId().toLongLong();
    if (ok) {
        ok = query.prepare(
            QStringLiteral("INSERT INTO spread_cards (reading_id, position, card) VALUES (?, ?, ?)"));
        for (int k = 0; ok && k < cards.size(); ++k) {
            query.addBindValue(newId);
            query.addBindValue(k + 1);
            query.addBindValue(int(cards.at(k)));
            ok = query.exec();
        }
    }
    if (!ok) {
        const Failure reason = sqlFailure(query.lastError());
        m_database.rollback();
        return reason;
    }
    if (!m_database.commit()) {
        const Failure reason = sqlFailure(m_database.lastError());
        m_database.rollback();
        return reason;
    }
    return newId;
}

Result<void> JournalStore::setNote(qint64 id, const QString& note)
{
    if (!m_open)
        return notOpen;
    if (m_readOnly)
        return Failure{m_readOnlyReason};
    // A damaged journal is set aside first; its readings are then no longer here to change.
    if (const Result<void> settled = settlePageCheck(); !settled)
        return settled.failure();
    QSqlQuery query(m_database);
    if (!query.prepare(QStringLiteral("UPDATE readings SET note = ? WHERE id = ?")))
        return sqlFailure(query.lastError());
    query.addBindValue(notNull(note));
    query.addBindValue(id);
    // One statement is one transaction of its own.
    if (!query.exec())
        return sqlFailure(query.lastError());
    if (query.numRowsAffected() != 1)
        return Failure{QStringLiteral("The reading is no longer in the journal.")};
    return {};
}

Result<void> JournalStore::remove(qint64 id)
{
    if (!m_open)
        return notOpen;
    if (m_readOnly)
        return Failure{m_readOnlyReason};
    if (const Result<void> settled = settlePageCheck(); !settled)
        return settled.failure();
    QSqlQuery query(m_database);
    // The reading's cards go with it (ON DELETE CASCADE, with foreign keys on), in the same
    // statement and so the same transaction.
    if (!query.prepare(QStringLiteral("DELETE FROM readings WHERE id = ?")))
        return sqlFailure(query.lastError());
    query.addBindValue(id);
    if (!query.exec())
        return sqlFailure(query.lastError());
    return {};
}

Result<std::optional<KeptReading>> JournalStore::reading(qint64 id, int noteLimit) const
{
    if (!m_open)
        return notOpen;
    QSqlQuery query(m_database);
    // One character more than the limit shows whether the note goes on, without reading it all.
    if (!query.prepare(QStringLiteral("SELECT kept_at, name, day, month, year, life_path, destiny, %1 FROM "
                                      "readings WHERE id = ?")
                           .arg(noteLimit < 0 ? QStringLiteral("note")
                                              : QStringLiteral("substr(note, 1, %1)").arg(noteLimit + 1))))
        return sqlFailure(query.lastError());
    query.addBindValue(id);
    if (!query.exec())
        return sqlFailure(query.lastError());
    if (!query.next())
        return std::optional<KeptReading>();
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
    if (noteLimit >= 0 && kept.note.size() > noteLimit) {
        // Never half of a character that takes two UTF-16 units.
        kept.note.truncate(
            noteLimit > 0 && kept.note.at(noteLimit - 1).isHighSurrogate() ? noteLimit - 1 : noteLimit);
        kept.noteCut = true;
    }
    if (const Result<void> cards = readCards(kept); !cards)
        return cards.failure();
    return std::optional<KeptReading>(std::move(kept));
}

Result<void> JournalStore::readCards(KeptReading& kept) const
{
    kept.cards = QList<qint16>(KeptReading::positionCount, KeptReading::unknownCard);
    QSqlQuery query(m_database);
    if (!query.prepare(QStringLiteral("SELECT position, card FROM spread_cards WHERE reading_id = ?")))
        return sqlFailure(query.lastError());
    query.addBindValue(kept.id);
    if (!query.exec())
        return sqlFailure(query.lastError());
    while (query.next()) {
        // Read wide, so that a value edited in by hand cannot wrap round into the deck.
        const std::optional<qint64> position = wholeNumber(query.value(0));
        const std::optional<qint64> card = wholeNumber(query.value(1));
        if (position && card && *position >= 1 && *position <= KeptReading::positionCount && inDeck(*card))
            kept.cards[int(*position - 1)] = qint16(*card);
    }
    return {};
}

Result<bool> JournalStore::holds(const CurrentReading& reading, const QList<qint16>& cards) const
{
    if (!m_open)
        return false;
    QSqlQuery query(m_database);
    if (!query.prepare(QStringLiteral(
            "SELECT id FROM readings WHERE name = ? AND day IS ? AND month IS ? AND year IS ?")))
        return sqlFailure(query.lastError());
    query.addBindValue(notNull(reading.name));
    query.addBindValue(numberOrNull(reading.day));
    query.addBindValue(reading.month);
    query.addBindValue(numberOrNull(reading.year));
    if (!query.exec())
        return sqlFailure(query.lastError());
    const QList<qint16> wanted = ninePositions(cards);
    while (query.next()) {
        KeptReading kept;
        kept.id = query.value(0).toLongLong();
        if (const Result<void> read = readCards(kept); !read)
            return read.failure();
        if (kept.cards == wanted)
            return true;
    }
    return false;
}

Result<int> JournalStore::count() const
{
    if (!m_open)
        return notOpen;
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM readings")) || !query.next())
        return sqlFailure(query.lastError());
    return query.value(0).toInt();
}

} // namespace velmora
