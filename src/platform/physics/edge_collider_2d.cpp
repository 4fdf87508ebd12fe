/*
 * Describes an open line by its stored points, handed on as one chain shifted by the base class's
 * offset.
 */
#include "platform/physics/edge_collider_2d.h"

#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(EdgeCollider2D, "Engine.EdgeCollider2D");

void EdgeCollider2D::Describe(Schema<EdgeCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("Points", &EdgeCollider2D::m_Points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    MarkChanged();
}

std::vector<Shape2D> EdgeCollider2D::Shapes() const {
    // The shape holds a copy of the points, so adding the offset leaves m_Points unchanged and
    // repeated calls do not accumulate it.
    Shape2D shape{Shape2D::Kind::Chain, m_Points};
    for (Vector2& point : shape.Points)
        point += Offset();
    return {shape};
}

}  // namespace Engine
