#pragma once

#include <functional>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// A persistent host of delayed calls.
class CoroutineRunner final : public Engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 0.1f;  // seconds
    static void Describe(Engine::Schema<CoroutineRunner>& schema);
    static CoroutineRunner* Instance();
    static void Delay(std::function<void()> action);
    static void DelayForSeconds(float seconds, std::function<void()> action);

private:
    static Engine::Routine DelayAsync(float seconds, std::function<void()> action);
};

}  // namespace KavoApp
