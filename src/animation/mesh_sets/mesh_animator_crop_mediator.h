#pragma once

#include "platform/math/types.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace KavoEngine {

class MeshAnimationAsset;
class MeshAnimator;

/// The world rectangle that an older animator's crop covers, kept until the asset's crop or the node's
/// transform changes.
class MeshAnimatorCropMediator final {
public:
    explicit MeshAnimatorCropMediator(MeshAnimator& animator);

    /// The animator's current animation; none once the animator is gone.
    const MeshAnimationAsset* Animation() const;
    const Engine::Bounds& AnimationCrop() const { return m_AnimationCrop; }
    const Engine::Bounds& AnimatorCrop() const { return m_AnimatorCrop; }
    const Engine::Matrix4& AnimatorMatrix() const { return m_AnimatorMatrix; }

    /// Whether the cached rectangle still fits the asset's crop and the node's matrix.
    bool IsValid() const;
    /// The world crop, worked out again when no longer valid; the all-zero box without an animation.
    Engine::Bounds Update();
    /// Forgets the cached rectangle and gives the reset one.
    Engine::Bounds Invalidate();

private:
    Engine::Bounds m_AnimationCrop;
    Engine::Ref<MeshAnimator> m_Animator;
    Engine::Bounds m_AnimatorCrop;
    Engine::Matrix4 m_AnimatorMatrix{1.0f};
    Engine::Ref<Engine::Node> m_Transform;
};

}  // namespace KavoEngine
