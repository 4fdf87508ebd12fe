#pragma once

#include <memory>
#include <vector>

#include "animation/mesh/mesh_animation.h"
#include "content/resources/persistent_loader.h"

namespace Engine {
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

/// The meshes of some animations, decoded ahead of their first showing and kept decoded while this lives.
class MeshWarmUp {
public:
    explicit MeshWarmUp(const std::vector<std::shared_ptr<MeshAnimation>>& animations);

    /// 0 to 1: the share of the frames' mesh references gone through so far.
    float Progress() const;
    bool IsDone() const { return m_Next == m_Pending.size(); }
    /// References to packed meshes in the animations' frames, a mesh shared by frames once for each.
    size_t MeshCount() const { return m_Pending.size(); }
    /// Decodes the mesh of the next reference (or finds it live), or does nothing once all are; false when none
    /// was left.
    bool DecodeNext();

private:
    std::vector<FrameArray> m_Frames;        // what owns the references below, even if an animation swaps its own
    std::vector<const LazyMesh*> m_Pending;  // in the order they first show
    size_t m_Next = 0;
    std::vector<std::shared_ptr<Engine::Mesh>> m_Held;
};

/// Decodes the meshes of warm-ups a few each frame, in a small slice of the frame, so that a scene loaded behind
/// another (the title behind the intro) plays its animations without decoding a mesh in a frame of play.
class MeshAnimationWarmer final : public KavoCore::PersistentLoader<MeshAnimationWarmer> {
public:
    static constexpr const char* NODE_NAME = "MeshAnimationWarmer";
    static void Describe(Engine::Schema<MeshAnimationWarmer>& schema);

    /// A warm-up of every mesh of the animations, decoded over the coming frames and held while the caller holds
    /// it; a warm-up let go before it is done stops.
    std::shared_ptr<MeshWarmUp> WarmUp(const std::vector<std::shared_ptr<MeshAnimation>>& animations);
    size_t PendingCount() const { return m_WarmUps.size(); }

    /// Milliseconds of a frame that warming may take; at least one mesh is decoded in a frame with work.
    static constexpr double FRAME_BUDGET_MS = 2.0;

private:
    void OnUpdate() override;

    std::vector<std::weak_ptr<MeshWarmUp>> m_WarmUps;  // oldest first
};

}  // namespace KavoMesh
