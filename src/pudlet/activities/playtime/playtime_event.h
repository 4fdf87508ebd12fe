#pragma once

#include <array>
#include <string>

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

/// The face behaviour's name for an event: the event's own name.
inline const std::string& GetFaceBehaviourName(PlaytimeEvent event) {
    static const std::array<std::string, 13> names = {
        "Idle",
        "OnBored",
        "OnBombFired",
        "OnHandsFull",
        "OnPoke",
        "OnReachForToy",
        "OnToyAddedToHand",
        "OnToyDraggedFromFloor",
        "OnToyDraggedFromHand",
        "OnToyDraggedFromSpawner",
        "OnToyDroppedFromHand",
        "OnToyRemovedFromSpawner",
        "OnToyThrownOffScreen",
    };
    return names[static_cast<size_t>(event)];
}

}  // namespace Pudlet::Play
