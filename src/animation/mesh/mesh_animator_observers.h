#pragma once

namespace KavoMesh {

class MeshAnimator;

/// Told by the mesh animator on the same node when its frame changes and when it starts and stops playing.
/// The animator finds its observers at each call; nothing registers.
class IMeshAnimatorObserver {
public:
    virtual ~IMeshAnimatorObserver() = default;
    virtual void OnMeshAnimatorJump(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorPlay(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorStop(MeshAnimator& animator) = 0;
};

}  // namespace KavoMesh
