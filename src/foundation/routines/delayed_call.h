#pragma once

#include <functional>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace KavoUtils {

/// Starts on the host a routine that waits the given seconds of frame time and then calls the action, unless it
/// is empty. The call lives and dies with the host's routines.
Engine::RoutineHandle CallAfterSeconds(Engine::Component& host, float seconds, std::function<void()> action);

}  // namespace KavoUtils
