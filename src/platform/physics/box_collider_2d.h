#pragma once

#include "platform/physics/collider_2d.h"

namespace Engine {

/// A rectangle centred on the node (plus the offset).
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);

    /// Width and height in node units.
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size);

private:
    std::vector<Shape2D> Shapes() const override;

    Vector2 m_Size{1.0f};
};

}  // namespace Engine
