/*
 * Takes time from the system: local wall time, and the high-resolution clock's raw tick count for
 * seeding.
 */
#include "platform/Clock.h"

#include <chrono>

namespace velmora {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

quint64 SystemClock::seedTicks() const
{
    return quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace velmora
