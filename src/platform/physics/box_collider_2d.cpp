/*
 * Turns a stored size into one four-cornered polygon around the base class's offset.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(BoxCollider2D, "Engine.BoxCollider2D");

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("Size", &BoxCollider2D::m_Size);
}

void BoxCollider2D::SetSize(Vector2 size) {
    m_Size = size;
    MarkChanged();
}

// Corners run counter-clockwise from the lower left: size (2, 1) without offset starts at (-1,
// -0.5), then (1, -0.5).
std::vector<Shape2D> BoxCollider2D::Shapes() const {
    Vector2 half = m_Size * 0.5f;
    Vector2 c = Offset();
    return {{Shape2D::Kind::Polygon, {c - half, c + Vector2(half.x, -half.y), c + half, c + Vector2(-half.x, half.y)}}};
}

}  // namespace Engine
