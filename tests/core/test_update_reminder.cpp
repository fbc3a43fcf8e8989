#include "TestMain.h"
#include "files/Scrambler.h"
#include "links/UpdateReminder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <unistd.h>

using namespace velmora;

// The start-up reminder against a settings file of its own: when it asks, what it stores, how the
// stored value looks on disk, and how it copes with a store it cannot use.
class TestUpdateReminder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstRunStoresAndAsksNothing();
    void daysSinceTheLastOffer_data();
    void daysSinceTheLastOffer();
    void answers_data();
    void answers();
    void unreadableValueCountsAsFirstRun_data();
    void unreadableValueCountsAsFirstRun();
    void storedScrambled();
    void damagedFileCountsAsFirstRun_data();
    void damagedFileCountsAsFirstRun();
    void unusableStoreEndsSilently_data();
    void unusableStoreEndsSilently();

private:
    struct Seen
    {
        QStringList questions;
        QStringList pages;
        // The stored value at the moment a page was opened.
        QStringList storedWhenOpened;
    };

    Seen runAt(const QDateTime& now, bool answer = false);
    // Writes the value as the program would: scrambled, under the scrambled key.
    void store(const QString& plainValue);
    // The stored value, unscrambled; a null string when there is none.
    QString stored() const;
    QByteArray rawFile() const;

    static QString question()
    {
        return QStringLiteral(
            "There maybe an update to this software available\rDo you want to check for an update?");
    }
    static QString iso(const QDateTime& time) { return time.toString(Qt::ISODate); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    int m_copies = 0;
    FakeClock m_clock;
};

namespace {
const QDateTime today(QDate(2026, 12, 13), QTime(10, 0));
} // namespace

void TestUpdateReminder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("Velmora/Velmora.ini"));
}

TestUpdateReminder::Seen TestUpdateReminder::runAt(const QDateTime& now, bool answer)
{
    Seen seen;
    m_clock.setNow(now);
    // A settings object of its own, as each start-up of the program has.
    QSettings settings(m_path, QSettings::IniFormat);
    UpdateReminder reminder(
        m_clock, settings,
        [&seen, answer](const QString& text) {
            seen.questions << text;
            return answer;
        },
        [&seen, this](WebPage page) {
            seen.pages << pageKey(page);
            seen.storedWhenOpened << stored();
        });
    reminder.run();
    return seen;
}

void TestUpdateReminder::store(const QString& plainValue)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(
        QStringLiteral("Settings/") + scrambleText(QStringLiteral("Duration")), scrambleText(plainValue));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

QString TestUpdateReminder::stored() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    const QVariant value
        = settings.value(QStringLiteral("Settings/") + scrambleText(QStringLiteral("Duration")));
    return value.isValid() ? unscrambleText(value.toString()) : QString();
}

QByteArray TestUpdateReminder::rawFile() const
{
    // Nothing, where no file can be read (a folder in its place).
    return QFileInfo(m_path).isFile() ? fileBytes(m_path) : QByteArray();
}

void TestUpdateReminder::firstRunStoresAndAsksNothing()
{
    const Seen seen = runAt(today);
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.pages.isEmpty());
    QCOMPARE(stored(), QStringLiteral("2026-12-13T10:00:00"));

    // The next start-up, the same day, finds the stored date and stays quiet without storing.
    const QByteArray before = rawFile();
    QVERIFY(runAt(today.addSecs(3600)).questions.isEmpty());
    QCOMPARE(rawFile(), before);
}

void TestUpdateReminder::daysSinceTheLastOffer_data()
{
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("asks");

    // clang-format off
    QTest::newRow("same day") << today << today << false;
    QTest::newRow("14 days ago") << today.addDays(-14) << today << false;
    QTest::newRow("15 days ago") << today.addDays(-15) << today << true;
    QTest::newRow("14 days ahead") << today.addDays(14) << today << false;
    QTest::newRow("15 days ahead") << today.addDays(15) << today << true;
    // Calendar days count, not the hours between the two moments.
    QTest::newRow("15 calendar days, under 15 times 24 hours") << QDateTime(QDate(2026, 11, 28), QTime(23, 59)) << QDateTime(QDate(2026, 12, 13), QTime(0, 1)) << true;
    QTest::newRow("14 calendar days, nearly 15 times 24 hours") << QDateTime(QDate(2026, 11, 29), QTime(0, 1)) << QDateTime(QDate(2026, 12, 13), QTime(23, 59)) << false;
    QTest::newRow("over the turn of the year") << QDateTime(QDate(2026, 12, 20), QTime(9, 0)) << QDateTime(QDate(2027, 1, 4), QTime(9, 0)) << true;
    QTest::newRow("a year ago, same day of the month") << today.addYears(-1) << today << true;
    // clang-format on
}

void TestUpdateReminder::daysSinceTheLastOffer()
{
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, now);
    QFETCH(bool, asks);

    store(iso(last));
    const QByteArray before = rawFile();
    const Seen seen = runAt(now, false);
    QCOMPARE(seen.questions, asks ? QStringList{question()} : QStringList{});
    QVERIFY(seen.pages.isEmpty());
    if (asks)
        QCOMPARE(stored(), iso(now));
    else
        QCOMPARE(rawFile(), before); // quiet runs leave the store alone
}

void TestUpdateReminder::answers_data()
{
    QTest::addColumn<bool>("yes");
    // clang-format off
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
    // clang-format on
}

void TestUpdateReminder::answers()
{
    QFETCH(bool, yes);
    store(iso(today.addDays(-20)));

    const Seen seen = runAt(today, yes);
    QCOMPARE(seen.questions, QStringList{question()});
    QCOMPARE(seen.pages, yes ? QStringList{QStringLiteral("download-web-page")} : QStringList{});
    // The date is stored before the browser is asked for.
    QCOMPARE(seen.storedWhenOpened, yes ? QStringList{iso(today)} : QStringList{});
    QCOMPARE(stored(), iso(today));

    // Either answer starts a new quiet period, and it ends after fourteen days.
    for (int day = 1; day <= 14; ++day)
        QVERIFY2(runAt(today.addDays(day)).questions.isEmpty(), qPrintable(QString::number(day)));
    QCOMPARE(runAt(today.addDays(15)).questions, QStringList{question()});
}

void TestUpdateReminder::unreadableValueCountsAsFirstRun_data()
{
    QTest::addColumn<QString>("plainValue");
    QTest::addColumn<bool>("scrambled");

    // clang-format off
    QTest::newRow("empty") << "" << true;
    QTest::newRow("no date") << "next Tuesday" << true;
    QTest::newRow("no such day") << "2026-02-30T10:00:00" << true;
    // Written by hand without scrambling: unscrambled, it is no date.
    QTest::newRow("readable date") << "2026-11-01T10:00:00" << false;
    // clang-format on
}

void TestUpdateReminder::unreadableValueCountsAsFirstRun()
{
    QFETCH(QString, plainValue);
    QFETCH(bool, scrambled);

    if (scrambled) {
        store(plainValue);
    } else {
        QSettings settings(m_path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + scrambleText(QStringLiteral("Duration")), plainValue);
    }
    const Seen seen = runAt(today, true);
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.pages.isEmpty());
    // Mended: the reminder counts from today again instead of falling silent for good.
    QCOMPARE(stored(), iso(today));
    QCOMPARE(runAt(today.addDays(15)).questions, QStringList{question()});
}

void TestUpdateReminder::storedScrambled()
{
    runAt(today);
    const QString raw = QString::fromUtf8(rawFile());
    QVERIFY2(raw.contains(QLatin1String("[Settings]")), qPrintable(raw));
    QVERIFY2(!raw.contains(QLatin1String("Duration"), Qt::CaseInsensitive), qPrintable(raw));
    QVERIFY2(!raw.contains(QLatin1String("2026")), qPrintable(raw));
    QVERIFY2(!raw.contains(QLatin1String("10:00")), qPrintable(raw));
    // The key is the scrambled word itself, so that every version of the program finds it.
    QVERIFY2(raw.contains(QLatin1Char('\n') + scrambleText(QStringLiteral("Duration")) + QLatin1Char('=')),
        qPrintable(raw));
}

void TestUpdateReminder::damagedFileCountsAsFirstRun_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray stale = (scrambleText(QStringLiteral("Duration")) + QLatin1Char('=')
        + scrambleText(iso(today.addDays(-30))) + QLatin1Char('\n'))
                                 .toUtf8();
    // clang-format off
    QTest::newRow("broken section header before a stale date") << QByteArray("[Settings\n") + stale;
    QTest::newRow("broken section header alone") << QByteArray("[Settings\n");
    QTest::newRow("a good date, then a broken section header") << QByteArray("[Settings]\n") + stale + "[More\n";
    // clang-format on
}

void TestUpdateReminder::damagedFileCountsAsFirstRun()
{
    QFETCH(QByteArray, contents);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QVERIFY(writeBytes(m_path, contents));
    // The file as a new start of the program finds it, looked at through a copy of a new name:
    // QSettings trusts what it once read of a file for as long as the file looks unchanged, and
    // would report neither its damage nor its mending a second time.
    const auto onDisk = [this](auto check) {
        const QString copy = m_dir->filePath(QStringLiteral("copy-%1.ini").arg(++m_copies));
        QVERIFY(QFile::copy(m_path, copy));
        {
            QSettings settings(copy, QSettings::IniFormat);
            check(settings);
        }
        QFile::remove(copy);
    };
    onDisk([](QSettings& settings) { QCOMPARE(settings.status(), QSettings::FormatError); });
    if (QTest::currentTestFailed())
        return;

    // The program's own file, unreadable as it is: written anew with today's date, without asking.
    const Seen seen = runAt(today, true);
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.pages.isEmpty());
    onDisk([](QSettings& settings) {
        QCOMPARE(settings.status(), QSettings::NoError);
        QCOMPARE(
            settings.allKeys(), QStringList{QStringLiteral("Settings/") + UpdateReminder::settingsKey()});
        QCOMPARE(unscrambleText(settings.value(settings.allKeys().value(0)).toString()), iso(today));
    });
    if (QTest::currentTestFailed())
        return;
    // Written whole: no second file is left beside it.
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Velmora.ini")});

    // From there on the reminder counts as usual.
    QVERIFY(runAt(today.addDays(14)).questions.isEmpty());
    QCOMPARE(runAt(today.addDays(15)).questions, QStringList{question()});
}

void TestUpdateReminder::unusableStoreEndsSilently_data()
{
    QTest::addColumn<QString>("damage");
    // clang-format off
    QTest::newRow("folder in place of the file") << "folder";
    QTest::newRow("file in place of the folder") << "file";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("read-only file with a broken section header") << "read-only format";
    // clang-format on
}

void TestUpdateReminder::unusableStoreEndsSilently()
{
    QFETCH(QString, damage);

    const QString stale = scrambleText(iso(today.addDays(-30)));
    const QString line
        = scrambleText(QStringLiteral("Duration")) + QLatin1Char('=') + stale + QLatin1Char('\n');
    QByteArray before;
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(m_path));
    } else if (damage == QLatin1String("file")) {
        QFile blocker(m_dir->filePath(QStringLiteral("Velmora")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        // A damaged file would be written anew, but this one cannot be written.
        const bool broken = damage == QLatin1String("read-only format");
        before = (QLatin1String(broken ? "[Settings\n" : "[Settings]\n") + line).toUtf8();
    }
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        if (damage.startsWith(QLatin1String("read-only")))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    }

    // Even the stale date must not bring the question: its answer could not be remembered.
    const Seen seen = runAt(today, true);
    QVERIFY(seen.questions.isEmpty());
    QVERIFY(seen.pages.isEmpty());
    QCOMPARE(rawFile(), before);
    QCOMPARE(QFileInfo(m_path).isDir(), damage == QLatin1String("folder"));
}

VELMORA_CORE_TEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
