/*
 * Drives the button's scale with a damped spring and passes touches on to the action given to
 * Reveal. Until then the target stays 0 and touches do nothing.
 */
#include "pudlet/activities/dress/photo_button.h"

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_sound_controller.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoButton, "Pudlet.Dress.PhotoButton");

void PhotoButton::Describe(Engine::Schema<PhotoButton>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("ScaleStrength", &PhotoButton::ScaleStrength);
    schema.Field("ScaleDamping", &PhotoButton::ScaleDamping);
}

float PhotoButton::Scale() const {
    return GetNode().LocalScale().x;
}

void PhotoButton::SetScale(float scale) {
    GetNode().SetLocalScale(Engine::Vector3(scale));
}

// May be called for every item worn: a repeat replaces the action and leaves the spring's motion
// undisturbed.
void PhotoButton::Reveal(std::function<void()> fireAction) {
    FireAction = std::move(fireAction);
    ScaleTarget = 1;
}

void PhotoButton::OnStart() {
    SetScale(0);
}

// Steps once per frame without elapsed time, so the pace follows the frame rate. With the
// defaults, going from 0 to 1, the velocity becomes 0.15 x 0.75 = 0.1125 and so does the scale.
// The clamp keeps a damping above 1 from reversing the motion.
void PhotoButton::OnUpdate() {
    ScaleVelocity += ScaleStrength * (ScaleTarget - Scale());
    ScaleVelocity *= Engine::Math::Clamp01(1 - ScaleDamping);
    SetScale(Scale() + ScaleVelocity);
}

void PhotoButton::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {
    if (!FireAction)
        return;
    if (DressSoundController* sounds = DressSoundController::Instance())
        sounds->TakePhoto();
    FireAction();
}

}  // namespace Pudlet::Dress
