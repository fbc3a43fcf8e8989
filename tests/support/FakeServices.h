#pragma once

#include "platform/Clock.h"
#include "platform/RandomGenerator.h"

#include <QList>

// Stand-ins for the clock and the random generator, so a test decides what the program sees.

class FakeClock final : public velmora::Clock
{
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(10, 0)))
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }
    quint64 seedTicks() const override { return ++m_ticks; }
    void setNow(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
    mutable quint64 m_ticks = 0;
};

// Hands out the given values in order and then starts over; reseeding either restarts the list
// (as a clock that has not advanced would) or carries on, as the test asks.
class ScriptedGenerator final : public velmora::RandomGenerator
{
public:
    enum class OnReseed { Restart, Continue };

    explicit ScriptedGenerator(QList<float> values, OnReseed onReseed = OnReseed::Continue)
        : m_values(std::move(values))
        , m_onReseed(onReseed)
    {
    }
    void reseedFromClock() override
    {
        ++m_reseeds;
        if (m_onReseed == OnReseed::Restart)
            m_next = 0;
    }
    float next() override
    {
        const float value = m_values.at(m_next % m_values.size());
        ++m_next;
        return value;
    }
    int reseeds() const { return m_reseeds; }
    int valuesTaken() const { return m_next; }
    void setValues(QList<float> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }

private:
    QList<float> m_values;
    OnReseed m_onReseed;
    int m_next = 0;
    int m_reseeds = 0;
};
