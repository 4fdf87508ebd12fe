#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Walking {

/// Something driven by a walk phase in 0..1.
class ICycle {
public:
    virtual ~ICycle() = default;
    virtual float Phase() const = 0;
    virtual void SetPhase(float phase) = 0;
};

/// Something faded between its rest pose (0) and full motion (1).
class IBlend {
public:
    virtual ~IBlend() = default;
    virtual float Blend() const = 0;
    virtual void SetBlend(float blend) = 0;
};

/// What every cycle shares: a stored phase and blend, and a pose applied whenever either is set. Cycles have no
/// per-frame work of their own.
class Cycle : public Engine::Component, public ICycle, public IBlend {
public:
    float Phase() const override { return m_Phase; }
    /// Wraps into 0..1, then applies.
    void SetPhase(float phase) override;
    /// The stored blend while blending is enabled, else 1.
    float Blend() const override { return m_IsBlendEnabled ? m_Blend : 1.0f; }
    /// Clamps into 0..1, then re-applies the phase.
    void SetBlend(float blend) override;
    bool IsBlendEnabled() const { return m_IsBlendEnabled; }
    void SetBlendEnabled(bool enabled) { m_IsBlendEnabled = enabled; }

protected:
    template <class T>
    static void DescribeCycle(Engine::Schema<T>& schema) {
        schema.Field("m_Phase", &T::m_Phase);
        schema.Field("m_IsBlendEnabled", &T::m_IsBlendEnabled);
        schema.Field("m_Blend", &T::m_Blend);
    }
    /// Poses the cycle's part for the stored phase and the effective blend.
    virtual void ApplyPhase() = 0;

    float m_Phase = 0;  // 0..1
    bool m_IsBlendEnabled = false;
    float m_Blend = 0;  // 0..1
};

}  // namespace KavoPlayset::Walking
