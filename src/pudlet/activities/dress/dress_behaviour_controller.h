#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dress/dress_event.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Dress {

class DressItem;

/// The dress-up's behaviour driver: turns what the child does with the clothes into the baby's mood, gaze, body
/// and face, its excitement as an item comes close, and its boredom when left alone.
class DressBehaviourController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressBehaviourController>& schema);

    static constexpr const char* IDLE = "Idle";
    static constexpr const char* REACH = "Reach";
    static constexpr const char* AVOID = "Avoid";

    // Scene settings.
    float MinExpressionDuration = 0.5f;  // s an expression plays before item events may change it
    float TimeUntilBored = 6;            // s left alone before the baby gets bored
    float PanicResponse = 0.1f;          // of the gap to the panic target closed per frame
    float PanicFalloff = 0.5f;           // per world unit from the body

    float PanicTarget = 0;  // 0 to 1

    BabyPuppet::Puppet* GetPuppet();

    // Item events.
    void OnGrabItem(DressItem& item);
    void OnDragItem(DressItem& item);
    void OnDiscardItem(DressItem& item);
    void OnApplyItem(DressItem& item);
    void OnRemoveItem(DressItem& item);
    void OnPoke();
    void OnNoticeRevealItem(DressItem& item);

    void SetMood(BabyPuppet::MoodKey mood);
    void SetTarget(DressItem* item);
    /// With no item: whether the baby looks at nothing.
    bool IsCurrentTarget(DressItem* item);
    void SetBodyBehaviour(const std::string& name, bool retrigger = false);
    void SetBodyBehaviourByItem(DressItem& item);
    void SetFaceBehaviour(DressEvent dressEvent, bool retrigger = false);
    bool IsCurrentBodyBehaviour(const std::string& name);
    bool IsCurrentFaceBehaviour(DressEvent dressEvent);
    static std::string BehaviourName(DressEvent dressEvent);
    /// The current expression has played for long enough, or there is none.
    bool CanChangeFaceExpression();
    bool CanChangeFaceBehaviour() { return CanChangeFaceExpression(); }
    bool IsBored();
    void NoticeRandomItem();
    /// A random item lying out in the open, neither held nor worn; none when there is none.
    DressItem* GetRandomItem();

private:
    void OnUpdate() override;

    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Dress
