#include "content/navigation/fade_transition_veil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoNavigation {

ENGINE_REGISTER(FadeTransitionVeil, "KavoNavigation.FadeTransitionVeil");

void FadeTransitionVeil::Describe(Engine::Schema<FadeTransitionVeil>& schema) {
    schema.Field("Duration", &FadeTransitionVeil::m_Duration);
    schema.Field("To", &FadeTransitionVeil::m_To);
    schema.Field("From", &FadeTransitionVeil::m_From);
}

const std::shared_ptr<Engine::Mesh>& FadeTransitionVeil::SharedQuad() {
    static const std::shared_ptr<Engine::Mesh> quad = [] {
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->SetName("FadeQuad");
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetIndices({0, 1, 2, 0, 2, 3});
        mesh->RecalculateBounds();
        return mesh;
    }();
    return quad;
}

Engine::MeshRenderer& FadeTransitionVeil::GetRenderer() {
    if (!m_Renderer) {
        Engine::MeshRenderer* renderer = GetNode().GetComponent<Engine::MeshRenderer>();
        if (!renderer)
            renderer = &GetNode().AddComponent<Engine::MeshRenderer>();
        renderer->SetShadowCasting(Engine::ShadowCasting::Off);
        renderer->SetReceiveShadows(false);
        renderer->SetLightProbes(Engine::ProbeBlending::Off);
        renderer->SetReflectionProbes(Engine::ProbeBlending::Off);
        renderer->SetMesh(SharedQuad());
        m_Renderer = renderer;
    }
    return *m_Renderer;
}

void FadeTransitionVeil::SetAlpha(float alpha) {
    Engine::MeshRenderer& renderer = GetRenderer();
    if (!renderer.SharedMaterial())
        return;
    const auto& material = renderer.GetMaterial();
    Engine::Color color = material->GetColor();
    color.a = alpha;
    material->SetColor(color);
}

void FadeTransitionVeil::SetFrom(float alpha) {
    m_From = alpha;
    SetAlpha(alpha);
}

Engine::Routine FadeTransitionVeil::Run() {
    // Elapsed time stays a 32-bit float: 30 steps of 1/60 s reach 0.5 s exactly.
    float elapsed = 0;
    SetAlpha(m_From);
    do {
        elapsed += std::min(Engine::Time::DeltaTime(), MAX_STEP);
        float t = m_Duration > 0 ? elapsed / m_Duration : 1.0f;
        float wave = std::cos(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f));
        SetAlpha(((m_From - m_To) * wave + 1.0f) / 2.0f);
        co_await Engine::NextFrame();
    } while (elapsed < m_Duration);
}

}  // namespace KavoNavigation
