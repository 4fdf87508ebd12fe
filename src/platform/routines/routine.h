#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace Engine {

class Component;
struct RoutineState;

/// Something a routine can wait on that is polled once a frame: it waits while KeepWaiting() is true.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool KeepWaiting() = 0;
};

/// Resumes in the next frame, never the one in which it was asked for.
struct NextFrame {};
/// Resumes once this many seconds of game time have passed, in a later frame.
struct Seconds {
    float Value = 0;
    explicit Seconds(float value) : Value(value) {}
};
/// The same in real time, unaffected by the time scale.
struct RealSeconds {
    float Value = 0;
    explicit RealSeconds(float value) : Value(value) {}
};

/// A handle to a running routine: ask whether it still runs, stop it, or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return m_State != nullptr; }
    bool operator==(const RoutineHandle& other) const { return m_State == other.m_State; }
    const std::shared_ptr<RoutineState>& State() const { return m_State; }

private:
    std::shared_ptr<RoutineState> m_State;
};

/// A C++20 coroutine hosted by a component. Its first step runs inside the call that starts it.
/// Routines take their arguments by value, and are never capturing lambdas.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_Handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

    struct promise_type {
        std::shared_ptr<RoutineState> State;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle handle) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter;
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(Seconds wait);
        Awaiter await_transform(RealSeconds wait);
        Awaiter await_transform(RoutineHandle handle);
        Awaiter await_transform(Routine nested);
        Awaiter await_transform(std::shared_ptr<WaitCondition> condition);
        template <class T>
        requires std::is_base_of_v<WaitCondition, T> Awaiter await_transform(std::shared_ptr<T> condition);
    };

private:
    Handle m_Handle;
};

/// What a routine is doing and what it waits for. Shared by the scheduler, handles and the host.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, RealSeconds, Routine, Condition };

    std::coroutine_handle<> Coroutine;
    Ref<Component> Host;
    std::string Name;
    Wait Waiting = Wait::None;
    int ResumeFrame = 0;
    double ResumeTime = 0;
    std::shared_ptr<RoutineState> Awaited;
    std::shared_ptr<WaitCondition> Condition;
    std::vector<std::weak_ptr<RoutineState>> Waiters;  // routines that wait for this one to end
    bool Nested = false;                               // started by the routine that awaits it
    bool Done = false;
    bool Stopped = false;
};

struct Routine::promise_type::Awaiter {
    promise_type* Promise;
    bool Ready = false;
    bool await_ready() const noexcept { return Ready; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() const noexcept {}
};

template <class T>
requires std::is_base_of_v<WaitCondition, T> Routine::promise_type::Awaiter Routine::promise_type::await_transform(
    std::shared_ptr<T> condition) {
    return await_transform(std::static_pointer_cast<WaitCondition>(std::move(condition)));
}

/// The routines of every component, resumed once a frame after the updates.
class Routines {
public:
    /// Runs the routine's first step now, and returns its handle.
    static RoutineHandle Start(Component& host, Routine routine, std::string name = {});
    static void Stop(const RoutineHandle& handle);
    static void Stop(Component& host, std::string_view name);
    static void StopAll(Component& host);
    /// Resumes every routine whose wait is over. Called once a frame.
    static void Step();
    /// Frees the frames of stopped and finished routines; never while one is running.
    static void Reap();
    static size_t Count();

private:
    friend struct Routine::promise_type;
    static std::shared_ptr<RoutineState> Launch(Component& host, Routine::Handle handle, std::string name, bool nested);
};

}  // namespace Engine
