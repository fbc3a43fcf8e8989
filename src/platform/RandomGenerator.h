#pragma once

#include <QtGlobal>
#include <random>

namespace velmora {

class Clock;

// A source of uniform single-precision values in [0, 1) that can be reseeded from the clock.
// The spread draw and the choice of the promotional label take their values from here, so a
// test can hand in a generator whose values it chooses.
class RandomGenerator
{
public:
    virtual ~RandomGenerator() = default;
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;
};

class ClockSeededGenerator final : public RandomGenerator
{
public:
    explicit ClockSeededGenerator(const Clock& clock);
    void reseedFromClock() override;
    float next() override;

private:
    const Clock& m_clock;
    std::mt19937 m_engine;
};

} // namespace velmora
