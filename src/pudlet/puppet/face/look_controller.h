#pragma once

#include <memory>

#include "platform/math/types.h"
#include "pudlet/puppet/base_controller.h"

namespace Pudlet::BabyPuppet {

/// Steers where the eyes look: each frame the face's look point covers a fixed share of the way to its target,
/// a point, a followed node or a followed touch, on a plane a fixed distance in front of the face.
class LookController final : public BaseController {
public:
    static void Describe(Engine::Schema<LookController>& schema);

    float LookPlaneDistance = 0;  // units in front of the face
    float LookResponse = 0;       // share of the remaining distance per frame
    Engine::Vector3 LookPointTarget{0.0f};
    Engine::Ref<Engine::Node> LookTransform;
    std::shared_ptr<KavoTouch::Touch> LookTouch;

    Engine::Vector3 LookPoint();
    void SetLookPoint(Engine::Vector3 point);
    Engine::Vector3 ClampedLookPoint(Engine::Vector3 point);

    void LookAt(Engine::Vector3 point);
    void LookAt(Engine::Node& node);
    void LookAt(const std::shared_ptr<KavoTouch::Touch>& touch);
    void LookImmediate(Engine::Vector3 point);
    void LookImmediate(Engine::Node& node);
    void LookImmediate(const std::shared_ptr<KavoTouch::Touch>& touch);
    void LookForward();
    void LookForwardImmediate();

    void ApplyUpdate() override;

private:
    void OnStart() override;
    void StopFollowing();
};

}  // namespace Pudlet::BabyPuppet
