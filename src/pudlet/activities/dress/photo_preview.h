#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Texture;
}  // namespace Engine
namespace KavoTouch {
class TouchArea;
}

namespace Pudlet::Dress {

class PhotoPreviewImage;

/// The print: it shows the new photo in the middle of the screen and, when touched, slides back to where it
/// rests out of sight.
class PhotoPreview final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<PhotoPreview>& schema);

    float WipeDuration = 0.6f;  // s
    bool IsWipeEnabled = false;
    Engine::Vector2 WipePosition{0.0f};  // where the print rests, put away
    float WipeStartTime = 0;             // s of game time

    PhotoPreviewImage* Image();
    KavoTouch::TouchArea* GetTouchArea();
    Engine::Vector2 Position() const;
    /// Keeps the node's depth.
    void SetPosition(Engine::Vector2 position);
    static Engine::Vector2 RevealPosition() { return {0.0f, 0.0f}; }

    /// Put away: no wipe, the object inactive, its rest where it stands the first time.
    void Init();
    /// Shows the photo in the middle of the screen.
    void Reveal(std::shared_ptr<Engine::Texture> texture);

    void OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) override {}

private:
    void OnUpdate() override;

    Engine::Ref<PhotoPreviewImage> m_Image;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    bool m_WipePositionKnown = false;
};

}  // namespace Pudlet::Dress
