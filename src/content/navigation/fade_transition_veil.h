#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace KavoNavigation {

/// The full-screen quad of a fade, whose alpha runs from From to To along a half cosine.
class FadeTransitionVeil final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FadeTransitionVeil>& schema);
    /// Two triangles over [-1, 1] squared, shared by every veil.
    static const std::shared_ptr<Engine::Mesh>& SharedQuad();

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float To() const { return m_To; }
    void SetTo(float alpha) { m_To = alpha; }
    float From() const { return m_From; }
    /// Also writes the alpha into the renderer's material at once.
    void SetFrom(float alpha);
    /// The mesh holder and renderer, added on first use.
    Engine::MeshRenderer& GetRenderer();

    Engine::Routine Run();

    /// A slow frame advances a fade by no more than this, so a heavy activation cannot skip it.
    static constexpr float MAX_STEP = 0.1f;  // seconds

private:
    void SetAlpha(float alpha);

    float m_Duration = 0;  // seconds
    float m_To = 0;
    float m_From = 0;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace KavoNavigation
