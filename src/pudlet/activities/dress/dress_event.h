#pragma once

#include <cstdint>

#include "platform/scene/enum_name.h"

namespace Pudlet::Dress {

/// What happens to the baby in the dress-up; each name is also the name of one of the puppet's face behaviours.
enum class DressEvent : int32_t {
    OnGrabItem = 0,
    OnDiscardItem = 1,
    OnAttachItem = 2,
    OnRemoveItem = 3,
    OnPoke = 4,
    OnBored = 5,
};

}  // namespace Pudlet::Dress

ENGINE_ENUM(Pudlet::Dress::DressEvent, {{"OnGrabItem", Pudlet::Dress::DressEvent::OnGrabItem},
                                        {"OnDiscardItem", Pudlet::Dress::DressEvent::OnDiscardItem},
                                        {"OnAttachItem", Pudlet::Dress::DressEvent::OnAttachItem},
                                        {"OnRemoveItem", Pudlet::Dress::DressEvent::OnRemoveItem},
                                        {"OnPoke", Pudlet::Dress::DressEvent::OnPoke},
                                        {"OnBored", Pudlet::Dress::DressEvent::OnBored}});

namespace Pudlet::Dress {

/// The event's name, which is the face behaviour's.
inline const char* DressEventName(DressEvent event) {
    return Engine::EnumName(event);
}

}  // namespace Pudlet::Dress
