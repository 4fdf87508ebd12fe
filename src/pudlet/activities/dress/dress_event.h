#pragma once

#include <cstdint>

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

/// The event's name, which is the face behaviour's.
const char* DressEventName(DressEvent event);

}  // namespace Pudlet::Dress
