#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// The shell's persistent host of delayed calls.
class CoroutineRunner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CoroutineRunner>& schema);

    /// The host, made on first use as "CoroutineRunner", kept across scene loads.
    static CoroutineRunner* Instance();

    /// Calls the action after the given seconds of frame time.
    static void DelayForSeconds(float seconds, std::function<void()> action);
    static void Delay(std::function<void()> action);

    static constexpr float DEFAULT_DELAY = 0.1f;  // seconds
};

}  // namespace KavoApp
