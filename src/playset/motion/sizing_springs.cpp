/*
 * Registers the scale and stretch springs, lists their stored fields and finds the body each one
 * drives. The arithmetic stays in SizingSpring, which reaches these lookups through GetBody.
 */
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/stretch_spring.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(ScaleSpring, "KavoPlayset.Core.ScaleSpring");
ENGINE_REGISTER(StretchSpring, "KavoPlayset.Core.StretchSpring");

void ScaleSpring::Describe(Engine::Schema<ScaleSpring>& schema) {
    schema.Field("m_Scaleable", &ScaleSpring::m_Scaleable);
    // The shared members are protected in SizingSpring, so pointers to them must be taken through
    // the derived class.
    schema.Field("m_Stiffness", &ScaleSpring::m_Stiffness);
    schema.Field("m_Damping", &ScaleSpring::m_Damping);
    schema.Field("m_RestOffset", &ScaleSpring::m_RestOffset);
    // The shared m_Limit is stored under a different field name in each spring, so data written
    // for one does not fit the other's schema.
    schema.Field("m_ScaleLimit", &ScaleSpring::m_Limit);
}

Scaleable* ScaleSpring::GetScaleable() {
    return CachedInParent(m_Scaleable, GetNode());
}

void StretchSpring::Describe(Engine::Schema<StretchSpring>& schema) {
    schema.Field("m_Stretchable", &StretchSpring::m_Stretchable);
    schema.Field("m_Stiffness", &StretchSpring::m_Stiffness);
    schema.Field("m_Damping", &StretchSpring::m_Damping);
    schema.Field("m_RestOffset", &StretchSpring::m_RestOffset);
    schema.Field("m_StretchLimit", &StretchSpring::m_Limit);
}

Stretchable* StretchSpring::GetStretchable() {
    return CachedInParent(m_Stretchable, GetNode());
}

}  // namespace KavoPlayset::Core
