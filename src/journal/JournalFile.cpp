#include "journal/JournalFile.h"

#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUrl>
#include <atomic>
#include <utility>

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

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

QString noNewJournal(const QString& setAsideAs, const QString& why)
{
    return QStringLiteral("The damaged journal was moved aside as %1, but no new journal can be started: %2")
        .arg(shown(setAsideAs), why);
}

} // namespace

JournalFile::JournalFile(QString fileName, const Clock& clock)
    : m_fileName(std::move(fileName))
    , m_clock(clock)
{
    // A connection name of its own: two journals never share a connection, and the name is free
    // again once this one is gone.
    static std::atomic<int> files = 0;
    m_connectionName = QStringLiteral("velmora-journal-%1").arg(++files);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_fileName);
    connect(
        &m_check, &QFutureWatcher<PageCheckAnswer>::finished, this, &JournalFile::backgroundCheckFinished);
}

JournalFile::~JournalFile()
{
    close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void JournalFile::close()
{
    stopCheck();
    m_database.close();
    m_state = State::Closed;
    m_asItIs = false;
    m_readOnlyReason.clear();
}

void JournalFile::stopCheck()
{
    // An answer about a file no longer open here is not wanted (see backgroundCheckFinished); its
    // thread is waited for all the same, so that its connection is gone before the file is moved
    // or this goes.
    m_check.waitForFinished();
}

Result<JournalOpening> JournalFile::open(OpenMode mode, PageCheck check)
{
    // Damage met since is dealt with first; a caller about to change the journal waits for its
    // check.
    const bool checking = m_state == State::Checking || m_state == State::Unchecked;
    if (m_state == State::Damaged || (checking && check == PageCheck::Now)) {
        if (const Result<void> ready = readyForChange(); !ready)
            return ready.failure();
    }
    if (isOpen() && !isReadOnly()) {
        const std::optional<JournalDamage> report = takeDamageReport();
        return JournalOpening{JournalOpening::State::Open, {}, report ? report->setAsideAs : QString()};
    }
    // A file set aside while the journal was open for reading only, not told yet.
    const std::optional<JournalDamage> earlier = takeDamageReport();
    // Open for reading only: the disk may have room again, or the file be writable.
    close();
    Result<JournalOpening> opening = openFresh(mode, check);
    if (opening && opening->setAsideAs.isEmpty() && earlier)
        opening.value().setAsideAs = earlier->setAsideAs;
    return opening;
}

Result<JournalOpening> JournalFile::openAsItIs()
{
    close();
    if (!QFileInfo::exists(m_fileName))
        return JournalOpening{};
    Failure failure{QStringLiteral("The journal cannot be opened.")};
    for (const Access access : {Access::Read, Access::Snapshot}) {
        const QFileInfo log(m_fileName + QStringLiteral("-wal"));
        // A snapshot would miss what a write-ahead log still holds.
        if (access == Access::Snapshot && log.exists() && log.size() > 0)
            break;
        const Preparation prepared = prepare(access, PageCheck::InBackground);
        if (prepared.verdict == Preparation::Verdict::Ready) {
            m_state = State::ReadOnly;
            m_asItIs = true;
            m_readOnlyReason = QStringLiteral("The journal is open for copying only.");
            return JournalOpening{JournalOpening::State::ReadOnly, m_readOnlyReason, {}};
        }
        if (prepared.verdict == Preparation::Verdict::Damaged)
            failure = {QStringLiteral(
                "The journal is damaged: it is no database, or its first pages cannot be read. "
                "Velmora sets it aside when it next opens it to keep a reading.")};
        else
            failure = prepared.failure;
        close();
        if (prepared.verdict != Preparation::Verdict::Failed)
            break;
    }
    return failure;
}

Result<QString> JournalFile::replace(const QString& label, const std::function<Result<void>()>& putInPlace)
{
    const bool existed = QFileInfo::exists(m_fileName);
    close();
    QString aside;
    if (existed) {
        const Result<QString> moved = setAside(label);
        if (!moved) {
            (void)open(OpenMode::ExistingOnly);
            return Failure{QStringLiteral("The journal cannot be moved aside: %1").arg(moved.reason())};
        }
        aside = *moved;
    } else if (const Result<void> folder = makePrivateFolder(QFileInfo(m_fileName).absolutePath()); !folder) {
        return folder.failure();
    }
    if (const Result<void> placed = putInPlace(); !placed) {
        // Back as it was: the journal returns to its name.
        if (!aside.isEmpty()) {
            for (const QLatin1String suffix :
                {QLatin1String(""), QLatin1String("-wal"), QLatin1String("-shm")}) {
                if (QFileInfo::exists(aside + suffix))
                    QFile::rename(aside + suffix, m_fileName + suffix);
            }
        }
        (void)open(OpenMode::ExistingOnly);
        return placed.failure();
    }
    if (const Result<JournalOpening> opened = open(OpenMode::ExistingOnly); !opened)
        return opened.failure();
    return aside;
}

Result<JournalOpening> JournalFile::openFresh(OpenMode mode, PageCheck check)
{
    JournalOpening opening;
    if (mode == OpenMode::ExistingOnly && !QFileInfo::exists(m_fileName))
        return opening;
    if (const Result<void> made = makeFile(); !made)
        return made.failure();
    const Preparation prepared = prepare(Access::Write, check);
    switch (prepared.verdict) {
    case Preparation::Verdict::Damaged: {
        const Result<QString> fresh = startAfresh();
        if (!fresh)
            return fresh.failure();
        opening.setAsideAs = *fresh;
        break;
    }
    case Preparation::Verdict::Refused:
        // Not opened for reading either: it is another program's, or a later Velmora's.
        close();
        return prepared.failure;
    case Preparation::Verdict::Failed:
        close();
        // A journal that cannot be written may still be read.
        if (!QFileInfo::exists(m_fileName))
            return prepared.failure;
        return openForReading(prepared.failure, check);
    case Preparation::Verdict::Ready:
        if (prepared.checked)
            m_state = State::Sound;
        else
            startCheckInBackground(State::Checking);
        break;
    }
    opening.state = JournalOpening::State::Open;
    return opening;
}

Result<JournalOpening> JournalFile::openForReading(const Failure& writing, PageCheck check)
{
    const QFileInfo log(m_fileName + QStringLiteral("-wal"));
    for (const Access access : {Access::Read, Access::Snapshot}) {
        // A snapshot would miss what a write-ahead log still holds.
        if (access == Access::Snapshot && log.exists() && log.size() > 0)
            break;
        const Preparation prepared = prepare(access, check);
        if (prepared.verdict == Preparation::Verdict::Ready) {
            if (prepared.checked)
                m_state = State::ReadOnly;
            else
                startCheckInBackground(State::ReadOnlyChecking);
            m_readOnlyReason = writing.reason;
            return JournalOpening{JournalOpening::State::ReadOnly, writing.reason, {}};
        }
        close();
    }
    return writing;
}

Result<void> JournalFile::makeFile()
{
    const QFileInfo file(m_fileName);
    const QString folder = file.absolutePath();
    if (file.exists()) {
        (void)makePrivateFolder(folder);
        // A journal an earlier version made readable to all.
        const QFile::Permissions others = file.permissions()
            & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        if (others.toInt() != 0)
            QFile::setPermissions(m_fileName, QFile::ReadOwner | QFile::WriteOwner);
        return {};
    }
    if (const Result<void> made = makePrivateFolder(folder); !made)
        return made.failure();
    // Made here, readable by the user alone, before SQLite opens it: its -wal and -shm files take
    // its mode. An empty file is a new journal to SQLite.
    QFile blank(m_fileName);
    if (!blank.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return Failure{QStringLiteral("The journal cannot be made: %1").arg(blank.errorString())};
    return {};
}

void JournalFile::connectFor(Access access)
{
    if (access == Access::Snapshot) {
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        m_database.setDatabaseName(
            QUrl::fromLocalFile(m_fileName).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    } else {
        m_database.setConnectOptions(
            access == Access::Read ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        m_database.setDatabaseName(m_fileName);
    }
}

JournalFile::Preparation JournalFile::prepare(Access access, PageCheck check)
{
    connectFor(access);
    if (!m_database.open())
        return failed(failureOf(m_database.lastError()));
    QSqlQuery query(m_database);
    // The first statement reads the file's header and its schema: a file that is no database, or
    // whose schema is damaged, shows here at once.
    if (!query.exec(journalSql::firstRead())) {
        if (meansDamage(query.lastError()))
            return {Preparation::Verdict::Damaged, {}, false};
        return failed(failureOf(query.lastError()));
    }
    query.finish();
    // The quick check reads every page, a second's work at 100,000 readings.
    bool checked = false;
    if (check == PageCheck::Now) {
        if (const Preparation pages = checkNow(); pages.verdict != Preparation::Verdict::Ready)
            return pages;
        checked = true;
    }
    // Checked before anything is written: a file of a later version or of another program is left
    // byte for byte as it is.
    const Result<int> version = checkJournal(m_database);
    if (!version)
        return {Preparation::Verdict::Refused, version.failure()};
    m_schemaVersion = *version;
    if (access != Access::Write)
        return {Preparation::Verdict::Ready, {}, checked};
    // Nothing is written into a file whose pages have not been checked: a damaged one is set aside
    // as it was found. A journal in WAL mode with nothing to bring up to date needs no change here.
    const Result<bool> outdated = journalNeedsUpdate(m_database, *version);
    if (!outdated)
        return failed(outdated.failure());
    if (!query.exec(journalSql::journalMode()) || !query.next())
        return failed(failureOf(query.lastError()));
    const bool changes
        = *outdated || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0;
    query.finish();
    if (changes && !checked) {
        if (const Preparation pages = checkNow(); pages.verdict != Preparation::Verdict::Ready)
            return pages;
        checked = true;
    }
    // foreign_keys holds for this connection only, and must be set outside a transaction.
    if (!query.exec(journalSql::foreignKeysOn()) || !query.exec(journalSql::writeAheadLog()))
        return failed(failureOf(query.lastError()));
    query.finish();
    if (*outdated) {
        if (const Result<void> updated = migrateJournal(m_database, *version); !updated)
            return failed(updated.failure());
        m_schemaVersion = journalSchemaVersion;
    }
    return {Preparation::Verdict::Ready, {}, checked};
}

JournalFile::Preparation JournalFile::checkNow()
{
    const PageCheckAnswer answer = checkJournalPages(m_database);
    switch (answer.verdict) {
    case PageCheckAnswer::Verdict::Sound:
        return {Preparation::Verdict::Ready, {}, true};
    case PageCheckAnswer::Verdict::Damaged:
        return {Preparation::Verdict::Damaged, {}, false};
    case PageCheckAnswer::Verdict::NoAnswer:
        break;
    }
    return failed(failureOf(answer.error));
}

void JournalFile::startCheckInBackground(State whileChecking)
{
    m_state = whileChecking;
    m_check.setFuture(checkJournalPagesInBackground(m_database.databaseName(), m_database.connectOptions()));
}

void JournalFile::takeCheckAnswer(const PageCheckAnswer& answer)
{
    const bool readOnly = m_state == State::ReadOnlyChecking;
    switch (answer.verdict) {
    case PageCheckAnswer::Verdict::Sound:
        m_state = readOnly ? State::ReadOnly : State::Sound;
        break;
    case PageCheckAnswer::Verdict::Damaged:
        m_state = State::Damaged;
        break;
    case PageCheckAnswer::Verdict::NoAnswer:
        // The worker could not read the file: the next change runs the check itself.
        m_state = readOnly ? State::ReadOnly : State::Unchecked;
        break;
    }
}

void JournalFile::backgroundCheckFinished()
{
    // Not when a change has already waited for the answer and taken it, nor for the answer about a
    // file no longer open here while the check of the one open now runs.
    if ((m_state != State::Checking && m_state != State::ReadOnlyChecking) || !m_check.isFinished())
        return;
    takeCheckAnswer(m_check.result());
    if (m_state == State::Damaged) {
        replaceDamaged();
        Q_EMIT replaced();
    }
}

Result<void> JournalFile::readyForChange()
{
    if (m_state == State::Closed)
        return Failure{QStringLiteral("The journal is not open.")};
    if (isReadOnly())
        return Failure{m_readOnlyReason};
    if (m_state == State::Checking)
        takeCheckAnswer(m_check.future().result());
    if (m_state == State::Unchecked) {
        const Preparation pages = checkNow();
        if (pages.verdict == Preparation::Verdict::Failed)
            return pages.failure;
        m_state = pages.verdict == Preparation::Verdict::Damaged ? State::Damaged : State::Sound;
    }
    if (m_state == State::Damaged) {
        replaceDamaged();
        // Told once the caller is done: a window listing the journal reads it again then.
        QMetaObject::invokeMethod(this, &JournalFile::replaced, Qt::QueuedConnection);
        // A failure is the caller's to tell, not told again.
        if (!isOpen())
            return Failure{std::exchange(m_damageReport, std::nullopt)->failure};
    }
    return {};
}

std::optional<JournalDamage> JournalFile::takeDamageReport()
{
    return std::exchange(m_damageReport, std::nullopt);
}

Failure JournalFile::failureOf(const QSqlError& error)
{
    if (meansDamage(error))
        noteDamage();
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

void JournalFile::noteDamage()
{
    if (m_state == State::Closed || m_state == State::Damaged || m_asItIs)
        return;
    m_state = State::Damaged;
    // Set aside once the caller is done with what it read; a change made before then waits for it
    // (readyForChange).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_state != State::Damaged)
                return;
            replaceDamaged();
            Q_EMIT replaced();
        },
        Qt::QueuedConnection);
}

void JournalFile::replaceDamaged()
{
    const Result<QString> fresh = startAfresh();
    m_damageReport = fresh ? JournalDamage{*fresh, {}} : JournalDamage{{}, fresh.reason()};
}

Result<QString> JournalFile::startAfresh()
{
    close();
    const Result<QString> setAsideAs = setAside();
    if (!setAsideAs) {
        return Failure{
            QStringLiteral("The journal is damaged, and cannot be moved aside to start a new one: %1")
                .arg(setAsideAs.reason())};
    }
    // The new journal is private from its first byte, as a new journal is; without it SQLite would
    // make one readable to others.
    QFile blank(m_fileName);
    if (!blank.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return Failure{noNewJournal(*setAsideAs, blank.errorString())};
    const Preparation prepared = prepare(Access::Write, PageCheck::Now);
    if (prepared.verdict != Preparation::Verdict::Ready) {
        close();
        return Failure{noNewJournal(*setAsideAs,
            prepared.verdict == Preparation::Verdict::Damaged ? QStringLiteral("it is damaged too.")
                                                              : prepared.failure.reason)};
    }
    m_state = State::Sound;
    return setAsideAs;
}

Result<QString> JournalFile::setAside(const QString& label)
{
    // Named after the moment in UTC, in ISO 8601's basic form: no colons, and in time order; a
    // number follows should a second file be set aside within the same second.
    const QString stem = m_fileName + u'.' + label + u'-'
        + m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = stem + u'-' + QString::number(n);
    QFile journal(m_fileName);
    if (!journal.rename(target))
        return Failure{journal.errorString()};
    // The write-ahead log and its index go with the file they belong to: left here, they would be
    // read into the new journal.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(m_fileName + suffix) && !QFile::rename(m_fileName + suffix, target + suffix))
            QFile::remove(m_fileName + suffix);
    }
    return target;
}

} // namespace velmora
