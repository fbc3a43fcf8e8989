#include "journal/JournalBackup.h"

#include "journal/JournalPageCheck.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"
#include "journal/JournalStore.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>

namespace velmora {

namespace {

// SQLite's result code for a full disk (the low byte of its extended codes).
constexpr int sqliteFull = 13;

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// A name with its links, "." and ".." resolved; for a file not there yet, its folder's.
QString resolved(const QString& name)
{
    const QFileInfo info(name);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
}

// Whether a name leads to a file: the same path once resolved, or the same file under another name
// (a hard link: the same device and inode).
bool leadsTo(const QString& name, const QString& file)
{
    struct stat a = {};
    struct stat b = {};
    if (::stat(QFile::encodeName(name).constData(), &a) == 0
        && ::stat(QFile::encodeName(file).constData(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino)
        return true;
    return resolved(name) == resolved(file);
}

// Whether a name leads to the journal or to one of the files SQLite keeps beside it.
bool isTheJournal(const QString& name, const QString& journal)
{
    for (const QLatin1String suffix :
        {QLatin1String(""), QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")}) {
        if (leadsTo(name, journal + suffix))
            return true;
    }
    return false;
}

int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : 0;
}

// A copy that SQLite could not write: the system's words for a full disk, SQLite's otherwise.
QString writeFailure(const QSqlError& error)
{
    return sqliteCode(error) == sqliteFull ? qt_error_string(ENOSPC) : error.databaseText();
}

// Copies an open database into an empty file with VACUUM INTO; SQLite's error when it could not.
QSqlError copyInto(QSqlDatabase& database, const QString& fileName)
{
    QSqlQuery query(database);
    if (!query.prepare(journalSql::copyInto()))
        return query.lastError();
    query.bindValue(QStringLiteral(":file"), fileName);
    if (query.exec())
        return {};
    // A copy that failed part way (a full disk) leaves SQLite's rollback journal of the copy beside
    // it, which nothing would ever read: the copy itself is thrown away.
    QFile::remove(fileName + QStringLiteral("-journal"));
    return query.lastError();
}

Failure checkFailed(const QString& fileName, const QString& check, const QString& why)
{
    return {QStringLiteral("%1 cannot be restored: %2 (%3). The journal is left as it is.")
                .arg(shown(fileName), check, why)};
}

Result<BackupContents> checkOpenBackup(QSqlDatabase& database, const QString& fileName)
{
    const QString notAJournal = QStringLiteral("it is not a Velmora journal");
    QSqlQuery query(database);
    if (!query.exec(journalSql::firstRead())) {
        if (meansDamage(query.lastError()))
            return checkFailed(fileName, notAJournal, QStringLiteral("it is no SQLite database"));
        return checkFailed(fileName, QStringLiteral("it cannot be read"), query.lastError().databaseText());
    }
    query.finish();
    const Result<int> version = journalVersion(database);
    if (!version)
        return checkFailed(fileName, QStringLiteral("it cannot be read"), version.reason());
    if (*version > journalSchemaVersion) {
        return checkFailed(fileName, QStringLiteral("it was written by a later version of Velmora"),
            laterVersionText(*version));
    }
    const Result<std::optional<QString>> tables = journalTablesProblem(database, *version);
    if (!tables)
        return checkFailed(fileName, QStringLiteral("it cannot be read"), tables.reason());
    if (tables->has_value())
        return checkFailed(fileName, notAJournal, **tables);
    if (*version == 0)
        return checkFailed(fileName, notAJournal, QStringLiteral("it holds no journal's tables"));
    // Every page and every index, and what the rows of each table say of the others.
    if (!query.exec(journalSql::integrityCheck())) {
        return checkFailed(
            fileName, QStringLiteral("it fails SQLite's integrity check"), query.lastError().databaseText());
    }
    QStringList problems;
    while (query.next())
        problems.append(query.value(0).toString());
    if (problems != QStringList{QStringLiteral("ok")}) {
        return checkFailed(fileName, QStringLiteral("it fails SQLite's integrity check"),
            problems.isEmpty() ? query.lastError().databaseText() : problems.constFirst());
    }
    if (!query.exec(journalSql::countReadings()) || !query.next())
        return checkFailed(fileName, QStringLiteral("it cannot be read"), query.lastError().databaseText());
    return BackupContents{*version, query.value(0).toInt()};
}

// A connection of its own to a backup, read-only, gone when this is.
class BackupConnection
{
public:
    explicit BackupConnection(const QString& fileName)
    {
        static std::atomic<int> connections = 0;
        m_name = QStringLiteral("velmora-backup-%1").arg(++connections);
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_database.setDatabaseName(fileName);
    }
    ~BackupConnection()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    BackupConnection(const BackupConnection&) = delete;
    BackupConnection& operator=(const BackupConnection&) = delete;

    QSqlDatabase& database() { return m_database; }

    // Opens the file and checks it (see checkBackup).
    Result<BackupContents> check()
    {
        const QString fileName = m_database.databaseName();
        const QFileInfo info(fileName);
        if (!info.exists())
            return checkFailed(fileName, QStringLiteral("it cannot be read"), qt_error_string(ENOENT));
        if (!info.isFile())
            return checkFailed(
                fileName, QStringLiteral("it is not a Velmora journal"), QStringLiteral("it is no file"));
        if (!m_database.open())
            return checkFailed(
                fileName, QStringLiteral("it cannot be read"), m_database.lastError().databaseText());
        return checkOpenBackup(m_database, fileName);
    }

private:
    QString m_name;
    QSqlDatabase m_database;
};

} // namespace

Result<void> backUpJournal(JournalStore& store, const QString& fileName, CopyFault* fault)
{
    const auto failed = [fault](CopyFault whose, const QString& why) -> Result<void> {
        if (fault)
            *fault = whose;
        return Failure{why};
    };
    const auto notWritten = [&](const QString& why) {
        return failed(CopyFault::Target,
            QStringLiteral("The journal could not be backed up to %1: %2").arg(shown(fileName), why));
    };
    // The file the copy would replace: through a symbolic link, the file it names.
    WholeFileWriter file(fileName, WholeFileWriter::Mode::Private);
    if (isTheJournal(file.targetPath(), store.fileName())) {
        return notWritten(QStringLiteral("that is the journal itself. Choose another file for the backup."));
    }
    if (!store.isOpen()) {
        return failed(CopyFault::Journal,
            QStringLiteral("There is no journal to back up yet: it is made when the first reading is kept."));
    }
    if (Result<void> opened = file.open(); !opened)
        return notWritten(opened.reason());
    // Into the empty temporary file, which VACUUM INTO accepts; it takes the target's place once
    // every byte is on the disk, which SQLite does not see to.
    QSqlDatabase database = store.database();
    if (const QSqlError error = copyInto(database, file.temporaryPath()); error.isValid()) {
        // A damaged journal may fail the copy in any words, even those of a full disk (a broken
        // page can claim a size no disk has): its pages are read before the copy's disk is blamed.
        if (meansDamage(error) || checkJournalPages(database).verdict == PageCheckAnswer::Verdict::Damaged) {
            (void)store.failureOf(error);
            return failed(CopyFault::Journal,
                QStringLiteral("The journal could not be backed up: it is damaged (%1).")
                    .arg(error.databaseText()));
        }
        return notWritten(writeFailure(error));
    }
    if (Result<void> committed = file.commit(); !committed)
        return notWritten(committed.reason());
    return {};
}

Result<BackupContents> checkBackup(const QString& fileName)
{
    BackupConnection backup(fileName);
    return backup.check();
}

Result<QString> restoreJournal(JournalStore& store, const QString& backupFile)
{
    if (isTheJournal(backupFile, store.fileName())) {
        return Failure{QStringLiteral("%1 is the journal itself: choose a backup of it to restore.")
                           .arg(shown(backupFile))};
    }
    BackupConnection backup(backupFile);
    if (const Result<BackupContents> checked = backup.check(); !checked)
        return checked.failure();
    // The journal's place, taken as the journal's file has it: a symbolic link there is replaced as
    // the link it is, as a damaged journal's is.
    QDir().mkpath(QFileInfo(store.fileName()).absolutePath());
    WholeFileWriter copy(store.fileName(), WholeFileWriter::Mode::Private, WholeFileWriter::Links::Replace);
    const auto notCopied = [&](const QString& why) {
        return Failure{
            QStringLiteral("%1 could not be copied into the journal's folder: %2. The journal is left "
                           "as it is.")
                .arg(shown(backupFile), why)};
    };
    if (Result<void> opened = copy.open(); !opened)
        return notCopied(opened.reason());
    // What was checked is what is copied: the same connection's one state of the file.
    if (const QSqlError error = copyInto(backup.database(), copy.temporaryPath()); error.isValid())
        return notCopied(writeFailure(error));
    return store.replace(QStringLiteral("before-restore"), [&copy]() { return copy.commit(); });
}

} // namespace velmora
