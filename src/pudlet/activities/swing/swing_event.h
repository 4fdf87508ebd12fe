#pragma once

#include <array>
#include <string>

namespace Pudlet::Swing {

/// What happens on the swing. The names are those of the puppet's face behaviours in the scene.
enum class SwingEvent {
    OnSwingTouchBegan = 0,
    OnSwingTapEnded = 1,
    OnSwingDragEnded = 2,
    OnSwingSlow = 3,
    OnSwingStop = 4,
    OnSwingTimeout = 5,
    OnTriggerEnter = 6,
    OnTriggerTouchBegan = 7,
};

/// The face behaviour's name for an event.
inline const std::string& GetFaceBehaviourName(SwingEvent event) {
    static const std::array<std::string, 8> names = {"OnSwingTouchBegan", "OnSwingTapEnded",    "OnSwingDragEnded",
                                                     "OnSwingSlow",       "OnSwingStop",        "OnSwingTimeout",
                                                     "OnTriggerEnter",    "OnTriggerTouchBegan"};
    return names[static_cast<size_t>(event)];
}

}  // namespace Pudlet::Swing
