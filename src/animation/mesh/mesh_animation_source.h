#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

class MeshAnimation;

/// What a mesh animator asks for the animation it plays; it looks for one on its own node.
class IMeshAnimatorSource {
public:
    virtual ~IMeshAnimatorSource() = default;
    virtual const std::shared_ptr<MeshAnimation>& Animation() const = 0;
};

/// Holds the animation of the mesh animator beside it, and tells that animator when the asset changes.
class MeshAnimationSource final : public Engine::Component, public IMeshAnimatorSource {
public:
    static void Describe(Engine::Schema<MeshAnimationSource>& schema);

    const std::shared_ptr<MeshAnimation>& Animation() const override { return m_Animation; }
    /// Another asset is stored and the animator pulls it in.
    void SetAnimation(std::shared_ptr<MeshAnimation> animation);
    /// Has the animator beside it rebuild when the asset's version differs from what it last built.
    void Notify();

private:
    std::shared_ptr<MeshAnimation> m_Animation;
};

}  // namespace KavoMesh
