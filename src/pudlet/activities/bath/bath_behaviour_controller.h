#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/bath/bath_event.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Bath {

class BathItem;

/// The bath's behaviour driver: turns what happens to the items and the baby into the puppet's target, body,
/// mood, panic and face. A wash (scrubbing or rinsing) holds the face until the washing has stopped for a while;
/// a face left alone long enough reacts as if poked. It alone drives the puppet.
class BathBehaviourController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BathBehaviourController>& schema);

    static constexpr float PANIC_PER_RINSE = 0.03f;

    float MinExpressionDuration = 0.5f;  // seconds an expression shows before an event may change the face
    float WinceDuration = 1;             // seconds after the last scrub or rinse until the wash ends
    float TimeUntilBored = 6;            // seconds without change before the baby reacts as if poked
    float WashTime = 0;                  // game time of the last scrub or rinse

    BabyPuppet::Puppet* GetPuppet();

    bool CanChangeFaceExpression();
    bool CanChangeFaceBehaviour();
    static const char* BehaviourName(BathEvent event) { return Bath::BehaviourName(event); }
    bool IsCurrentFaceBehaviour(BathEvent event);
    void SetFaceBehaviour(BathEvent event, bool retrigger = false);
    bool IsBored();
    float WashTimeElapsed();
    bool ItemIsWithinReach(BathItem& item);
    bool IsTarget(BathItem& item);

    void OnGrabItem(BathItem& item);
    void OnDragItem(BathItem& item);
    void OnDiscardItem(BathItem& item);
    void OnItemEnterTub(BathItem& item);
    void OnItemExitTub(BathItem& item);
    void OnScrub(BathItem& item);
    void OnRinse(BathItem& item);
    void OnPoke();

    void UpdateWashTimer();
    void UpdateBored();

private:
    void OnUpdate() override;
    void SetTarget(BathItem* item);
    /// Seconds the current face expression has shown; none yet counts as just shown.
    float ExpressionAge();
    float FaceBehaviourAge();

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Bath
