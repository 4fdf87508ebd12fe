/*
 * Measures how far a point lies past the pan body's limits and splits that overshoot at the bleed
 * limit.
 */
#include "playset/rigs/panning/pan_bounds.h"

#include "playset/motion/vector_equality.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanBounds, "KavoPlayset.Panning.PanBounds");

void PanBounds::Describe(Engine::Schema<PanBounds>& schema) {
    schema.Field("m_MarginLeft", &PanBounds::m_MarginLeft);
    schema.Field("m_MarginRight", &PanBounds::m_MarginRight);
    schema.Field("m_BleedLimit", &PanBounds::m_BleedLimit);
}

void PanBounds::SetMargins(float left, float right) {
    m_MarginLeft = left;
    m_MarginRight = right;
}

Engine::Vector2 PanBounds::GetBleed(Engine::Vector2 point) const {
    if ((point - MarginRight()).x > 0.0f)
        return point - MarginRight();
    if ((point - MarginLeft()).x < 0.0f)
        return point - MarginLeft();
    return {0.0f, 0.0f};
}

Engine::Vector2 PanBounds::GetOverbleed(Engine::Vector2 point) const {
    Engine::Vector2 bleed = GetBleed(point);
    float length = glm::length(bleed);
    if (length <= m_BleedLimit)
        return {0.0f, 0.0f};
    // Same direction, shortened by the limit: a right limit of 10 and a bleed limit of 2 turn x =
    // 13 into a bleed of 3 and leave 1.
    return bleed - bleed * (m_BleedLimit / length);
}

Engine::Vector2 PanBounds::GetBleedRemaining(Engine::Vector2 point) const {
    Engine::Vector2 bleed = GetBleed(point);
    float length = glm::length(bleed);
    // A point within the margins has no direction, so the result is zero there, not the full
    // limit. Past the limit it points back: 2 - 3 = -1 for a bleed of 3.
    Engine::Vector2 direction = length > 0.0f ? bleed / length : Engine::Vector2(0.0f);
    return direction * m_BleedLimit - bleed;
}

}  // namespace KavoPlayset::Panning
