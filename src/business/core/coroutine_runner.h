#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// The business module's routine host: the tiles' slides run here, so that a routine survives switching its own
/// tile off.
class CoroutineRunner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CoroutineRunner>& schema);

    /// The host, made on first use as "CoroutineRunner" under the module's object when there is one.
    static CoroutineRunner* Instance();

    /// Calls the action after the given seconds of game time.
    static void DelayForSeconds(float seconds, std::function<void()> action);
    static void Delay(std::function<void()> action) { DelayForSeconds(DEFAULT_DELAY, std::move(action)); }

    static constexpr float DEFAULT_DELAY = 0.1f;  // seconds
};

}  // namespace KavoBiz
