#pragma once

#include "pudlet/activities/swing/swing_graphic.h"

namespace Pudlet::Swing {

/// The scene's fence: its box bounds where balloons rise from and where they may be popped.
class SwingFence final : public SwingGraphic {
public:
    static void Describe(Engine::Schema<SwingFence>& schema);
};

}  // namespace Pudlet::Swing
