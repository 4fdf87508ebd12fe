/*
 * Moves the photo print between the middle of the screen and its resting place. The first Init
 * records that resting place from the node, so it has to run before Reveal moves the print away.
 * Reveal centres and activates the node, a touch starts the wipe clock, and OnUpdate slides the
 * print back until it calls Init again to put it away.
 */
#include "pudlet/activities/dress/photo_preview.h"

#include "foundation/math/easing.h"
#include "foundation/touch/touch_area.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/texture.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_sound_controller.h"
#include "pudlet/activities/dress/photo_preview_image.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoPreview, "Pudlet.Dress.PhotoPreview");

void PhotoPreview::Describe(Engine::Schema<PhotoPreview>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("WipeDuration", &PhotoPreview::WipeDuration);
}

PhotoPreviewImage* PhotoPreview::Image() {
    return Engine::CachedInChildren(m_Image, GetNode(), true);
}

KavoTouch::TouchArea* PhotoPreview::GetTouchArea() {
    return Engine::CachedOnNode(m_TouchArea, GetNode());
}

Engine::Vector2 PhotoPreview::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void PhotoPreview::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

void PhotoPreview::Init() {
    IsWipeEnabled = false;
    GetNode().SetActive(false);
    // The rest is where the print was authored; later puts-away end there already.
    if (!m_WipePositionKnown) {
        WipePosition = Position();
        m_WipePositionKnown = true;
    }
}

void PhotoPreview::Reveal(std::shared_ptr<Engine::Texture> texture) {
    // A print still sliding away from an earlier photo would carry the new one off unseen.
    IsWipeEnabled = false;
    SetPosition(RevealPosition());
    GetNode().SetActive(true);
    if (PhotoPreviewImage* image = Image())
        image->SetTexture(std::move(texture));
}

void PhotoPreview::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {
    // Further touches during the slide are ignored; otherwise each would restart the clock and
    // throw the print back to the middle.
    if (IsWipeEnabled)
        return;
    if (DressSoundController* sounds = DressSoundController::Instance())
        sounds->PhotoOut();
    IsWipeEnabled = true;
    WipeStartTime = Engine::Time::Now();
}

void PhotoPreview::OnUpdate() {
    if (!IsWipeEnabled)
        return;
    // A duration of zero or less gives 1 at once, which avoids the division and ends the wipe in
    // this update. With 0.6 s, 0.3 s after the touch gives 0.5.
    float t = WipeDuration > 0 ? Engine::Math::Clamp01((Engine::Time::Now() - WipeStartTime) / WipeDuration) : 1;
    Engine::Vector3 from(RevealPosition(), 0);
    Engine::Vector3 to(WipePosition, 0);
    SetPosition(Engine::Vector2(KavoEasing::Back::EaseInOut(from, to, t)));
    if (t >= 1) {
        // Lands on the exact rest before Init switches the node off.
        SetPosition(WipePosition);
        Init();
    }
}

}  // namespace Pudlet::Dress
