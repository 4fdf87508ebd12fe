/*
 * Shows one sud as a cluster of puffs whose size and spread follow a single progress value.
 * Lathering and rinsing change only the target; the per-frame update eases the progress towards it
 * and resizes the puffs. The puffs are made at start, with the mesh and material of the sud's own
 * renderer, which is then switched off.
 */
#include "pudlet/activities/bath/body_soap_sud.h"

#include <cmath>

#include "foundation/math/easing.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_math.h"
#include "pudlet/activities/bath/body_soap_sud_particle.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BodySoapSud, "Pudlet.Bath.BodySoapSud");

void BodySoapSud::Describe(Engine::Schema<BodySoapSud>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("MinScale", &BodySoapSud::MinScale);
    schema.Field("FullScale", &BodySoapSud::FullScale);
    schema.Field("ScaleResponse", &BodySoapSud::ScaleResponse);
    schema.Field("ScaleTolerance", &BodySoapSud::ScaleTolerance);
    schema.Field("NumParticles", &BodySoapSud::NumParticles);
    schema.Field("ParticleContainer", &BodySoapSud::m_ParticleContainer);
}

Engine::MeshRenderer* BodySoapSud::MeshRenderer() {
    return Engine::CachedOnNode(m_MeshRenderer, GetNode());
}

void BodySoapSud::SetScaleProgress(float progress) {
    // Stored before the puffs are sized, because their spread is worked out from the stored
    // progress and not from the scale passed on.
    m_ScaleProgress = Engine::Math::Clamp01(progress);
    SetScale(m_ScaleProgress * FullScale);
}

void BodySoapSud::SetScaleProgressTarget(float target) {
    // Five rinses of 0.2 leave a full sud at a rounding residue, not at zero; such a residue is no lather, or
    // it would come back at the smallest size.
    float v = Engine::Math::Clamp01(target);
    // With the default minimum of 0.15, a target of 0.05 becomes 0.15, while 0.00001 becomes 0.
    m_ScaleProgressTarget = v < EMPTY_TARGET ? 0.0f : std::max(MinScale, v);
}

void BodySoapSud::Lather(float amount) {
    SetScaleProgressTarget(m_ScaleProgressTarget + amount);
}

void BodySoapSud::SetScale(float scale) {
    // An empty sud's puffs lie spread at their offsets and gather to the middle as it fills.
    float spread = KavoEasing::Sine::EaseOut(0, 1, 1 - m_ScaleProgress);
    for (const Engine::Ref<BodySoapSudParticle>& ref : m_Particles) {
        BodySoapSudParticle* particle = ref.Get();
        if (!particle)
            continue;
        particle->Transform().SetLocalPosition({spread * particle->Offset, 0});
        particle->SetScale(particle->SizeRatio * scale);
    }
}

void BodySoapSud::OnStart() {
    Init();
}

void BodySoapSud::Init() {
    // Counts the puffs already there, so a second call resets the progress without adding more.
    while (static_cast<int>(m_Particles.size()) < NumParticles)
        if (!CreateParticle())
            break;
    m_ScaleProgress = 0;
    m_ScaleProgressTarget = 0;
    if (Engine::MeshRenderer* renderer = MeshRenderer())
        renderer->SetEnabled(false);  // only the puffs show
    // Zero is below the puffs' visible size, so this also deactivates them until the sud is
    // lathered.
    SetScale(0);
}

BodySoapSudParticle* BodySoapSud::CreateParticle() {
    int k = static_cast<int>(m_Particles.size());
    Engine::Node& node = Engine::Node::Create("Particle", &GetNode());
    node.SetLayer(GetNode().Layer());
    BodySoapSudParticle& particle = node.AddComponent<BodySoapSudParticle>();
    Engine::MeshRenderer* own = MeshRenderer();
    std::shared_ptr<Engine::Mesh> mesh = own ? own->GetMesh() : nullptr;
    particle.SetLook(mesh, own ? own->SharedMaterial() : nullptr);
    // The first puff keeps a zero offset and stays in the middle. The others depend on the full
    // scale, which must therefore be set before they are made.
    if (k > 0) {
        float extent = mesh ? mesh->GetBounds().Extents.x : 0.0f;
        int j = Engine::Random::Range(0, PARTICLE_DIRECTIONS);
        particle.Offset = RotateDegrees({FullScale * extent, 0}, PARTICLE_ANGLE_STEP * static_cast<float>(j));
    }
    // Puffs shrink in order of creation: 1, 0.75, 0.5625, 0.421875.
    particle.SizeRatio = std::pow(PARTICLE_SIZE_RATIO, static_cast<float>(k));
    m_Particles.emplace_back(&particle);
    return &particle;
}

void BodySoapSud::OnUpdate() {
    float gap = m_ScaleProgressTarget - m_ScaleProgress;
    // From 0 towards 1 the progress goes 0.1, 0.19, 0.271, and rests once within the tolerance
    // instead of creeping on.
    if (std::fabs(gap) > ScaleTolerance)
        SetScaleProgress(m_ScaleProgress + gap * ScaleResponse);
}

}  // namespace Pudlet::Bath
