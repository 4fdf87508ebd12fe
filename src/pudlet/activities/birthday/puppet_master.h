#pragma once

#include <string>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class FaceExpression;
class Puppet;
}  // namespace Pudlet::BabyPuppet

namespace Pudlet::Birthday {

class Gift;

/// The party's behaviour driver: the baby's gaze, face, body and panic for each thing that happens to a gift. A
/// baby left looking at a gift it never gets gives up after a while.
class PuppetMaster final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetMaster>& schema);

    static constexpr float IdleTime = 5;  // s an idle baby keeps looking at a gift it does not get
    static constexpr float LookTargetTime = 2.25f;
    static constexpr float UnwrapLookDepth = 2;  // how far below the baby it looks while unwrapping
    static constexpr const char* IDLE = "Idle";

    float IdleTimer = IdleTime;

    BabyPuppet::Puppet* GetPuppet();
    Engine::Node* LookTarget() const { return m_LookTarget.Get(); }
    /// The current face's name, or empty.
    std::string CurrentFace();
    /// Whether the face shows a sad or crying expression: the three letters after the baby's name say so.
    bool IsSadOrCrying();
    static bool IsSadOrCrying(const BabyPuppet::FaceExpression* expression);

    void Idle();
    void OnNewGift(Engine::Node& gift);
    void OnGrabGift(Gift& gift);
    void OnDroppedGift(Gift& gift);
    void OnDiscardGift(Engine::Node& gift);
    void OnUnwrapGift(bool lookUp);
    void OnGiftOpened(Gift& gift);
    void Eat(Gift& gift);
    void OnBalloonPop(Engine::Node& balloon);
    void OnPoke() {}
    void OnPutOnHat() {}

    Engine::Routine ResetLookTargetAsync();

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetFace(const std::string& name);
    void SetIdleBody();
    void SetTarget(Engine::Node* node);
    void LookAt(const Engine::Node& node);

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<Engine::Node> m_LookTarget;
};

}  // namespace Pudlet::Birthday
