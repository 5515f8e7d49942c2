#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

class Component;

// A timed routine: a C++20 coroutine owned by a component and resumed by the scheduler.
//
//     Engine::Routine Radio::blinkCR()
//     {
//         while (true) {
//             label.setActive(!label.activeSelf());
//             co_await Engine::seconds(0.3);
//         }
//     }
//     startRoutine("blinkCR", blinkCR());
//
// A Routine that is never started destroys its coroutine when it goes out of scope.
// GCC 12: give coroutines their parameters by value and never make a capturing lambda a coroutine.
class Routine {
public:
    struct promise_type {
        std::uint64_t id { 0 }; // the scheduler's id once started
        std::exception_ptr exception;

        Routine get_return_object() { return Routine { std::coroutine_handle<promise_type>::from_promise(*this) }; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }
    Routine(Routine&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(Routine const&) = delete;
    Routine& operator=(Routine const&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    // Hands the coroutine to the scheduler, which owns it from then on.
    Handle release() { return std::exchange(m_handle, {}); }

    // `co_await otherRoutine()` inside a routine starts it as a child of the same owner
    // (it ends with its parent) and resumes the parent when the child ends.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept { }

private:
    void reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Identifies one started routine; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
    std::uint64_t id { 0 };
    bool valid() const { return id != 0; }
    // True while the routine has not ended or been stopped.
    bool running() const;
    bool operator==(RoutineHandle const&) const = default;

    // `co_await handle` waits until that routine ends (it is not made a child).
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept { }
};

// Waits a number of seconds of game time (scaled, stops while paused).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept { }
};

// Waits a number of seconds of real time (unaffected by pauses and time scale).
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept { }
};

// Waits until the next frame's routine phase.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept { }
};

// Waits until the predicate holds; it is checked once per frame, in the routine phase.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept { }
};

inline WaitSeconds seconds(double s) { return WaitSeconds { s }; }
inline WaitRealSeconds realSeconds(double s) { return WaitRealSeconds { s }; }
inline WaitNextFrame nextFrame() { return WaitNextFrame {}; }
inline WaitUntil until(std::function<bool()> predicate) { return WaitUntil { std::move(predicate) }; }

}
