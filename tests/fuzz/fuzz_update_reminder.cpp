// The update reminder's stored date, as the per-user settings hand it back: unscrambled, read as
// a date, and the start-up's decision taken on it with a clock of the input's choosing.
//
// Input: one byte of flags (bit 0: the user answers Yes; bit 1: the rest is written into the
// settings file as the raw text after "key=", as a hand edit would leave it; otherwise the rest is
// UTF-8 text stored through QSettings as the program stores its value), two bytes of days from
// 13 December 2026 and one byte for the hour of the clock, then the value.
//
// QSettings has no store in memory, and it keeps what it read of a file by the file's name: while
// the size and the (coarse) time stamp stay the same it trusts what it read before, without
// parsing the file again and so without reporting its damage again. Every QSettings here therefore
// opens a file of a name this process has not opened yet, as a new start of the program would:
// copies in a scratch folder, removed afterwards, under $VELMORA_FUZZ_SCRATCH when set (as
// scripts/fuzz does), else in memory under /dev/shm, else in the temporary folder.

#include "FuzzSupport.h"
#include "files/Scrambler.h"
#include "links/UpdateReminder.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

using namespace velmora;

namespace {

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }
    quint64 seedTicks() const override { return 0; }

private:
    QDateTime m_now;
};

std::unique_ptr<QTemporaryDir> scratch;
quint64 fileNumber = 0;

const QString groupKey = QStringLiteral("Settings/") + UpdateReminder::settingsKey();

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Store
{
    QSettings::Status status = QSettings::NoError;
    QVariant value;
};

QString freshPath()
{
    return scratch->filePath(QStringLiteral("%1.ini").arg(++fileNumber));
}

QString freshCopy(const QString& path)
{
    const QString copy = freshPath();
    FUZZ_CHECK(QFile::copy(path, copy), copy);
    return copy;
}

// The store as a new start of the program would find it.
Store readStore(const QString& path)
{
    const QString copy = freshCopy(path);
    Store store;
    {
        QSettings settings(copy, QSettings::IniFormat);
        store = {settings.status(), settings.value(groupKey)};
    }
    QFile::remove(copy);
    return store;
}

struct Seen
{
    int questions = 0;
    QStringList pages;
};

Seen runReminder(const QString& path, const Clock& clock, bool answer)
{
    Seen seen;
    QSettings settings(path, QSettings::IniFormat);
    UpdateReminder reminder(
        clock, settings,
        [&seen, answer](const QString& question) {
            FUZZ_CHECK(question == UpdateReminder::question(), question);
            ++seen.questions;
            return answer;
        },
        [&seen](WebPage page) { seen.pages << pageKey(page); });
    reminder.run();
    return seen;
}

QString shortly(const QString& text)
{
    return text.size() <= 80 ? text : text.left(80) + QStringLiteral("... (%1 characters)").arg(text.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QCoreApplication app(fuzz::qtArgc, fuzz::qtArgv);
    QString parent = qEnvironmentVariable("VELMORA_FUZZ_SCRATCH");
    if (parent.isEmpty()) {
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        parent = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    }
    QDir().mkpath(parent);
    scratch = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/velmora-fuzz-XXXXXX"));
    FUZZ_CHECK(scratch->isValid(), scratch->errorString());
    std::atexit([] { scratch.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::InputReader input(data, size);
    const std::uint8_t flags = input.byte();
    const bool answer = flags & 1;
    const bool rawText = flags & 2;
    const qint16 days = input.int16();
    const int hour = input.byte() % 24;
    const QByteArray value = input.rest();

    const QDateTime now(QDate(2026, 12, 13).addDays(days), QTime(hour, 30));
    const FixedClock clock(now);
    QString path;
    if (rawText) {
        path = freshPath();
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly), file.errorString());
        file.write("[Settings]\n" + UpdateReminder::settingsKey().toLatin1() + '=' + value + '\n');
    } else {
        const QString written = freshPath();
        {
            QSettings settings(written, QSettings::IniFormat);
            settings.setValue(groupKey, QString::fromUtf8(value));
        }
        path = freshCopy(written);
        QFile::remove(written);
    }
    const Store before = readStore(path);
    const QByteArray fileBefore = fileContents(path);

    const Seen first = runReminder(path, clock, answer);
    const Store after = readStore(path);
    const QByteArray fileAfter = fileContents(path);
    const QString nowStored = scrambleText(now.toString(Qt::ISODate));
    const QString context
        = QStringLiteral("stored '%1' (plain '%2'), now %3")
              .arg(shortly(before.value.toString()), shortly(unscrambleText(before.value.toString())),
                  now.toString(Qt::ISODate));

    // At most one question, and the download page only after a Yes to it.
    FUZZ_CHECK(first.questions <= 1, context);
    FUZZ_CHECK(first.pages
            == (first.questions == 1 && answer ? QStringList{QStringLiteral("download-web-page")}
                                               : QStringList{}),
        context);

    if (before.status == QSettings::FormatError) {
        // A file that cannot be parsed counts as a first run: written anew with today's date,
        // without the question.
        FUZZ_CHECK(first.questions == 0, context);
        FUZZ_CHECK(after.status == QSettings::NoError, context);
        FUZZ_CHECK(after.value.toString() == nowStored,
            context + QStringLiteral(", now stored '%1'").arg(after.value.toString()));
    } else if (before.status != QSettings::NoError) {
        // A store that cannot be read otherwise is left alone and never brings the question.
        FUZZ_CHECK(first.questions == 0, context);
        FUZZ_CHECK(fileAfter == fileBefore, context);
    } else {
        FUZZ_CHECK(after.status == QSettings::NoError, context);
        const bool stored = fileAfter != fileBefore;
        // After the question, the date is today's; a quiet start-up either leaves the store as it
        // was or mends a value that is no date.
        if (first.questions == 1 || stored)
            FUZZ_CHECK(after.value.toString() == nowStored,
                context + QStringLiteral(", now stored '%1'").arg(after.value.toString()));

        const QDateTime last = QDateTime::fromString(unscrambleText(before.value.toString()), Qt::ISODate);
        if (!last.isValid()) {
            FUZZ_CHECK(first.questions == 0 && stored, context);
        } else {
            const qint64 apart = qAbs(now.date().toJulianDay() - last.date().toJulianDay());
            FUZZ_CHECK(first.questions == (apart > UpdateReminder::quietDays ? 1 : 0),
                context + QStringLiteral(", %1 days apart").arg(apart));
            FUZZ_CHECK(stored == (first.questions == 1), context);
        }
    }

    // The next start-up on the same day stays quiet and leaves the store as it is.
    const QString nextStart = freshCopy(path);
    const Seen second = runReminder(nextStart, clock, answer);
    FUZZ_CHECK(second.questions == 0 && second.pages.isEmpty(), context);
    FUZZ_CHECK(fileContents(nextStart) == fileAfter, context);

    QFile::remove(nextStart);
    QFile::remove(path);
    return 0;
}
