#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Moveable;
class RotationSpring;
class ScaleSpring;
class StretchSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {

/// Gives a loose part inertia: each acceleration of the body it hangs from pushes the part's spring the other
/// way, and the spring, stepped by the part's driver, swings it back over the following frames.
template <class Spring>
class MotionReactor : public Engine::Component {
public:
    /// The one set, else the nearest moveable on this node or above, kept once found.
    Core::Moveable* MotionSource();
    /// Leaves the old source and follows the new one, only while enabled and active: a reactor that is off
    /// reacts to nothing.
    void SetMotionSource(Core::Moveable* source);
    /// The one set, else the one on this node, kept once found.
    Spring* GetSpring();

protected:
    template <class T>
    static void DescribeReactor(Engine::Schema<T>& schema) {
        schema.Field("m_MotionSource", &T::m_MotionSource);
        schema.Field("m_Spring", &T::m_Spring);
    }

    Engine::Ref<Core::Moveable> m_MotionSource;
    Engine::Ref<Spring> m_Spring;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    void OnAccelerate(Core::Moveable& source, Engine::Vector2 acceleration);
};

/// Swings a part round its pivot against its body's accelerations.
class RotatingMotionReactor final : public MotionReactor<Core::RotationSpring> {
public:
    static void Describe(Engine::Schema<RotatingMotionReactor>& schema);

private:
    friend class MotionReactor<Core::RotationSpring>;
};

/// Grows or shrinks a part along its scale axis against its body's accelerations.
class ScalingMotionReactor final : public MotionReactor<Core::ScaleSpring> {
public:
    static void Describe(Engine::Schema<ScalingMotionReactor>& schema);

private:
    friend class MotionReactor<Core::ScaleSpring>;
};

/// Stretches a part along its stretch axis against its body's accelerations.
class StretchingMotionReactor final : public MotionReactor<Core::StretchSpring> {
public:
    static void Describe(Engine::Schema<StretchingMotionReactor>& schema);

private:
    friend class MotionReactor<Core::StretchSpring>;
};

}  // namespace KavoPlayset::Rigs
