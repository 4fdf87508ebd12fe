#pragma once

#include <array>
#include <string>

namespace Pudlet::Bath {

/// What happens to the baby in the bath. The names are those of the puppet's face behaviours in the scene.
enum class BathEvent {
    OnGrabItem = 0,
    OnSplashItem = 1,
    OnWash = 2,
    OnWashEnd = 3,
    OnPoke = 4,
};

/// The face behaviour's name for an event.
inline const std::string& BehaviourName(BathEvent event) {
    static const std::array<std::string, 5> names = {"OnGrabItem", "OnSplashItem", "OnWash", "OnWashEnd", "OnPoke"};
    return names[static_cast<size_t>(event)];
}

}  // namespace Pudlet::Bath
