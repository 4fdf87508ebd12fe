#pragma once

#include "platform/scene/enum_name.h"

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

}  // namespace Pudlet::Swing

ENGINE_ENUM(Pudlet::Swing::SwingEvent, {{"OnSwingTouchBegan", Pudlet::Swing::SwingEvent::OnSwingTouchBegan},
                                        {"OnSwingTapEnded", Pudlet::Swing::SwingEvent::OnSwingTapEnded},
                                        {"OnSwingDragEnded", Pudlet::Swing::SwingEvent::OnSwingDragEnded},
                                        {"OnSwingSlow", Pudlet::Swing::SwingEvent::OnSwingSlow},
                                        {"OnSwingStop", Pudlet::Swing::SwingEvent::OnSwingStop},
                                        {"OnSwingTimeout", Pudlet::Swing::SwingEvent::OnSwingTimeout},
                                        {"OnTriggerEnter", Pudlet::Swing::SwingEvent::OnTriggerEnter},
                                        {"OnTriggerTouchBegan", Pudlet::Swing::SwingEvent::OnTriggerTouchBegan}});

namespace Pudlet::Swing {

/// The face behaviour's name for an event.
inline const char* GetFaceBehaviourName(SwingEvent event) {
    return Engine::EnumName(event);
}

}  // namespace Pudlet::Swing
