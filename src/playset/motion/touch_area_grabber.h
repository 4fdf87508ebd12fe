#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {

class Grabbable;

/// Grabs a grabbable with the touches of the touch area on the same node.
class TouchAreaGrabber final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    /// FirstTouch keeps the first finger's hold; LastTouch lets every new finger take the object over.
    enum class GrabberMode : int { FirstTouch = 0, LastTouch = 1 };

    static void Describe(Engine::Schema<TouchAreaGrabber>& schema);

    /// The one set, else the first grabbable on this node or below it, remembered once found.
    Grabbable* GetGrabbable();
    GrabberMode Mode() const { return m_Mode; }
    void SetMode(GrabberMode mode) { m_Mode = mode; }

    void OnTouchDown(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    /// A finger that slides off keeps the object.
    void OnTouchExit(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void TryGrab(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch);
    void TryRelease(const std::shared_ptr<KavoTouch::Touch>& touch);

    Engine::Ref<Grabbable> m_Grabbable;
    GrabberMode m_Mode = GrabberMode::FirstTouch;
};

}  // namespace KavoPlayset::Core

ENGINE_ENUM(KavoPlayset::Core::TouchAreaGrabber::GrabberMode,
            {{"FirstTouch", KavoPlayset::Core::TouchAreaGrabber::GrabberMode::FirstTouch},
             {"LastTouch", KavoPlayset::Core::TouchAreaGrabber::GrabberMode::LastTouch}});
