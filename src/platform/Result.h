#pragma once

#include <QString>
#include <concepts>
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

// What every call that can fail gives back: its value, or why it failed; never both and never
// neither. A call that may find nothing returns Result<std::optional<T>>, so that "there is no
// such reading" is an answer (an empty optional) and only a real fault is a failure. Most calls
// fail with a Failure, whose reason is shown as it is; a call whose caller must tell failures
// apart (which detail of a reading is at fault) names a problem type of its own as E.
// [[nodiscard]] makes the compiler warn wherever a caller drops one on the floor.
template <typename T = void, typename E = Failure> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Result(E failure)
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

    // Why it failed; only when !ok().
    const E& failure() const { return std::get<1>(m_state); }
    // The reason of a Failure; empty when the call did not fail, so a test may print it either way.
    QString reason() const requires std::same_as<E, Failure> { return ok() ? QString() : failure().reason; }

private:
    std::variant<T, E> m_state;
};

// A call that gives nothing back but can fail.
template <typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(E failure)
        : m_failure(std::move(failure))
    {
    }

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }

    // Why it failed; only when !ok().
    const E& failure() const { return *m_failure; }
    // The reason of a Failure; empty when the call did not fail, so a test may print it either way.
    QString reason() const requires std::same_as<E, Failure>
    {
        return m_failure ? m_failure->reason : QString();
    }

private:
    std::optional<E> m_failure;
};

} // namespace velmora
