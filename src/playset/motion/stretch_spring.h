#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/sizing_spring.h"
#include "playset/motion/stretchable.h"

namespace KavoPlayset::Core {

/// The sizing spring of a stretchable.
class StretchSpring final : public SizingSpring {
public:
    static void Describe(Engine::Schema<StretchSpring>& schema);

    Stretchable* GetStretchable();
    void SetStretchable(Stretchable* stretchable) { m_Stretchable = stretchable; }
    /// Distance, 0..1, at which the spring's energy is capped.
    float StretchLimit() const { return m_Limit; }
    void SetStretchLimit(float limit) { m_Limit = limit; }

protected:
    SizingBody* GetBody() override { return GetStretchable(); }

private:
    Engine::Ref<Stretchable> m_Stretchable;
};

}  // namespace KavoPlayset::Core
