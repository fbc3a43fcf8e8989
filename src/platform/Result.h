#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace velmora {

// Why a call failed, in words a user can act on: "No space left on device", "The journal is
// read-only." It is shown to the user as it is, so it names the file or the thing that failed.
struct Failure
{
    QString reason;
};

// What every call that can fail gives back: its value, or the reason it failed; never both and
// never neither. A call that may find nothing returns Result<std::optional<T>>, so that "there is
// no such reading" is an answer (an empty optional) and only a real fault is a Failure.
// [[nodiscard]] makes the compiler warn wherever a caller drops one on the floor.
template <typename T = void> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Failure failure)
        : m_state(std::in_place_index<1>, std::move(failure))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T* operator->() const { return &value(); }
    const T& operator*() const& { return value(); }

    // Why it failed; empty when it did not, so a test may print it either way.
    QString reason() const { return ok() ? QString() : std::get<1>(m_state).reason; }
    Failure failure() const { return std::get<1>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

// A call that gives nothing back but can fail.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure)
        : m_failure(std::move(failure))
    {
    }

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }

    // Why it failed; empty when it did not, so a test may print it either way.
    QString reason() const { return m_failure ? m_failure->reason : QString(); }
    Failure failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};

} // namespace velmora
