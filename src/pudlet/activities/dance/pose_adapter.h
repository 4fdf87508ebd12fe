#pragma once

#include <map>
#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class BodyPartAnimator;
class Puppet;
}  // namespace Pudlet::BabyPuppet

namespace Pudlet::Dance {

class Pose;
struct PoseBodyParameter;
struct PoseLookOffset;

/// Shows a pose on the scene's puppet: each amount becomes a spring rest target of its part's animator, and the
/// look offset a point for the eyes, all scaled by the intensity. The springs carry the body there.
class PoseAdapter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PoseAdapter>& schema);

    std::shared_ptr<Pose> TargetPose;
    float Intensity = 0;  // 0 to 1
    float ClampLook = 0;  // how much the expression's ClampRotation damps the look offset
    bool ForceApplyEachUpdate = false;
    std::shared_ptr<Pose> CurrentPose;  // the pose applied last

    /// The first active puppet below the adapter's root.
    BabyPuppet::Puppet* GetPuppet();
    /// Every active body part animator of the puppet, by its part's key; gathered on first use.
    std::map<BabyPuppet::BodyPartKey, BabyPuppet::BodyPartAnimator*> Animators();
    /// None when the puppet has no animator for that part.
    BabyPuppet::BodyPartAnimator* GetAnimator(BabyPuppet::BodyPartKey key);
    bool ShouldApplyPose() const { return ForceApplyEachUpdate || CurrentPose != TargetPose; }

    void ApplyPose(const std::shared_ptr<Pose>& pose);
    void ApplyBodyParameter(const PoseBodyParameter& parameter, float intensity);
    void ApplyLookOffset(const PoseLookOffset& target, float intensity);
    /// No pose at all, and every part back to its plain rest.
    void Clear();

    /// The look point for an offset: from the face's position along its up axis d, d x length, turned by
    /// -180 x angle degrees.
    static Engine::Vector2 LookPoint(Engine::Vector2 face, Engine::Vector2 up, float length, float angle);

private:
    void OnUpdate() override;
    void FindAnimators();

    std::map<BabyPuppet::BodyPartKey, Engine::Ref<BabyPuppet::BodyPartAnimator>> m_Animators;
    bool m_AnimatorsFound = false;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Dance
