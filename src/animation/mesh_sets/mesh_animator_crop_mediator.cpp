/*
 * Maps the animation's flat crop through the node's transform to an axis-aligned world rectangle
 * and caches it. Update is the way in: it returns the cached box while IsValid finds the crop and
 * matrix unchanged, and otherwise resets and recomputes it. The comparison is by value, so another
 * animation with the same crop reuses the result.
 */
#include "animation/mesh_sets/mesh_animator_crop_mediator.h"

#include <limits>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_animator.h"
#include "platform/scene/node.h"

namespace KavoEngine {

namespace {

/// Squared distance below which two vectors count as one.
constexpr float SAME_SQUARED = 1e-10f;

bool Same(const Engine::Vector4& a, const Engine::Vector4& b) {
    Engine::Vector4 d = a - b;
    // The limit is on the squared length, so it stands for a distance of 0.00001: a shift of
    // 0.00002 squares to 4e-10 and counts as a change.
    return glm::dot(d, d) < SAME_SQUARED;
}

bool Same(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Same(Engine::Vector4(a, 0.0f), Engine::Vector4(b, 0.0f));
}

bool Same(const Engine::Bounds& a, const Engine::Bounds& b) {
    return Same(a.Center, b.Center) && Same(a.Extents, b.Extents);
}

bool Same(const Engine::Matrix4& a, const Engine::Matrix4& b) {
    for (int column = 0; column < 4; ++column)
        if (!Same(a[column], b[column]))
            return false;
    return true;
}

}  // namespace

MeshAnimatorCropMediator::MeshAnimatorCropMediator(MeshAnimator& animator)
    : m_Animator(&animator), m_Transform(&animator.GetNode()) {}

const MeshAnimationAsset* MeshAnimatorCropMediator::Animation() const {
    const MeshAnimator* animator = m_Animator.Get();
    return animator ? animator->Animation().get() : nullptr;
}

bool MeshAnimatorCropMediator::IsValid() const {
    const MeshAnimationAsset* animation = Animation();
    const Engine::Node* transform = m_Transform.Get();
    return animation && transform && Same(animation->Crop(), m_AnimationCrop) &&
           Same(transform->LocalToWorld(), m_AnimatorMatrix);
}

Engine::Bounds MeshAnimatorCropMediator::Invalidate() {
    // The reset values agree with one another: an all-zero crop under the identity matrix does
    // give the all-zero box.
    m_AnimationCrop = {};
    m_AnimatorCrop = {};
    m_AnimatorMatrix = Engine::Matrix4(1.0f);
    return m_AnimatorCrop;
}

Engine::Bounds MeshAnimatorCropMediator::Update() {
    if (IsValid())
        return m_AnimatorCrop;
    // Resetting first means that a lost animation or node yields the zero box, not the last
    // rectangle.
    Invalidate();
    const MeshAnimationAsset* animation = Animation();
    const Engine::Node* transform = m_Transform.Get();
    if (!animation || !transform)
        return m_AnimatorCrop;
    const Engine::Bounds& crop = animation->Crop();
    Engine::Vector3 lo = crop.Min(), hi = crop.Max();
    // All four corners are needed, since rotation can make any of them the outermost: a square
    // from -1 to 1 turned by 45 degrees reaches about 1.414 on each axis.
    const Engine::Vector3 corners[] = {{lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}, {lo.x, lo.y, 0}};
    constexpr float BIG = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner sets both limits.
    Engine::Vector2 min(BIG), max(-BIG);
    for (const Engine::Vector3& corner : corners) {
        Engine::Vector3 world = transform->TransformPoint(corner);
        min = glm::min(min, Engine::Vector2(world));
        max = glm::max(max, Engine::Vector2(world));
    }
    float z = transform->Position().z;
    m_AnimatorCrop = Engine::Bounds::FromMinMax({min, z}, {max, z});
    // The inputs are stored along with the result, for IsValid to compare next time.
    m_AnimationCrop = crop;
    m_AnimatorMatrix = transform->LocalToWorld();
    return m_AnimatorCrop;
}

}  // namespace KavoEngine
