#pragma once

#include "platform/Result.h"

#include <QString>

// The reason of a result, for a test's failure message: QVERIFY2 builds its message even when the
// check passes, and a successful result has no reason to read.
template <typename T> QString failureReason(const velmora::Result<T>& result)
{
    return result.ok() ? QString() : result.reason();
}
