/*
 * Holds the scroll state of the strip and the touch hooks that change it. One finger at a time is
 * kept in Touch: a new touch replaces it, and ending or cancelling goes through Release. A moved
 * touch needs no handling, because the position is read from Touch on each update.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

class Baby;
class PuppetWorld;

/// The finger on the strip: drags it, lets it coast, and scrolls it by itself while a carried baby nears an edge.
class PuppetWorldController final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<PuppetWorldController>& schema);
    static constexpr int TOUCH_PRIORITY = 0;

    // Share of the gap between finger and GrabPoint that is scrolled in one frame.
    float DragResponse = 0;
    float Friction = 0;
    // Distance per frame, not per second: each update adds it to the scroll without a time step.
    float ScrollSpeed = 0;
    float AutoScroll = 0;
    Engine::Vector2 GrabPoint{0.0f};
    // Null while no finger holds the strip.
    std::shared_ptr<KavoTouch::Touch> Touch;

    PuppetWorld* World();
    const std::vector<Baby*>& Grabbed() const { return m_Grabbed; }
    void OnGrabBaby(Baby& baby);
    void OnReleaseBaby(Baby& baby);
    void DetectBabySockets(Baby& baby);
    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override { Release(touch); }
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override { Release(touch); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateScroll();
    void UpdateBabies();
    void UpdateSocketHints();
    void UpdateAutoScroll();
    Engine::Vector2 TouchWorldPoint(const KavoTouch::Touch& touch);

    // OnGrabBaby lists a baby at most once.
    std::vector<Baby*> m_Grabbed;  // babies of the world
    Engine::Ref<PuppetWorld> m_World;
};

}  // namespace Pudlet::PuppetWorld
