/*
 * Describes a disc by a stored radius around the base class's offset, marking the collider changed
 * when the radius is set.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(CircleCollider2D, "Engine.CircleCollider2D");

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
    schema.Base<Collider2D>();
    schema.Field("Radius", &CircleCollider2D::m_Radius);
}

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    MarkChanged();
}

std::vector<Shape2D> CircleCollider2D::Shapes() const {
    // The single point is the centre; the radius is still unscaled here.
    return {{Shape2D::Kind::Circle, {Offset()}, m_Radius}};
}

}  // namespace Engine
