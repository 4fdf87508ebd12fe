#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Material;
class MeshRenderer;
class Template;
}  // namespace Engine

namespace Pudlet::World {

class Mirrorball;

/// One facet of the mirror ball: reflects the light off its own normal and places its spot where the ray
/// meets the wall.
class MirrorballProjection : public Engine::Component {
public:
    static void Describe(Engine::Schema<MirrorballProjection>& schema);

    Mirrorball* Ball() const { return m_Ball.Get(); }
    void SetBall(Mirrorball* ball) { m_Ball = ball; }
    float WallZ() const { return m_WallZ; }
    void SetWallZ(float z) { m_WallZ = z; }
    Engine::Node* Visuals() const { return m_Visuals.Get(); }
    Engine::MeshRenderer* MeshRenderer();
    std::shared_ptr<Engine::Material> Material();
    Engine::Color Color();
    void SetColor(const Engine::Color& color);

    void Initialize(Mirrorball* ball);
    void ManualUpdate();

private:
    Engine::Ref<Engine::Node> m_Visuals;
    Engine::Ref<Mirrorball> m_Ball;
    float m_WallZ = 5.0f;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
};

/// A spinning mirror ball that throws spots of light on the wall behind it while the camera is near.
class Mirrorball : public Engine::Component {
public:
    static void Describe(Engine::Schema<Mirrorball>& schema);

    const Engine::Vector3& LightDirection() const { return m_LightDirection; }
    float Radius() const { return m_Radius; }
    float RotateSpeed() const { return m_RotateSpeed; }
    int ShinyCount() const { return m_ShinyCount; }
    float WallZ() const { return m_WallZ; }
    const std::vector<Engine::Ref<MirrorballProjection>>& Shinies() const { return m_Shinies; }
    bool IsVisible();

    void Reset() override;

    static constexpr float VISIBLE_DISTANCE = 10.0f;  // units from the camera

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float m_RotateSpeed = 90.0f;  // degrees a second about the ball's own y
    int m_ShinyCount = 20;
    std::shared_ptr<Engine::Template> m_ShinyPrefab;
    float m_Radius = 0.55f;
    float m_WallZ = 5.0f;
    Engine::Vector3 m_LightDirection{0.57735027f, -0.57735027f, 0.57735027f};
    std::vector<Engine::Ref<MirrorballProjection>> m_Shinies;
};

}  // namespace Pudlet::World
