/*
 * Shows a stretch on the node as its y scale with the reciprocal on x, and reads it back from y
 * alone. Inversion flips the axis and the scale that SetStretchDistance writes, but not one given
 * to SetStretchScale.
 */
#include "playset/motion/stretchable.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Stretchable, "KavoPlayset.Core.Stretchable");

void Stretchable::Describe(Engine::Schema<Stretchable>& schema) {
    schema.Field("m_Mass", &Stretchable::m_Mass);
    schema.Field("m_UnstretchedSize", &Stretchable::m_Size);
    schema.Field("m_IsInverted", &Stretchable::m_IsInverted);
}

float Stretchable::StretchScale() const {
    return GetNode().LocalScale().y;
}

void Stretchable::SetStretchScale(float scale) {
    // Also keeps the reciprocal below from dividing by zero.
    if (scale == 0.0f)
        return;
    // A scale of 2 becomes (0.5, 2), whose product stays 1.
    GetNode().SetLocalScale({1.0f / scale, scale, GetNode().LocalScale().z});
    OnDidStretch(*this);
}

float Stretchable::StretchDistance() const {
    return Size() * (StretchScale() - 1.0f);
}

void Stretchable::SetStretchDistance(float distance) {
    // Size 2 and distance 1 give 1.5, or -1.5 when inverted, which makes x negative too.
    if (Size() != 0.0f)
        SetStretchScale((Size() + distance) * Sign() / Size());
}

Engine::Vector2 Stretchable::StretchAxis() const {
    return Engine::Vector2(GetNode().Rotation() * Engine::Vector3(0.0f, 1.0f, 0.0f)) * Sign();
}

}  // namespace KavoPlayset::Core
