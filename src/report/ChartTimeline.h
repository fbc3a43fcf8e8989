#pragma once

#include "numerology/ChartWorking.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The Pinnacles and Challenges laid out along a life, as the chart page draws them and a screen
// reader reads them: each period with its ages and the calendar years it falls in, and where
// today stands. The day is the caller's today (the program asks its Clock).

struct TimelinePeriod
{
    int fromAge = 0; // 0 is birth
    int toAge = 0; // 0 for the fourth period, which runs on
    int fromYear = 0; // the calendar year of the birthday it starts on
    int toYear = 0; // that of the birthday it ends on; 0 for the fourth
    qint16 pinnacle = 0;
    qint16 challenge = 0;
};

struct ChartTimeline
{
    QList<TimelinePeriod> periods; // the four, in order; none without a birth date
    // The age in whole years on today, counting a 29 February birthday on 1 March in a common
    // year as the Year Cards do; -1 when today comes before the birth.
    int age = -1;
    // The same age with the part of the year since the last birthday, for placing today's mark.
    double exactAge = -1;
    int currentPeriod = -1; // the period today falls in, 0 to 3; -1 before the birth
};

ChartTimeline chartTimeline(const PinnaclesWorking& pinnacles, QDate birthDate, QDate today);

// The calendar years of a period as the page writes them: "1999 to 2030", "2048 on".
QString timelineYears(const TimelinePeriod& period);

// The timeline in words, every figure the drawing shows: for each period its ages, its years, its
// Pinnacle and its Challenge, then where today stands.
QString chartTimelineDescription(const ChartTimeline& timeline);

} // namespace velmora
