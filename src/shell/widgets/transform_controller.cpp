/*
 * Combines a base position and scale with the effects on the same node and writes the result to
 * that node. The setters store a new base value and then apply everything again, while the effects
 * are gathered on first need and kept until refreshed.
 */
#include "shell/widgets/transform_controller.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoApp {

ENGINE_REGISTER(TransformController, "KavoApp.TransformController");

namespace {

constexpr float SAME_VECTOR = 1e-5f;  // closer vectors count as equal

}  // namespace

void TransformController::Describe(Engine::Schema<TransformController>& schema) {
    schema.Field("m_LocalPosition", &TransformController::m_LocalPosition);
    schema.Field("m_LocalScale", &TransformController::m_LocalScale);
}

const std::set<ITransformEffect*>& TransformController::Effects() {
    if (!m_EffectsCollected)
        RefreshEffects();
    return m_Effects;
}

void TransformController::RefreshEffects() {
    m_Effects.clear();
    for (auto* effect : GetNode().GetComponents<ITransformEffect>())
        m_Effects.insert(effect);
    m_EffectsCollected = true;
}

// A change shorter than the threshold is dropped without touching the node, so this cannot be used
// to force the effects to be applied again.
void TransformController::SetLocalPosition(const Engine::Vector3& position) {
    if (glm::length(position - m_LocalPosition) < SAME_VECTOR)
        return;
    m_LocalPosition = position;
    ApplyEffects();
}

void TransformController::SetLocalScale(const Engine::Vector3& scale) {
    if (glm::length(scale - m_LocalScale) < SAME_VECTOR)
        return;
    m_LocalScale = scale;
    ApplyEffects();
}

void TransformController::ApplyEffects() {
    Engine::Vector3 position = m_LocalPosition;
    Engine::Vector3 scale = m_LocalScale;
    // Works on local copies, leaving the base values free of any effect's share.
    for (ITransformEffect* effect : Effects()) {
        position += effect->LocalPositionOffset();
        scale *= effect->LocalScaleFactor();
    }
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale(scale);
}

}  // namespace KavoApp
