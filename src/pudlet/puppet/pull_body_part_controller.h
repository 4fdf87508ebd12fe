#pragma once

#include "pudlet/puppet/base_controller.h"

namespace Pudlet::BabyPuppet {

/// Angular spring impulses on the limbs; once a frame it snaps every pivot to its socket, pulls each limb back
/// to rest, integrates and damps.
class PullBodyPartController final : public BaseController {
public:
    static void Describe(Engine::Schema<PullBodyPartController>& schema);

    void PullPartTowardPoint(BodyPart& part, Engine::Vector2 currentPoint, Engine::Vector2 targetPoint, float strength);
    void PullPartTowardPoint(BodyPart& part, Engine::Vector2 targetPoint, float strength);
    /// Starts an eased pull over some frames; its first step runs at once.
    void PullPartTowardPoint(BodyPart& part, Engine::Vector2 targetPoint, float strength, int frames);
    Engine::Routine RunPull(Engine::Ref<BodyPart> part, Engine::Vector2 targetPoint, float strength, float frames);
    void ApplySockets();
    void UpdateBodyPart(BodyPart& part);

    void ApplyUpdate() override;
};

}  // namespace Pudlet::BabyPuppet
