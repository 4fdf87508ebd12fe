#pragma once

#include "platform/scene/enum_name.h"

namespace Pudlet::Play {

/// What happens to the baby in the toy play. Each name is also the name of one of the puppet's face behaviours
/// in the scene.
enum class PlaytimeEvent {
    Idle = 0,
    OnBored = 1,
    OnBombFired = 2,
    OnHandsFull = 3,
    OnPoke = 4,
    OnReachForToy = 5,
    OnToyAddedToHand = 6,
    OnToyDraggedFromFloor = 7,
    OnToyDraggedFromHand = 8,
    OnToyDraggedFromSpawner = 9,
    OnToyDroppedFromHand = 10,
    OnToyRemovedFromSpawner = 11,
    OnToyThrownOffScreen = 12,
};

}  // namespace Pudlet::Play

ENGINE_ENUM(Pudlet::Play::PlaytimeEvent,
            {{"Idle", Pudlet::Play::PlaytimeEvent::Idle},
             {"OnBored", Pudlet::Play::PlaytimeEvent::OnBored},
             {"OnBombFired", Pudlet::Play::PlaytimeEvent::OnBombFired},
             {"OnHandsFull", Pudlet::Play::PlaytimeEvent::OnHandsFull},
             {"OnPoke", Pudlet::Play::PlaytimeEvent::OnPoke},
             {"OnReachForToy", Pudlet::Play::PlaytimeEvent::OnReachForToy},
             {"OnToyAddedToHand", Pudlet::Play::PlaytimeEvent::OnToyAddedToHand},
             {"OnToyDraggedFromFloor", Pudlet::Play::PlaytimeEvent::OnToyDraggedFromFloor},
             {"OnToyDraggedFromHand", Pudlet::Play::PlaytimeEvent::OnToyDraggedFromHand},
             {"OnToyDraggedFromSpawner", Pudlet::Play::PlaytimeEvent::OnToyDraggedFromSpawner},
             {"OnToyDroppedFromHand", Pudlet::Play::PlaytimeEvent::OnToyDroppedFromHand},
             {"OnToyRemovedFromSpawner", Pudlet::Play::PlaytimeEvent::OnToyRemovedFromSpawner},
             {"OnToyThrownOffScreen", Pudlet::Play::PlaytimeEvent::OnToyThrownOffScreen}});

namespace Pudlet::Play {

/// The face behaviour's name for an event: the event's own name.
inline const char* GetFaceBehaviourName(PlaytimeEvent event) {
    return Engine::EnumName(event);
}

}  // namespace Pudlet::Play
