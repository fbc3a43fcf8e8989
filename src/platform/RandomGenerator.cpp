#include "platform/RandomGenerator.h"

#include "platform/Clock.h"

namespace velmora {

ClockSeededGenerator::ClockSeededGenerator(const Clock& clock)
    : m_clock(clock)
{
    reseedFromClock();
}

void ClockSeededGenerator::reseedFromClock()
{
    const quint64 ticks = m_clock.seedTicks();
    std::seed_seq seed{quint32(ticks), quint32(ticks >> 32)};
    m_engine.seed(seed);
}

float ClockSeededGenerator::next()
{
    // 24 random bits make every float of the form k / 2^24 equally likely, and never 1.0
    // (a float uniform distribution can round up to 1.0).
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

} // namespace velmora
