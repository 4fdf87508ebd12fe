#pragma once

#include "platform/scene/enum_name.h"

namespace Pudlet::Bath {

/// What happens to the baby in the bath. The names are those of the puppet's face behaviours in the scene.
enum class BathEvent {
    OnGrabItem = 0,
    OnSplashItem = 1,
    OnWash = 2,
    OnWashEnd = 3,
    OnPoke = 4,
};

}  // namespace Pudlet::Bath

ENGINE_ENUM(Pudlet::Bath::BathEvent, {{"OnGrabItem", Pudlet::Bath::BathEvent::OnGrabItem},
                                      {"OnSplashItem", Pudlet::Bath::BathEvent::OnSplashItem},
                                      {"OnWash", Pudlet::Bath::BathEvent::OnWash},
                                      {"OnWashEnd", Pudlet::Bath::BathEvent::OnWashEnd},
                                      {"OnPoke", Pudlet::Bath::BathEvent::OnPoke}});

namespace Pudlet::Bath {

/// The face behaviour's name for an event.
inline const char* BehaviourName(BathEvent event) {
    return Engine::EnumName(event);
}

}  // namespace Pudlet::Bath
