/*
 * Poses a target node from a marker track each time the mesh animator jumps to a frame,
 * overwriting the node's local position, turn and scale.
 */
#include "pudlet/puppet/marker_animator.h"

#include <algorithm>

#include "animation/mesh/marker_animation.h"
#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animator.h"
#include "platform/scene/node.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(MarkerAnimator, "Pudlet.Utils.MarkerAnimator");

void MarkerAnimator::Describe(Engine::Schema<MarkerAnimator>& schema) {
    schema.Field("MarkerAnimation", &MarkerAnimator::m_MarkerAnimation);
    schema.Field("AnimatedTransform", &MarkerAnimator::m_AnimatedTransform);
}

void MarkerAnimator::OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) {
    Engine::Node* target = AnimatedTransform();
    const auto& marker = GetMarkerAnimation();
    if (!target || !marker || marker->Frames().empty())
        return;
    int n = static_cast<int>(marker->Frames().size());
    // Tracks of equal length pair up frame by frame. Otherwise progress is spread over the
    // marker's frames: 5 frames at progress 0.5 give index 2, and progress 1 gives the last, 4.
    int index = n == animator.LastIndex() + 1
                    ? animator.CurrentIndex()
                    : static_cast<int>(std::nearbyint(animator.Progress() * static_cast<float>(n - 1)));
    const KavoMesh::MarkerAnimationFrame& frame = marker->Frames()[static_cast<size_t>(std::clamp(index, 0, n - 1))];
    // Depth and the turns about x and y are reset to 0, so offsets of that kind belong on a parent
    // node.
    target->SetLocalPosition({frame.Position, 0.0f});
    target->SetLocalEulerAngles({0.0f, 0.0f, frame.Rotation});
    target->SetLocalScale({frame.Scale, 1.0f});
}

}  // namespace Pudlet::Utils
