#pragma once

#include "platform/physics/collider_2d.h"

namespace Engine {

/// An open line through points in node units: a floor or a wall with no inside, so no point overlaps it.
class EdgeCollider2D final : public Collider2D {
public:
    static void Describe(Schema<EdgeCollider2D>& schema);

    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

private:
    std::vector<Shape2D> Shapes() const override;

    std::vector<Vector2> m_Points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
