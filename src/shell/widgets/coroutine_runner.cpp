/*
 * Runs actions after a delay on a single persistent component, so callers need no component of
 * their own to host the wait.
 */
#include "shell/widgets/coroutine_runner.h"

#include "foundation/routines/delayed_call.h"
#include "platform/scene/schema.h"
#include "shell/persistent_instance.h"

namespace KavoApp {

ENGINE_REGISTER(CoroutineRunner, "KavoApp.CoroutineRunner");

void CoroutineRunner::Describe(Engine::Schema<CoroutineRunner>&) {}

CoroutineRunner* CoroutineRunner::Instance() {
    static Engine::Ref<CoroutineRunner> s_Instance;
    // Made on demand, and made again if the referenced one has gone.
    if (!s_Instance)
        s_Instance = &CreatePersistent<CoroutineRunner>("CoroutineRunner");
    return s_Instance.Get();
}

void CoroutineRunner::Delay(std::function<void()> action) {
    // Waits 0.1 seconds, the default delay.
    DelayForSeconds(DEFAULT_DELAY, std::move(action));
}

void CoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    if (CoroutineRunner* runner = Instance())
        KavoUtils::CallAfterSeconds(*runner, seconds, std::move(action));
}

}  // namespace KavoApp
