#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace velmora {

// The time as the program sees it. Tests hand in a clock of their own to move through the
// update reminder's days or to make draws repeatable.
class Clock
{
public:
    virtual ~Clock() = default;
    // Local date and time, for the update reminder.
    virtual QDateTime now() const = 0;
    // A fine-grained, ever-changing count used to seed the random generator.
    virtual quint64 seedTicks() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    quint64 seedTicks() const override;
};

} // namespace velmora
