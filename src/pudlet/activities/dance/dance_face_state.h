#pragma once

#include "platform/scene/enum_name.h"

namespace Pudlet::Dance {

/// The baby's three dance faces. The names are those of the puppet's face behaviours in the dance scene.
enum class FaceState { Warmup = 0, Dance = 1, Cooldown = 2 };

}  // namespace Pudlet::Dance

ENGINE_ENUM(Pudlet::Dance::FaceState, {{"Warmup", Pudlet::Dance::FaceState::Warmup},
                                       {"Dance", Pudlet::Dance::FaceState::Dance},
                                       {"Cooldown", Pudlet::Dance::FaceState::Cooldown}});

namespace Pudlet::Dance {

/// The face behaviour's name for a state.
inline const char* GetFaceStateName(FaceState state) {
    return Engine::EnumName(state);
}

}  // namespace Pudlet::Dance
