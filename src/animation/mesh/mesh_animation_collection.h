#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/mesh/mesh_animation.h"
#include "platform/assets/asset.h"

namespace KavoMesh {

/// A named set of animations.
class MeshAnimationCollection final : public Engine::Asset {
public:
    using AnimationArray = std::shared_ptr<std::vector<std::shared_ptr<MeshAnimation>>>;

    static void Describe(Engine::Schema<MeshAnimationCollection>& schema);

    const AnimationArray& Animations() const { return m_Animations; }
    /// Drops repeats and empty entries; an equal list changes nothing.
    void SetAnimations(AnimationArray animations);
    /// A fresh copy of the name map, the first animation of a name winning.
    std::map<std::string, std::shared_ptr<MeshAnimation>> Dictionary() const;
    bool Contains(const std::shared_ptr<MeshAnimation>& animation) const;
    void Normalize() { SetAnimations(m_Animations); }
    void OnLoaded() { Normalize(); }

private:
    AnimationArray m_Animations;
    mutable std::shared_ptr<std::map<std::string, std::shared_ptr<MeshAnimation>>> m_Dictionary;
};

}  // namespace KavoMesh
