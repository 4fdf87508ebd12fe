#pragma once

#include "platform/physics/collider_2d.h"

namespace Engine {

/// A disc around the node (plus the offset). Under uneven scale it takes the larger of the two.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);

    /// In node units.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    std::vector<Shape2D> Shapes() const override;

    float m_Radius = 0.5f;
};

}  // namespace Engine
