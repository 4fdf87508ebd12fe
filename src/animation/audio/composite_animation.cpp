/*
 * Registers the asset type by its full name and maps both shared references to string keys for the
 * schema.
 */
#include "animation/audio/composite_animation.h"

#include "platform/scene/schema.h"

namespace KavoAnimation {

ENGINE_REGISTER(CompositeAnimation, "KavoAnimation.CompositeAnimation");

void CompositeAnimation::Describe(Engine::Schema<CompositeAnimation>& schema) {
    schema.Field("m_AudioAnimation", &CompositeAnimation::m_AudioAnimation);
    schema.Field("m_MeshAnimation", &CompositeAnimation::m_MeshAnimation);
}

}  // namespace KavoAnimation
