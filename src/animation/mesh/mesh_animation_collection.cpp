/*
 * Keeps a list of animations free of repeats and empty entries, and answers lookups by name or by
 * pointer. The name map is built from the list on first request and dropped when a different list
 * is set, so names are read only at that first request.
 */
#include "animation/mesh/mesh_animation_collection.h"

#include <algorithm>

#include "animation/mesh/array_util.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimationCollection, "KavoMesh.MeshAnimationCollection");

void MeshAnimationCollection::Describe(Engine::Schema<MeshAnimationCollection>& schema) {
    schema.Field("m_Animations", &MeshAnimationCollection::m_Animations);
}

void MeshAnimationCollection::SetAnimations(AnimationArray animations) {
    AnimationArray cleaned = Internal::ArrayUtil::UniqueAndNotNull(animations);
    if (Internal::ArrayUtil::Equal(cleaned, m_Animations))
        return;
    m_Animations = std::move(cleaned);
    // The cached map describes the old list, so it goes with it; the next Dictionary call builds
    // another.
    m_Dictionary.reset();
}

std::map<std::string, std::shared_ptr<MeshAnimation>> MeshAnimationCollection::Dictionary() const {
    if (!m_Dictionary) {
        // Created even without a list, so that the return below has a map to copy.
        m_Dictionary = std::make_shared<std::map<std::string, std::shared_ptr<MeshAnimation>>>();
        if (m_Animations)
            for (const auto& animation : *m_Animations)
                if (animation)
                    m_Dictionary->emplace(animation->Name(), animation);
    }
    return *m_Dictionary;
}

bool MeshAnimationCollection::Contains(const std::shared_ptr<MeshAnimation>& animation) const {
    if (!animation || !m_Animations)
        return false;
    return std::find(m_Animations->begin(), m_Animations->end(), animation) != m_Animations->end();
}

}  // namespace KavoMesh
