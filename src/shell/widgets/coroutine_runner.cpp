#include "shell/widgets/coroutine_runner.h"

#include "platform/scene/schema.h"
#include "shell/persistent_instance.h"

namespace KavoApp {

ENGINE_REGISTER(CoroutineRunner, "KavoApp.CoroutineRunner");

void CoroutineRunner::Describe(Engine::Schema<CoroutineRunner>&) {}

CoroutineRunner* CoroutineRunner::Instance() {
    static Engine::Ref<CoroutineRunner> s_Instance;
    if (!s_Instance)
        s_Instance = &CreatePersistent<CoroutineRunner>("CoroutineRunner");
    return s_Instance.Get();
}

void CoroutineRunner::Delay(std::function<void()> action) {
    DelayForSeconds(DEFAULT_DELAY, std::move(action));
}

void CoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    if (CoroutineRunner* runner = Instance())
        runner->StartRoutine(DelayAsync(seconds, std::move(action)));
}

Engine::Routine CoroutineRunner::DelayAsync(float seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    if (action)
        action();
}

}  // namespace KavoApp
