#pragma once

#include "foundation/ui/graphic_util.h"
#include "platform/scene/schema.h"
#include "platform/ui/graphic.h"

namespace KavoUI {

/// A solid shape tessellated into its rectangle in the graphic's colour. Derived shapes say which triangles.
class ShapeGraphic : public Engine::MaskableGraphic {
public:
    static void Describe(Engine::Schema<ShapeGraphic>& schema);

    FillType Type() const { return m_Type; }
    void SetType(FillType type);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vertices) final;
    virtual void AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect) = 0;

    FillType m_Type = FillType::None;
};

/// The ellipse inscribed in the rectangle.
class EllipseGraphic final : public ShapeGraphic {
public:
    static void Describe(Engine::Schema<EllipseGraphic>& schema);

private:
    void AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect) override;
};

/// A rectangle with half discs on its short sides.
class CapsuleGraphic final : public ShapeGraphic {
public:
    static void Describe(Engine::Schema<CapsuleGraphic>& schema);

private:
    void AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect) override;
};

/// A rectangle with rounded corners.
class RectangleGraphic final : public ShapeGraphic {
public:
    static void Describe(Engine::Schema<RectangleGraphic>& schema);

    /// Canvas units; clamped to half the shorter side when drawn.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    void AddShape(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect) override;

    float m_Radius = 0;
};

}  // namespace KavoUI
