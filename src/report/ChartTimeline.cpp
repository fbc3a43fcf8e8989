/*
 * Lays the Pinnacle periods of a chart along the calendar from the birth year, places today among
 * them, and writes the same layout as sentences. chartTimeline fills the periods first. It stops
 * there when today is invalid or before the birth, leaving age, exactAge and currentPeriod at -1.
 * chartTimelineDescription then reads whatever was filled.
 */
#include "report/ChartTimeline.h"

#include "numerology/YearCard.h"
#include "report/ChartSection.h"

#include <QStringList>

namespace velmora {

ChartTimeline chartTimeline(const PinnaclesWorking& pinnacles, QDate birthDate, QDate today)
{
    ChartTimeline timeline;
    // With no periods or no valid birth date the timeline stays empty, and the description says
    // so.
    if (pinnacles.periods.isEmpty() || !birthDate.isValid())
        return timeline;
    for (const LifePeriod& period : pinnacles.periods) {
        // Each year is the birth year plus the age: born 1990, ages 27 to 36 give 2017 to 2026. A
        // fourth period keeps 0 as its toYear.
        timeline.periods.append({period.fromAge, period.toAge, birthDate.year() + period.fromAge,
            period.toAge == 0 ? 0 : birthDate.year() + period.toAge, period.pinnacle,
            period.challenge.value});
    }
    if (!today.isValid() || today < birthDate)
        return timeline;

    // The Year Card turns on the birthday, and so does the age.
    timeline.age = yearCardYearOn(birthDate, today) - birthDate.year();
    const QDate lastBirthday = birthdayIn(birthDate, birthDate.year() + timeline.age);
    const QDate nextBirthday = birthdayIn(birthDate, birthDate.year() + timeline.age + 1);
    // The fraction is the days since the last birthday over that birthday year's length. For
    // example, 182 of 365 days adds about 0.499 to the whole age.
    timeline.exactAge
        = timeline.age + double(lastBirthday.daysTo(today)) / double(lastBirthday.daysTo(nextBirthday));
    // Ranges are half-open, so an age equal to toAge belongs to the next period. The fourth
    // period's 0 end matches any later age.
    for (qsizetype i = 0; i < timeline.periods.size(); ++i) {
        const TimelinePeriod& period = timeline.periods.at(i);
        if (timeline.age >= period.fromAge && (period.toAge == 0 || timeline.age < period.toAge))
            timeline.currentPeriod = int(i);
    }
    return timeline;
}

QString timelineYears(const TimelinePeriod& period)
{
    if (period.toAge == 0)
        return QStringLiteral("%1 on").arg(period.fromYear);
    return QStringLiteral("%1 to %2").arg(period.fromYear).arg(period.toYear);
}

QString chartTimelineDescription(const ChartTimeline& timeline)
{
    if (timeline.periods.isEmpty())
        return QStringLiteral("Without a birth date there are no Pinnacles and Challenges.");
    QStringList sentences;
    for (qsizetype i = 0; i < timeline.periods.size(); ++i) {
        const TimelinePeriod& period = timeline.periods.at(i);
        sentences << QStringLiteral("%1 period, %2, %3: Pinnacle %4, Challenge %5.")
                         .arg(lifePeriodOrdinal(i), lifePeriodAges(period.fromAge, period.toAge),
                             timelineYears(period))
                         .arg(period.pinnacle)
                         .arg(period.challenge);
    }
    if (timeline.currentPeriod < 0) {
        sentences << QStringLiteral("Today comes before the birth date.");
    } else {
        sentences << QStringLiteral("Today, at age %1, is in the %2 period.")
                         .arg(timeline.age)
                         .arg(lifePeriodOrdinal(timeline.currentPeriod).toLower());
    }
    return sentences.join(u' ');
}

} // namespace velmora
