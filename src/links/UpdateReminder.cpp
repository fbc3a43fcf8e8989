#include "links/UpdateReminder.h"

#include "files/Scrambler.h"
#include "platform/Clock.h"

#include <QSettings>

namespace velmora {

namespace {
const QString section = QStringLiteral("Settings");
} // namespace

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
    return scrambleText(QStringLiteral("Duration"));
}

void UpdateReminder::run()
{
    // A store that cannot keep the date would bring the question back at every start-up.
    if (m_settings.status() != QSettings::NoError || !m_settings.isWritable())
        return;

    m_settings.beginGroup(section);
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
        m_openPage(QStringLiteral("download-web-page"));
}

void UpdateReminder::storeNow()
{
    m_settings.beginGroup(section);
    m_settings.setValue(settingsKey(), scrambleText(m_clock.now().toString(Qt::ISODate)));
    m_settings.endGroup();
    m_settings.sync();
}

} // namespace velmora
