/*
 * Shows an overlay at full strength, holds it, then fades it out. The node's active flag decides
 * whether it is seen, and the component's enabled flag whether the fade runs. Hidden has both off,
 * held has only the node on, and fading has both on.
 */
#include "pudlet/activities/dress/photo_flash.h"

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoFlash, "Pudlet.Dress.PhotoFlash");

void PhotoFlash::Describe(Engine::Schema<PhotoFlash>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("FadeDuration", &PhotoFlash::FadeDuration);
}

Engine::Renderer* PhotoFlash::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

float PhotoFlash::Alpha() {
    Engine::Renderer* renderer = Renderer();
    const std::shared_ptr<Engine::Material>& material = renderer ? renderer->GetMaterial() : nullptr;
    return material ? material->GetColor().a : 0;
}

// Keeps the material's own red, green and blue and changes nothing but the alpha.
void PhotoFlash::SetAlpha(float alpha) {
    Engine::Renderer* renderer = Renderer();
    const std::shared_ptr<Engine::Material>& material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material)
        return;
    Engine::Color color = material->GetColor();
    color.a = alpha;
    material->SetColor(color);
}

void PhotoFlash::Init() {
    SetEnabled(false);
    GetNode().SetActive(false);
}

void PhotoFlash::Reveal() {
    SetAlpha(1);
    // Without updates the overlay holds at full alpha until Fade. This also stops a fade still
    // running from an earlier photo.
    SetEnabled(false);
    GetNode().SetActive(true);
}

void PhotoFlash::Fade() {
    // Set before updates begin, since OnUpdate measures its progress from it.
    FadeStartTime = Engine::Time::Now();
    SetEnabled(true);
}

void PhotoFlash::OnUpdate() {
    // A duration of zero or less finishes on the first update and avoids the division. With a
    // duration of 2, one second in gives t = 0.5 and an alpha of 0.5.
    float t = FadeDuration > 0 ? Engine::Math::Clamp01((Engine::Time::Now() - FadeStartTime) / FadeDuration) : 1;
    SetAlpha(KavoEasing::Sine::EaseInOut(1, 0, t));
    if (t >= 1)
        Init();
}

}  // namespace Pudlet::Dress
