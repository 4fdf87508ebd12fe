#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// Wobbles its node about z for a moment, at full swing until the end, and comes back to where it began.
class JiggleRotationBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<JiggleRotationBehaviour>& schema);

    /// Ignored while a jiggle runs.
    virtual void Trigger();
    /// Ends a running jiggle at its start rotation.
    virtual void Stop();

    virtual float Duration() const { return m_Duration; }
    virtual float SwingAngle() const { return m_SwingAngle; }
    virtual int Oscillations() const { return m_Oscillations; }
    virtual bool IsJiggling() const { return m_IsJiggling; }
    /// The local angle about z in degrees; writing it keeps the other two.
    virtual float Rotation() const;
    virtual void SetRotation(float degrees);

protected:
    virtual void SetIsJiggling(bool jiggling) { m_IsJiggling = jiggling; }
    void Reset() override;
    void OnDisable() override;

private:
    Engine::Routine JiggleAsync();

    float m_Duration = 0.75f;   // seconds
    float m_SwingAngle = 5.0f;  // degrees
    int m_Oscillations = 6;     // half-waves over the duration
    bool m_IsJiggling = false;
    float m_JiggleStartRotation = 0;  // degrees
};

}  // namespace KavoUtils
