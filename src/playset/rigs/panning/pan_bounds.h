#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Panning {

/// The pan's margins and how far past them a drag may pull it. The camera's parallax x stays within
/// [left, right], so the pan body, its mirror image, stays within [-right, -left].
class PanBounds final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PanBounds>& schema);

    /// The pan body's limits, on y = 0.
    Engine::Vector2 MarginLeft() const { return {-m_MarginRight, 0.0f}; }
    Engine::Vector2 MarginRight() const { return {-m_MarginLeft, 0.0f}; }
    void SetMargins(float left, float right);
    /// The camera's parallax x range, (left, right), as set.
    Engine::Vector2 CameraMargins() const { return {m_MarginLeft, m_MarginRight}; }
    float BleedLimit() const { return m_BleedLimit; }
    void SetBleedLimit(float limit) { m_BleedLimit = limit; }

    /// How far the point lies past a margin; zero within them.
    Engine::Vector2 GetBleed(Engine::Vector2 point) const;
    /// The bleed beyond the bleed limit; zero within it.
    Engine::Vector2 GetOverbleed(Engine::Vector2 point) const;
    /// From the bleed to the bleed limit, along the bleed.
    Engine::Vector2 GetBleedRemaining(Engine::Vector2 point) const;

private:
    float m_MarginLeft = 0;   // -1000..0, the camera's leftmost parallax x
    float m_MarginRight = 0;  // 0..1000, its rightmost
    float m_BleedLimit = 0;   // 0..10 units
};

}  // namespace KavoPlayset::Panning
