#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

class MeshAnimator;

/// Hands out animators from a list in random order, each once a cycle, never the same one twice in a row.
class MeshAnimatorPool final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MeshAnimatorPool>& schema);

    using AnimatorList = std::shared_ptr<std::vector<Engine::Ref<MeshAnimator>>>;

    /// Made empty on first read when missing.
    const AnimatorList& AllAnimators();
    /// A new list also starts a new cycle.
    void SetAllAnimators(AnimatorList animators);
    /// Refilled from every animator when empty.
    const AnimatorList& UnusedAnimators();
    void SetUnusedAnimators(AnimatorList animators) { m_UnusedAnimators = std::move(animators); }

    /// The next pick; none for an empty pool.
    MeshAnimator* NextAnimator();

private:
    AnimatorList m_AllAnimators;
    AnimatorList m_UnusedAnimators;
};

}  // namespace KavoMesh
