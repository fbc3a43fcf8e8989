#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: a check that stops the run on a broken rule, so that libFuzzer
// keeps the input that broke it, and the way Qt is set up once per process.

namespace velmora::fuzz {

[[noreturn]] inline void fail(const char* condition, const QString& detail, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken rule: %s\n  %s\n", file, line, condition, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

// Arguments for Qt's application object: libFuzzer's own flags must not reach Qt, which could
// take one of them for an option of its own.
inline int qtArgc = 1;
inline char qtProgramName[] = "velmora-fuzz";
inline char* qtArgv[] = {qtProgramName, nullptr};

// Windows come up headless unless the caller names a platform.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Reads the input from the front, giving zeros once it is used up.
class InputReader
{
public:
    InputReader(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::uint8_t byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    qint16 int16()
    {
        const std::uint8_t low = byte();
        return qint16(std::uint16_t(low | (std::uint16_t(byte()) << 8)));
    }
    QByteArray rest() const
    {
        return m_offset < m_size
            ? QByteArray(reinterpret_cast<const char*>(m_data + m_offset), qsizetype(m_size - m_offset))
            : QByteArray();
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

} // namespace velmora::fuzz

// Stops the run when the condition does not hold; detail (a QString) says what was seen.
#define FUZZ_CHECK(condition, detail)                                                                        \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::velmora::fuzz::fail(#condition, (detail), __FILE__, __LINE__);                                 \
    } while (false)
