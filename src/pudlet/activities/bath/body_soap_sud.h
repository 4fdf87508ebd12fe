#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Bath {

class BodySoapSudParticle;

/// One sud of soap: its progress eases toward a target set by lathering and rinsing, and it shows itself as a
/// small cluster of puffs that gathers toward its middle as it fills. Its own drawing only lends the puffs their
/// mesh and material.
class BodySoapSud : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodySoapSud>& schema);

    static constexpr float PARTICLE_SIZE_RATIO = 0.75f;  // each puff of a cluster to the one before
    static constexpr float PARTICLE_ANGLE_STEP = 30;     // degrees between the directions a puff may take
    static constexpr int PARTICLE_DIRECTIONS = 6;        // 0, 30, ..., 150 degrees
    static constexpr float EMPTY_TARGET = 1e-4f;         // a target below this is none

    float MinScale = 0.15f;        // smallest target progress above none
    float FullScale = 0.1f;        // size at progress 1
    float ScaleResponse = 0.1f;    // of the gap closed per frame
    float ScaleTolerance = 0.01f;  // a gap under this is left alone
    int NumParticles = 4;

    float ScaleProgress() const { return m_ScaleProgress; }
    /// Clamped to 0..1; sizes the puffs.
    void SetScaleProgress(float progress);
    float ScaleProgressTarget() const { return m_ScaleProgressTarget; }
    /// None stays none; anything above is at least `MinScale`.
    void SetScaleProgressTarget(float target);
    /// `ScaleProgress` x `FullScale`.
    float Scale() const { return m_ScaleProgress * FullScale; }
    void SetScale(float scale);
    void Lather(float amount);

    const std::vector<Engine::Ref<BodySoapSudParticle>>& Particles() const { return m_Particles; }
    Engine::MeshRenderer* MeshRenderer();
    Engine::Node& Transform() const { return GetNode(); }

    void Init();
    BodySoapSudParticle* CreateParticle();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Engine::Ref<BodySoapSudParticle>> m_Particles;
    Engine::Ref<Engine::Node> m_ParticleContainer;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    float m_ScaleProgress = 0;
    float m_ScaleProgressTarget = 0;
};

}  // namespace Pudlet::Bath
