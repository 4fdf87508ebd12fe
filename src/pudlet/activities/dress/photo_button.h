#pragma once

#include <functional>
#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dress {

/// The camera button: hidden at scale 0 until the first item is worn, then springing in; every touch down
/// takes a photo.
class PhotoButton final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<PhotoButton>& schema);

    float ScaleStrength = 0.15f;  // spring stiffness
    float ScaleDamping = 0.25f;   // of the spring's velocity lost per frame
    std::function<void()> FireAction;
    float ScaleTarget = 0;
    float ScaleVelocity = 0;

    float Scale() const;
    void SetScale(float scale);
    void Reveal(std::function<void()> fireAction);

    void OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Pudlet::Dress
