#include "links/UpdateReminder.h"

#include "files/Scrambler.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/WholeFile.h"

#include <QSettings>

namespace velmora {

UpdateReminder::UpdateReminder(const Clock& clock, QSettings& settings, AskYesNo ask, OpenPage openPage)
    : m_clock(clock)
    , m_settings(settings)
    , m_ask(std::move(ask))
    , m_openPage(std::move(openPage))
{
}

QString UpdateReminder::question()
{
    return QStringLiteral("There maybe an update to this software available") + QLatin1Char('\r')
        + QStringLiteral("Do you want to check for an update?");
}

QString UpdateReminder::settingsKey()
{
    return scrambleText(settingsName::reminderDay);
}

void UpdateReminder::run()
{
    // The file is the program's own and holds nothing but the date, so one that cannot be read
    // counts as a first run, as a value that is no date does; left alone, it would silence the
    // reminder for good.
    if (m_settings.status() == QSettings::FormatError) {
        replaceDamagedStore();
        return;
    }
    // A store that cannot keep the date would bring the question back at every start-up.
    if (m_settings.status() != QSettings::NoError || !m_settings.isWritable())
        return;

    m_settings.beginGroup(settingsName::reminderGroup);
    const QString stored = unscrambleText(m_settings.value(settingsKey()).toString());
    m_settings.endGroup();

    // A missing value is a first run; one that is no date is treated alike, so that it is mended
    // instead of silencing the reminder for good.
    const QDateTime last = QDateTime::fromString(stored, Qt::ISODate);
    if (!last.isValid()) {
        storeNow();
        return;
    }

    const qint64 days = m_clock.now().date().daysTo(last.date());
    if (days >= -quietDays && days <= quietDays)
        return;

    const bool check = m_ask(question());
    storeNow();
    if (check)
        m_openPage(WebPage::Download);
}

void UpdateReminder::storeNow()
{
    storeNow(m_settings);
}

void UpdateReminder::storeNow(QSettings& settings) const
{
    settings.beginGroup(settingsName::reminderGroup);
    settings.setValue(settingsKey(), scrambleText(m_clock.now().toString(Qt::ISODate)));
    settings.endGroup();
    settings.sync();
}

void UpdateReminder::replaceDamagedStore()
{
    // QSettings writes nothing into a file it could not read. The damaged file is first replaced
    // whole by an empty one, then a settings object of its own reads that and writes today's date
    // (QSettings saves whole files as well). A file that cannot be replaced, read-only for one,
    // ends the reminder without a word.
    const QString path = m_settings.fileName();
    if (!writeWholeFile(path, {}))
        return;
    QSettings fresh(path, m_settings.format());
    if (fresh.status() == QSettings::NoError && fresh.isWritable())
        storeNow(fresh);
}

} // namespace velmora
