#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "animation/drawing/drawing_tool.h"
#include "animation/drawing/line_geometry.h"
#include "animation/drawing/line_point.h"
#include "platform/scene/component.h"

namespace Engine {
class Material;
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDrawing {

class Line;

/// The pen: each finger draws its own stroke, whose width follows the finger's speed, smoothed into curves with
/// feathered edges and round ends. Each render triangulates only what is new and draws it once into the picture.
class LineDrawingTool final : public Engine::Component, public IDrawingTool {
public:
    using LineMap = std::vector<std::pair<int, std::shared_ptr<Line>>>;

    static void Describe(Engine::Schema<LineDrawingTool>& schema);

    LineDrawingTool();
    ~LineDrawingTool() override;

    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    LineGeometry& Geometry() { return m_Geometry; }
    /// By touch identifier, in the order the lines were made.
    const LineMap& Lines() const { return m_Lines; }
    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    /// The mesh of the last render.
    const std::shared_ptr<Engine::Mesh>& Mesh();
    LineOptions& Options() { return m_Options; }

    void OnRender(DrawingSurface& surface) override;
    bool OnTouchBegan(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    /// (0, 0) for a finger that never drew.
    Engine::Vector2 GetLastRenderedPoint(const KavoTouch::Touch& touch) const;

    std::shared_ptr<Line> FindLine(int key) const;
    std::shared_ptr<Line> CreateLine(int key);
    std::shared_ptr<Line> FindOrCreateLine(int key);
    /// None removes the key.
    void SetLine(int key, std::shared_ptr<Line> line);
    void RemoveLine(int key);

private:
    Engine::Color m_Color{0, 0, 0, 1};
    LineGeometry m_Geometry;
    LineMap m_Lines;
    std::shared_ptr<Engine::Material> m_Material;
    std::shared_ptr<Engine::Mesh> m_Mesh;
    LineOptions m_Options;
};

}  // namespace KavoDrawing
