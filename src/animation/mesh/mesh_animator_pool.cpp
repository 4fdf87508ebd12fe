/*
 * Picks animators at random from a working copy of the full list, removing each as it is handed
 * out. UnusedAnimators() refills that copy whenever it is missing or empty, which starts the next
 * cycle.
 */
#include "animation/mesh/mesh_animator_pool.h"

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "platform/device/random.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimatorPool, "KavoMesh.MeshAnimatorPool");

void MeshAnimatorPool::Describe(Engine::Schema<MeshAnimatorPool>& schema) {
    schema.Field("m_AllAnimators", &MeshAnimatorPool::m_AllAnimators);
}

const MeshAnimatorPool::AnimatorList& MeshAnimatorPool::AllAnimators() {
    if (!m_AllAnimators)
        m_AllAnimators = std::make_shared<std::vector<Engine::Ref<MeshAnimator>>>();
    return m_AllAnimators;
}

void MeshAnimatorPool::SetAllAnimators(AnimatorList animators) {
    // The caller may still share this list; later edits to it count only from the next refill, as
    // the unused list is a copy.
    m_AllAnimators = std::move(animators);
    m_UnusedAnimators.reset();
}

const MeshAnimatorPool::AnimatorList& MeshAnimatorPool::UnusedAnimators() {
    if (!m_UnusedAnimators || m_UnusedAnimators->empty())
        m_UnusedAnimators = std::make_shared<std::vector<Engine::Ref<MeshAnimator>>>(*AllAnimators());
    return m_UnusedAnimators;
}

MeshAnimator* MeshAnimatorPool::NextAnimator() {
    if (AllAnimators()->empty())
        return nullptr;
    size_t count = UnusedAnimators()->size();
    Engine::Ref<MeshAnimator> taken;
    if (count == 1) {
        // The last of a cycle: the next cycle starts without it, so no pick repeats across the boundary.
        taken = m_UnusedAnimators->front();
        m_UnusedAnimators.reset();
    } else {
        taken = (*m_UnusedAnimators)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count)))];
    }
    // After a last pick C from A, B and C this refills all three, then C is removed, leaving A and
    // B. A pool of one is left empty and refills at the next call, giving the same animator again.
    auto& unused = *UnusedAnimators();
    if (auto found = std::find(unused.begin(), unused.end(), taken); found != unused.end())
        unused.erase(found);
    return taken.Get();
}

}  // namespace KavoMesh
