#pragma once

#include <memory>

#include "foundation/depth/depth_group.h"
#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Collider2D;
}
namespace KavoAudio {
class AudioSet;
}

namespace Pudlet::World {

/// A utensil hanging from its pivot: the child can grab and twist it, it swings back under the hub's gravity,
/// and a body passing through its trigger area knocks it, with a sound at most every 2 s.
class Utensil : public Engine::Component, public KavoTouch::ISingleTouchObserver, public KavoUtils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<Utensil>& schema);

    float CenterOfMass() const { return m_CenterOfMass; }
    float Damping() const { return m_Damping; }
    int Priority() const { return m_Priority; }
    bool TouchesPassThrough() const { return m_TouchesPassThrough; }
    Engine::Collider2D* Collider();
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    Engine::Vector2 TouchOffset() const { return m_TouchOffset; }
    void SetTouchOffset(Engine::Vector2 offset) { m_TouchOffset = offset; }
    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { m_AngularVelocity = degreesPerSecond; }

    KavoUtils::DepthGroup* GetDepthGroup() const override { return m_DepthGroup.Get(); }
    void SetDepthGroup(KavoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    Engine::Node& Transform() override { return GetNode(); }

    void PlayUtensilSound();
    void ResetDepth();
    Engine::Vector3 WorldTouchPosition(const KavoTouch::Touch& touch) const;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override { OnTouchEnded(touch); }

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    KavoAudio::AudioSet* AudioSet();
    Engine::Vector2 LocalPoint(const KavoTouch::Touch& touch) const;

    int m_Priority = 0;
    bool m_TouchesPassThrough = false;
    float m_CenterOfMass = 1.0f;  // local units below the pivot
    float m_Damping = 0.01f;      // share of the angular velocity lost each frame
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;

    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Vector2 m_TouchOffset{0.0f};
    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::Ref<KavoAudio::AudioSet> m_AudioSet;
    float m_AngularVelocity = 0.0f;  // degrees a second
    float m_LastTriggerTime = 0.0f;
};

}  // namespace Pudlet::World
