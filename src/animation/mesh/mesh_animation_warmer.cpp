#include "animation/mesh/mesh_animation_warmer.h"

#include <algorithm>
#include <chrono>

#include "platform/render/mesh.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimationWarmer, "KavoMesh.MeshAnimationWarmer");

MeshWarmUp::MeshWarmUp(const std::vector<std::shared_ptr<MeshAnimation>>& animations) {
    size_t longest = 0;
    for (const auto& animation : animations) {
        if (!animation || !animation->Frames() ||
            std::find(m_Frames.begin(), m_Frames.end(), animation->Frames()) != m_Frames.end())
            continue;
        m_Frames.push_back(animation->Frames());
        longest = std::max(longest, animation->Frames()->size());
    }
    // Frame by frame across the animations, so that a warm-up cut short by the scene's start has every
    // animation's opening frames ready. Every reference is asked once, so that each finds its mesh live later; a
    // mesh that several frames share is decoded only the first time. Meshes given in memory need nothing.
    for (size_t f = 0; f < longest; ++f)
        for (const FrameArray& frames : m_Frames) {
            if (f >= frames->size())
                continue;
            for (const LazyMesh& mesh : (*frames)[f].m_Meshes)
                if (!mesh.Guid().empty())
                    m_Pending.push_back(&mesh);
        }
}

float MeshWarmUp::Progress() const {
    return m_Pending.empty() ? 1.0f : static_cast<float>(m_Next) / static_cast<float>(m_Pending.size());
}

bool MeshWarmUp::DecodeNext() {
    if (IsDone())
        return false;
    if (std::shared_ptr<Engine::Mesh> mesh = m_Pending[m_Next++]->Get())
        m_Held.push_back(std::move(mesh));
    return true;
}

void MeshAnimationWarmer::Describe(Engine::Schema<MeshAnimationWarmer>&) {}

std::shared_ptr<MeshWarmUp> MeshAnimationWarmer::WarmUp(const std::vector<std::shared_ptr<MeshAnimation>>& animations) {
    auto warmUp = std::make_shared<MeshWarmUp>(animations);
    if (!warmUp->IsDone())
        m_WarmUps.push_back(warmUp);
    return warmUp;
}

void MeshAnimationWarmer::OnUpdate() {
    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now();
    auto spent = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - begin).count(); };
    bool decoded = false;
    while (!m_WarmUps.empty() && (!decoded || spent() < FRAME_BUDGET_MS)) {
        std::shared_ptr<MeshWarmUp> warmUp = m_WarmUps.front().lock();
        if (warmUp && warmUp->DecodeNext()) {
            decoded = true;
            continue;
        }
        m_WarmUps.erase(m_WarmUps.begin());
    }
}

}  // namespace KavoMesh
