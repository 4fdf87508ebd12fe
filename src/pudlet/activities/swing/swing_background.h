#pragma once

#include "pudlet/activities/swing/swing_graphic.h"

namespace Pudlet::Swing {

/// The scene's background: its box bounds the camera's pan and where thrown pieces may fly.
class SwingBackground final : public SwingGraphic {
public:
    static void Describe(Engine::Schema<SwingBackground>& schema);
};

}  // namespace Pudlet::Swing
