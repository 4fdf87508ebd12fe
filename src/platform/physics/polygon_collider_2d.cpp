/*
 * Keeps an outline of corners and offers it as a single polygon shape; new corners mark the
 * collider changed.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(PolygonCollider2D, "Engine.PolygonCollider2D");

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("Points", &PolygonCollider2D::m_Points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    MarkChanged();
}

std::vector<Shape2D> PolygonCollider2D::Shapes() const {
    Shape2D shape{Shape2D::Kind::Polygon, m_Points};
    // Only the shape's copy is shifted, so m_Points stays free of the offset.
    for (Vector2& point : shape.Points)
        point += Offset();
    return {shape};
}

}  // namespace Engine
