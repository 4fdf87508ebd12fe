#pragma once

#include <memory>
#include <vector>

#include "platform/render/material_properties.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"

namespace Engine {
class MeshRenderer;
}

namespace KavoPlayset::Spots::Water {

/// Feeds a travelling wave's amplitude, wavelength and phase to a water mesh's material, and moves the phase on a
/// little every frame, so the water ripples without any mesh work.
class PondWave final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PondWave>& schema);

    /// One frame: the phase moves on by the velocity, then the values go to the renderer.
    void UpdateWave();
    /// Only when enabled: writes the three values into the renderer's property block.
    void ApplyProperties();

    /// The set renderer, else the first mesh renderer on this node or below.
    Engine::MeshRenderer* Renderer();
    /// A renderer whose material reads all three values.
    bool IsEnabled();

    float Amplitude() const { return m_Amplitude; }
    void SetAmplitude(float amplitude) { m_Amplitude = amplitude; }
    float Wavelength() const { return m_Wavelength; }
    void SetWavelength(float wavelength) { m_Wavelength = wavelength; }
    float Velocity() const { return m_Velocity; }
    void SetVelocity(float velocity) { m_Velocity = velocity; }
    float Phase() const { return m_Phase; }
    /// Keeps the remainder of a division by 1, with the value's sign.
    void SetPhase(float phase);

    int AmplitudePropertyID() const { return m_AmplitudePropertyID; }
    int WavelengthPropertyID() const { return m_WavelengthPropertyID; }
    int PhasePropertyID() const { return m_PhasePropertyID; }

private:
    void OnWake() override;
    void OnStart() override;

    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    float m_Amplitude = 0.0f;   // 0 to 1
    float m_Wavelength = 0.0f;  // 0 to 10
    float m_Phase = 0.0f;       // (-1, 1)
    float m_Velocity = 0.0f;    // phase per frame, -1 to 1

    int m_AmplitudePropertyID = -1;
    int m_WavelengthPropertyID = -1;
    int m_PhasePropertyID = -1;
    std::unique_ptr<Engine::MaterialPropertyBlock> m_MaterialPropertyBlock;
};

/// Moves the waves of a scene that has no pond.
class PondWaveDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<PondWaveDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    /// Every wave on this node and its active descendants, gathered once.
    const std::vector<Engine::Ref<PondWave>>& Waves();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<PondWave>> m_Waves;
    bool m_WavesFound = false;
};

}  // namespace KavoPlayset::Spots::Water
