/*
 * Makes water ripple by changing three material values on a renderer. PondWaveDriver joins the
 * SpotManager while enabled, and its UpdateDriver advances the waves it has gathered. Each wave
 * moves its phase, then writes amplitude, wavelength and phase through a property block. OnWake
 * must have looked up the property IDs before the first write.
 */
#include "playset/pieces/props/water/pond_wave.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"

namespace KavoPlayset::Spots::Water {

ENGINE_REGISTER(PondWave, "KavoPlayset.Spots.Water.PondWave");
ENGINE_REGISTER(PondWaveDriver, "KavoPlayset.Spots.Water.PondWaveDriver");

namespace {

constexpr const char* AMPLITUDE = "_Amplitude";
constexpr const char* WAVELENGTH = "_Wavelength";
constexpr const char* PHASE = "_Phase";

}  // namespace

void PondWave::Describe(Engine::Schema<PondWave>& schema) {
    schema.Field("m_Renderer", &PondWave::m_Renderer);
    schema.Field("m_Amplitude", &PondWave::m_Amplitude);
    schema.Field("m_Wavelength", &PondWave::m_Wavelength);
    schema.Field("m_Phase", &PondWave::m_Phase);
    schema.Field("m_Velocity", &PondWave::m_Velocity);
}

Engine::MeshRenderer* PondWave::Renderer() {
    return Engine::CachedInChildren(m_Renderer, GetNode());
}

// A missing renderer, a missing material or one absent property turns the wave off, and
// ApplyProperties then writes nothing.
bool PondWave::IsEnabled() {
    Engine::MeshRenderer* renderer = Renderer();
    const std::shared_ptr<Engine::Material>& material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->HasProperty(AMPLITUDE) && material->HasProperty(WAVELENGTH) &&
           material->HasProperty(PHASE);
}

void PondWave::SetPhase(float phase) {
    // Keeps the phase small however long the wave runs: 0.75 plus 0.5 gives 0.25, and -0.75 minus
    // 0.5 gives -0.25.
    m_Phase = std::fmod(phase, 1.0f);
}

void PondWave::OnWake() {
    m_AmplitudePropertyID = Engine::MaterialProperties::PropertyToID(AMPLITUDE);
    m_WavelengthPropertyID = Engine::MaterialProperties::PropertyToID(WAVELENGTH);
    m_PhasePropertyID = Engine::MaterialProperties::PropertyToID(PHASE);
}

void PondWave::OnStart() {
    // A still wave shows its set phase from the first frame.
    ApplyProperties();
}

void PondWave::UpdateWave() {
    // The velocity is added per call and not scaled by elapsed time.
    SetPhase(m_Phase + m_Velocity);
    ApplyProperties();
}

void PondWave::ApplyProperties() {
    if (!IsEnabled())
        return;
    Engine::MeshRenderer& renderer = *Renderer();
    // Filled from the renderer once, so values already set there are written back together with
    // these three.
    if (!m_MaterialPropertyBlock) {
        m_MaterialPropertyBlock = std::make_unique<Engine::MaterialPropertyBlock>();
        renderer.GetPropertyBlock(*m_MaterialPropertyBlock);
    }
    using Properties = Engine::MaterialProperties;
    m_MaterialPropertyBlock->SetFloat(Properties::PropertyName(m_AmplitudePropertyID), m_Amplitude);
    m_MaterialPropertyBlock->SetFloat(Properties::PropertyName(m_WavelengthPropertyID), m_Wavelength);
    m_MaterialPropertyBlock->SetFloat(Properties::PropertyName(m_PhasePropertyID), m_Phase);
    renderer.SetPropertyBlock(*m_MaterialPropertyBlock);
}

// The driver

void PondWaveDriver::Describe(Engine::Schema<PondWaveDriver>&) {}

const std::vector<Engine::Ref<PondWave>>& PondWaveDriver::Waves() {
    // The flag is separate from the list so that finding no waves also counts as done. Waves added
    // afterwards are not picked up.
    if (!m_WavesFound)
        for (PondWave* wave : GetNode().GetComponentsInChildren<PondWave>())
            m_Waves.emplace_back(wave);
    m_WavesFound = true;
    return m_Waves;
}

void PondWaveDriver::OnEnable() {
    SpotManager::Join(*this);
}

void PondWaveDriver::OnDisable() {
    SpotManager::Leave(*this);
}

void PondWaveDriver::UpdateDriver() {
    for (const Engine::Ref<PondWave>& wave : Waves())
        if (wave)
            wave->UpdateWave();
}

}  // namespace KavoPlayset::Spots::Water
