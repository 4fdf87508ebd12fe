#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "pudlet/puppet/base_controller.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Pudlet::BabyPuppet {

class BodyPartHandle;

/// The puppet's touch observer: a finger that lands on a handle grabs it, and while it is held the handle's part
/// and, through it, the torso are pulled toward the finger. A tap on a handle tells the puppet's observers that
/// the baby was poked.
class PullController final : public BaseController, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<PullController>& schema);

    float Strength() const { return m_Strength; }
    void SetStrength(float strength) { m_Strength = strength; }
    float DistanceLimit() const { return m_DistanceLimit; }
    void SetDistanceLimit(float limit) { m_DistanceLimit = limit; }
    bool SwallowTouches() const { return m_SwallowTouches; }
    int TouchPriority() const { return m_TouchPriority; }
    bool DrawHandleLines() const { return m_DrawHandleLines; }
    void SetDrawHandleLines(bool draw) { m_DrawHandleLines = draw; }

    /// Depth first from the controller's node; gathered once.
    const std::vector<BodyPartHandle*>& Handles();
    /// How many touches hold a handle now.
    size_t HeldTouchCount() const { return m_GrabbedHandlesByTouch.size(); }
    /// Where a finger at this world point pulls a grab point: eased toward it, never farther than the limit.
    Engine::Vector2 FingerTarget(Engine::Vector2 grabPoint, Engine::Vector2 fingerPoint) const;

    void ApplyUpdate() override;
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    struct Hold {
        std::shared_ptr<KavoTouch::Touch> Touch;
        Engine::Ref<BodyPartHandle> Handle;
        Engine::Ref<Engine::LineRenderer> Line;
    };

    void OnEnable() override;
    void OnDisable() override;

    void GrabHandle(BodyPartHandle& handle, const std::shared_ptr<KavoTouch::Touch>& touch);
    void ReleaseHandleForTouch(const KavoTouch::Touch& touch);
    void UpdateTorso();
    void UpdateParts();
    void UpdateHandleLines();
    Engine::LineRenderer& GetLineRendererForTouch(Hold& hold);
    Engine::Node& LineContainer();

    float m_Strength = 0;
    float m_DistanceLimit = 0;
    bool m_SwallowTouches = false;
    int m_TouchPriority = 0;
    bool m_DrawHandleLines = false;
    std::shared_ptr<Engine::Material> m_LineMaterial;

    std::vector<BodyPartHandle*> m_Handles;  // below the controller; they die with it
    bool m_HandlesGathered = false;
    std::vector<Hold> m_GrabbedHandlesByTouch;  // in the order taken
    Engine::Ref<Engine::Node> m_LineContainer;
};

}  // namespace Pudlet::BabyPuppet
