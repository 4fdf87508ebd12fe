#pragma once

#include "platform/physics/collider_2d.h"

namespace Engine {

/// A solid outline of any number of corners, convex or not, given in node units.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Schema<PolygonCollider2D>& schema);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

private:
    std::vector<Shape2D> Shapes() const override;

    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
