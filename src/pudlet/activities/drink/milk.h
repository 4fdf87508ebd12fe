#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Drink {

/// The surface of the milk: its two ends in world space, left to right.
struct SurfaceLine {
    Engine::Vector2 start{0.0f};
    Engine::Vector2 end{0.0f};
};

/// The milk body inside a bottle. Late in every frame its surface row (vertices 1 to 13 of its mesh) is laid
/// along the bottle's surface line and see-saws about the middle by the wave agitation.
class Milk final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Milk>& schema);

    static constexpr int SURFACE_VERTICES = 13;
    static constexpr int MIN_VERTICES = SURFACE_VERTICES + 1;
    static constexpr float WAVE_SPEED = 6;  // radians per second
    static constexpr float MAX_AGITATION = 5;

    float WaveHeight() const { return m_WaveHeight; }
    void SetWaveHeight(float height) { m_WaveHeight = height; }
    float WaveAgitation() const { return m_WaveAgitation; }
    void SetWaveAgitation(float agitation) { m_WaveAgitation = agitation; }
    const SurfaceLine& Surface() const { return m_Surface; }
    void SetSurface(const SurfaceLine& surface) { m_Surface = surface; }
    /// Agitation = clamp(5 x level, 0, 5).
    void SetDisturbanceLevel(float level);
    Engine::MeshRenderer* Renderer();
    Engine::Node& Transform() const { return GetNode(); }
    const std::vector<Engine::Vector3>& MilkVerts() const { return m_MilkVerts; }

private:
    void OnLoaded() override;
    void OnLateUpdate() override;
    void ContainSurfaceToBottle();
    void AnimateSurface();
    void AgitateVert(int vertex, float offset);
    bool TakeMesh();

    float m_WaveAgitation = 0;  // 0..5
    float m_WaveHeight = 0;     // authoring value; the motion does not use it
    Engine::Vector2 m_BodySize{1.0f,
                               1.0f};  // units: the surface's width and the depth below it that the bottle reaches
    SurfaceLine m_Surface;
    std::vector<Engine::Vector3> m_MilkVerts;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace Pudlet::Drink
