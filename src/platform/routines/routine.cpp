/*
 * Runs coroutines on behalf of components. Launch ties a coroutine to a shared state, lists it and
 * runs it to its first wait; each co_await then records in that state what to wait for, and Step
 * resumes the routines whose wait is over. A routine that ends resumes its waiters directly.
 * Stopping only sets a flag: Reap destroys the frames later, when s_Depth shows that no routine is
 * executing.
 */
#include "platform/routines/routine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<RoutineState>> s_Running;
std::vector<std::shared_ptr<RoutineState>> s_Snapshot;
int s_Depth = 0;  // routines executing right now; frames are freed only at zero
bool s_ReapWanted = false;

void Resume(RoutineState& state) {
    if (state.Done || state.Stopped || !state.Coroutine)
        return;
    // Cleared before resuming, because the coroutine records its next wait during resume and
    // clearing afterwards would erase it.
    state.Waiting = RoutineState::Wait::None;
    // A counter, not a flag, since a running routine can launch or finish another and so nest
    // resumes.
    ++s_Depth;
    state.Coroutine.resume();
    --s_Depth;
}

bool WaitIsOver(RoutineState& state) {
    switch (state.Waiting) {
        case RoutineState::Wait::None:
            return true;
        case RoutineState::Wait::Frame:
            return Time::FrameCount() >= state.ResumeFrame;
        case RoutineState::Wait::Seconds:
            // Both tests must pass: Seconds(0) asked for in frame 10 has its time at once but
            // still waits for frame 11.
            return Time::FrameCount() >= state.ResumeFrame && Time::NowDouble() >= state.ResumeTime;
        case RoutineState::Wait::RealSeconds:
            return Time::FrameCount() >= state.ResumeFrame && Time::UnscaledTime() >= state.ResumeTime;
        case RoutineState::Wait::Routine:
            return !state.Awaited || state.Awaited->Done || state.Awaited->Stopped;
        case RoutineState::Wait::Condition:
            return !state.Condition || !state.Condition->KeepWaiting();
    }
    return true;
}

}  // namespace

// Takes over the handle: from here Reap destroys the frame. State and promise refer to each other,
// and destroying the frame ends that cycle.
std::shared_ptr<RoutineState> Routines::Launch(Component& host, Routine::Handle handle, std::string name, bool nested) {
    auto state = std::make_shared<RoutineState>();
    state->Coroutine = handle;
    state->Host = Ref<Component>(&host);
    state->Name = std::move(name);
    state->Nested = nested;
    // Must be set before the first resume, because every await_transform that waits writes through
    // State.
    handle.promise().State = state;
    auto& owned = host.GetLinks().Routines;
    // Drops ended entries, so a host that keeps starting routines does not gather dead ones.
    std::erase_if(owned, [](const auto& s) { return s->Done || s->Stopped; });
    // Listed before the first step runs, so a stop issued within that step already finds the
    // routine.
    owned.push_back(state);
    s_Running.push_back(state);
    Resume(*state);
    return state;
}

bool RoutineHandle::IsRunning() const {
    return m_State && !m_State->Done && !m_State->Stopped;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle)
            m_Handle.destroy();
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

// Frees a coroutine that was never handed over; after Release the handle is empty.
Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

// Once this returns, the coroutine goes on to its final suspend, so a routine that threw counts as
// done and its waiters resume.
void Routine::promise_type::unhandled_exception() {
    const Component* host = State ? State->Host.Get() : nullptr;
    Log::CurrentException(host);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
    std::shared_ptr<RoutineState> state = handle.promise().State;
    // Set before the waiters run, so they see this routine as ended. Its own frame stays until
    // Reap, since this code still runs inside a resume.
    state->Done = true;
    s_ReapWanted = true;
    // Whoever waits for this routine resumes in this same frame.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    // Taken out first, so the loop walks a list that resumed routines cannot reach.
    waiters.swap(state->Waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && waiter->Waiting == RoutineState::Wait::Routine && waiter->Awaited == state)
            Resume(*waiter);
    }
    // Hands control back to whoever called resume.
    return std::noop_coroutine();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    State->Waiting = RoutineState::Wait::Frame;
    State->ResumeFrame = Time::FrameCount() + 1;
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds wait) {
    State->Waiting = RoutineState::Wait::Seconds;
    State->ResumeFrame = Time::FrameCount() + 1;
    State->ResumeTime = Time::NowDouble() + wait.Value;
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RealSeconds wait) {
    State->Waiting = RoutineState::Wait::RealSeconds;
    State->ResumeFrame = Time::FrameCount() + 1;
    State->ResumeTime = Time::UnscaledTime() + wait.Value;
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle handle) {
    const auto& awaited = handle.State();
    if (!awaited) {
        // Waiting on no routine is a one-frame wait.
        return await_transform(NextFrame{});
    }
    // Ready means that the awaiting routine carries on without suspending.
    if (awaited->Done || awaited->Stopped)
        return {this, true};
    State->Waiting = RoutineState::Wait::Routine;
    State->Awaited = awaited;
    // Waiters holds weak references and Awaited a strong one, so the pair forms no ownership
    // cycle. Stopping does not notify this list; Step notices that the awaited routine has
    // stopped.
    awaited->Waiters.push_back(State);
    return {this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
    Component* host = State->Host.Get();
    if (!host || !nested)
        return {this, true};
    // The child's first step runs right here. If it ends without waiting, the await below is ready
    // and the parent continues at once.
    auto child = Routines::Launch(*host, nested.Release(), State->Name, true);
    return await_transform(RoutineHandle(child));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(std::shared_ptr<WaitCondition> condition) {
    // The condition is asked once immediately; if it is already met, the routine does not suspend.
    if (!condition || !condition->KeepWaiting())
        return {this, true};
    State->Waiting = RoutineState::Wait::Condition;
    State->Condition = std::move(condition);
    return {this, false};
}

RoutineHandle Routines::Start(Component& host, Routine routine, std::string name) {
    if (!routine)
        return {};
    // On this path the routine still owns its frame and frees it on return, so the body never
    // runs.
    if (!host.GetNode().ActiveInHierarchy()) {
        Log::Write(LogType::Error, &host, "{0}",
                   {"Routine '" + name + "' couldn't be started because '" + host.GetNode().Name() + "' is inactive."});
        return {};
    }
    auto state = Launch(host, routine.Release(), std::move(name), false);
    // The routine may have ended in its first step. When called from inside another routine,
    // freeing is left to a later Reap.
    if (s_Depth == 0)
        Reap();
    return RoutineHandle(state);
}

static void StopState(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->Done || state->Stopped)
        return;
    // Only marked, because a routine may be stopping itself and its frame is then still executing.
    state->Stopped = true;
    s_ReapWanted = true;
    // A routine that this one started and waits for goes with it.
    if (state->Awaited && state->Awaited->Nested)
        StopState(state->Awaited);
}

void Routines::Stop(const RoutineHandle& handle) {
    StopState(handle.State());
    if (s_Depth == 0)
        Reap();
}

void Routines::Stop(Component& host, std::string_view name) {
    if (host.m_Links)
        for (const auto& state : host.m_Links->Routines)
            if (state->Name == name && !state->Nested)
                StopState(state);
    if (s_Depth == 0)
        Reap();
}

void Routines::StopAll(Component& host) {
    if (!host.m_Links || host.m_Links->Routines.empty())
        return;
    for (const auto& state : host.m_Links->Routines)
        StopState(state);
    // Emptied before Reap, whose destructors may start routines and add to this list.
    host.m_Links->Routines.clear();
    if (s_Depth == 0)
        Reap();
}

void Routines::Step() {
    // Resumed routines may launch others and grow s_Running, so the pass walks a copy. New ones
    // have had their first step and are next looked at in the following Step.
    s_Snapshot.assign(s_Running.begin(), s_Running.end());
    for (const auto& state : s_Snapshot) {
        // Checked on each visit, since a routine earlier in the pass may have stopped or finished
        // this one.
        if (state->Done || state->Stopped)
            continue;
        if (!state->Host) {
            StopState(state);
            continue;
        }
        if (state->Waiting == RoutineState::Wait::Routine && state->Awaited && !state->Awaited->Done &&
            !state->Awaited->Stopped)
            continue;
        if (WaitIsOver(*state))
            Resume(*state);
    }
    // Releases the references before Reap, while keeping the storage for the next pass.
    s_Snapshot.clear();
    Reap();
}

void Routines::Reap() {
    if (s_Depth != 0 || !s_ReapWanted)
        return;
    // Cleared before the destructors run, so a stop made by one of them sets it again for the next
    // Reap.
    s_ReapWanted = false;
    // Destroying a frame runs its locals' destructors, which may stop or start routines: take the dead out first.
    std::vector<std::shared_ptr<RoutineState>> dead;
    std::erase_if(s_Running, [&dead](const auto& state) {
        if (!state->Done && !state->Stopped)
            return false;
        dead.push_back(state);
        return true;
    });
    // Keeps a Stop or Start called from a destructor from entering Reap again during this loop.
    ++s_Depth;
    for (const auto& state : dead) {
        if (state->Coroutine) {
            // The state lets go of the handle first, so a Resume on it during destruction does
            // nothing.
            auto coroutine = std::exchange(state->Coroutine, {});
            coroutine.destroy();
        }
        state->Awaited.reset();
        state->Condition.reset();
    }
    --s_Depth;
}

size_t Routines::Count() {
    // Ended routines stay in s_Running until Reap, so they are filtered out here.
    return static_cast<size_t>(
        std::count_if(s_Running.begin(), s_Running.end(), [](const auto& s) { return !s->Done && !s->Stopped; }));
}

}  // namespace Engine
