/*
 * Runs an action once after a delay; the coroutine takes the action by value, so its own frame
 * keeps it alive across the wait.
 */
#include "foundation/routines/delayed_call.h"

namespace KavoUtils {
namespace {

Engine::Routine CallAfterSecondsAsync(float seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    if (action)
        action();
}

}  // namespace

Engine::RoutineHandle CallAfterSeconds(Engine::Component& host, float seconds, std::function<void()> action) {
    return host.StartRoutine(CallAfterSecondsAsync(seconds, std::move(action)));
}

}  // namespace KavoUtils
