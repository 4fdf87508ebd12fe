#pragma once

#include "foundation/ui/graphic_util.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "platform/ui/graphic.h"

namespace KavoUI {

/// A band drawn over the shape on the same node, outside its edge or inside it. Drawn whether or not the
/// outline itself is enabled: it is part of the shape's look.
class ShapeOutline : public Engine::Component, public Engine::IMeshModifier {
public:
    static void Describe(Engine::Schema<ShapeOutline>& schema);

    const Engine::Color& GetColor() const { return m_Color; }
    void SetColor(const Engine::Color& color);
    int Size() const { return m_Size; }
    void SetSize(int size);
    OutlineType Type() const { return m_Type; }
    void SetType(OutlineType type);
    /// The graphic on this node, looked up once.
    Engine::Graphic* GetGraphic();

    void ModifyMesh(Engine::VertexHelper& vertices) final;

protected:
    /// The outline's triangles for the graphic's rectangle; false when the graphic is of the wrong kind.
    virtual bool AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic,
                            const Engine::Rect& rect) = 0;

    Engine::Color m_Color{0.0f};
    Engine::Ref<Engine::Graphic> m_Graphic;
    int m_Size = 0;  // canvas units
    OutlineType m_Type = OutlineType::None;

private:
    void MarkDirty();
};

class EllipseOutline final : public ShapeOutline {
public:
    static void Describe(Engine::Schema<EllipseOutline>& schema);

private:
    bool AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic, const Engine::Rect& rect) override;
};

class CapsuleOutline final : public ShapeOutline {
public:
    static void Describe(Engine::Schema<CapsuleOutline>& schema);

private:
    bool AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic, const Engine::Rect& rect) override;
};

class RectangleOutline final : public ShapeOutline {
public:
    static void Describe(Engine::Schema<RectangleOutline>& schema);

private:
    bool AddOutline(std::vector<Engine::UIVertex>& verts, Engine::Graphic& graphic, const Engine::Rect& rect) override;
};

}  // namespace KavoUI
