#pragma once

#include <array>
#include <string>

namespace Pudlet::Dance {

/// The baby's three dance faces. The names are those of the puppet's face behaviours in the dance scene.
enum class FaceState { Warmup = 0, Dance = 1, Cooldown = 2 };

/// The face behaviour's name for a state.
inline const std::string& GetFaceStateName(FaceState state) {
    static const std::array<std::string, 3> names = {"Warmup", "Dance", "Cooldown"};
    return names[static_cast<size_t>(state)];
}

}  // namespace Pudlet::Dance
