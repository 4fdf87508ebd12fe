#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Renderer;
}  // namespace Engine

namespace Pudlet::Dress {

/// The white flash over the screen as the photo is taken; it fades once the photo is in.
class PhotoFlash final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PhotoFlash>& schema);

    float FadeDuration = 0.5f;  // s
    float FadeStartTime = 0;    // s of game time

    Engine::Renderer* Renderer();
    float Alpha();
    void SetAlpha(float alpha);

    /// Hidden: the component off, the object inactive.
    void Init();
    /// Full white, held until Fade.
    void Reveal();
    void Fade();

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Pudlet::Dress
