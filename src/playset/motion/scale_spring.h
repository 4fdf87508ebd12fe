#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/scaleable.h"
#include "playset/motion/sizing_spring.h"

namespace KavoPlayset::Core {

/// The sizing spring of a scaleable.
class ScaleSpring final : public SizingSpring {
public:
    static void Describe(Engine::Schema<ScaleSpring>& schema);

    Scaleable* GetScaleable();
    void SetScaleable(Scaleable* scaleable) { m_Scaleable = scaleable; }
    /// Distance, 0..1, at which the spring's energy is capped.
    float ScaleLimit() const { return m_Limit; }
    void SetScaleLimit(float limit) { m_Limit = limit; }

protected:
    SizingBody* GetBody() override { return GetScaleable(); }

private:
    Engine::Ref<Scaleable> m_Scaleable;
};

}  // namespace KavoPlayset::Core
