#pragma once

#include "pudlet/puppet/base_controller.h"

namespace Pudlet::BabyPuppet {

/// Spring impulses on the torso: turns it by the part of a pull across its radius and stretches it by the part
/// along it. Once a frame it pulls the torso back to rest, integrates and damps.
class PullTorsoController final : public BaseController {
public:
    static void Describe(Engine::Schema<PullTorsoController>& schema);

    void PullTowardPoint(Engine::Vector2 grabPoint, Engine::Vector2 targetPoint, float angularStrength,
                         float radialStrength);
    void PullTowardPoint(Engine::Vector2 targetPoint, float strength);
    /// Starts an eased pull over some frames; its first step runs at once.
    void PullTowardPoint(Engine::Vector2 targetPoint, float strength, int frames);
    Engine::Routine RunPull(Engine::Vector2 targetPoint, float strength, float frames);

    void ApplyUpdate() override;
};

}  // namespace Pudlet::BabyPuppet
