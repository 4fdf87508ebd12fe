/*
 * Shows a body's scale directly on its node, which holds the only copy of it, so a change made to
 * the node elsewhere is picked up by the next read.
 */
#include "playset/motion/scaleable.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Scaleable, "KavoPlayset.Core.Scaleable");

void Scaleable::Describe(Engine::Schema<Scaleable>& schema) {
    schema.Field("m_Mass", &Scaleable::m_Mass);
    schema.Field("m_UnscaledSize", &Scaleable::m_Size);
}

float Scaleable::Scale() const {
    return GetNode().LocalScale().y;
}

void Scaleable::SetScale(float scale) {
    if (scale == 0.0f)
        return;
    GetNode().SetLocalScale({scale, scale, GetNode().LocalScale().z});
    // Raised after the node is written, so listeners read the new scale; it fires even when the
    // value is unchanged.
    OnDidScale(*this);
}

float Scaleable::ScaleDistance() const {
    return Size() * (Scale() - 1.0f);
}

void Scaleable::SetScaleDistance(float distance) {
    // Size 2 and distance 1 give scale 1.5, which ScaleDistance turns back into 1.
    if (Size() != 0.0f)
        SetScale((Size() + distance) / Size());
}

Engine::Vector2 Scaleable::ScaleAxis() const {
    return Engine::Vector2(GetNode().Rotation() * Engine::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace KavoPlayset::Core
