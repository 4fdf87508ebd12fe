/*
 * Keeps one Line per touch identifier and feeds it that touch's movements. On render, the new
 * pieces of all lines go into one shared geometry, are copied to a single mesh and drawn into the
 * surface's picture. The picture keeps earlier strokes, so a line hands over only what has been
 * added since its last render. Lines stay in the list after their touch ends and serve the next
 * touch with the same identifier.
 */
#include "animation/drawing/line_drawing_tool.h"

#include <algorithm>

#include "animation/drawing/drawing_surface.h"
#include "animation/drawing/line.h"
#include "foundation/touch/touch.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/schema.h"

namespace KavoDrawing {

ENGINE_REGISTER(LineOptions, "KavoDrawing.LineOptions");
ENGINE_REGISTER(LineDrawingTool, "KavoDrawing.LineDrawingTool");

void LineOptions::Describe(Engine::Schema<LineOptions>& schema) {
    schema.Field("Overdraw", &LineOptions::Overdraw);
    schema.Field("VelocityMax", &LineOptions::VelocityMax);
    schema.Field("VelocityMin", &LineOptions::VelocityMin);
    schema.Field("VelocitySmoothing", &LineOptions::VelocitySmoothing);
    schema.Field("WeightMax", &LineOptions::WeightMax);
    schema.Field("WeightMin", &LineOptions::WeightMin);
}

void LineDrawingTool::Describe(Engine::Schema<LineDrawingTool>& schema) {
    schema.Field("m_Color", &LineDrawingTool::m_Color);
    schema.Field("m_Material", &LineDrawingTool::m_Material);
    schema.Field("m_Options", &LineDrawingTool::m_Options);
}

LineDrawingTool::LineDrawingTool() = default;
LineDrawingTool::~LineDrawingTool() = default;

const std::shared_ptr<Engine::Mesh>& LineDrawingTool::Mesh() {
    // Made on first use and then kept, so callers get the same mesh each time and never null.
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Engine::Mesh>();
        m_Mesh->SetName("Line Drawing");
        m_Mesh->SetDynamic(true);
    }
    return m_Mesh;
}

std::shared_ptr<Line> LineDrawingTool::FindLine(int key) const {
    for (const auto& [id, line] : m_Lines)
        if (id == key)
            return line;
    return nullptr;
}

std::shared_ptr<Line> LineDrawingTool::CreateLine(int key) {
    auto line = std::make_shared<Line>();
    // Goes through SetLine, so a line already held under this key is replaced, not doubled.
    SetLine(key, line);
    return line;
}

std::shared_ptr<Line> LineDrawingTool::FindOrCreateLine(int key) {
    std::shared_ptr<Line> line = FindLine(key);
    return line ? line : CreateLine(key);
}

// Keeps at most one entry per key, and a null line removes the entry. The return right after the
// move matters, since the pointer is empty from then on.
void LineDrawingTool::SetLine(int key, std::shared_ptr<Line> line) {
    if (!line) {
        RemoveLine(key);
        return;
    }
    for (auto& [id, held] : m_Lines)
        if (id == key) {
            held = std::move(line);
            return;
        }
    m_Lines.emplace_back(key, std::move(line));
}

void LineDrawingTool::RemoveLine(int key) {
    std::erase_if(m_Lines, [key](const auto& entry) { return entry.first == key; });
}

bool LineDrawingTool::OnTouchBegan(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A line left over from an earlier touch is reused along with its buffers; its own
    // OnTouchBegan starts the stroke afresh.
    FindOrCreateLine(touch->Identifier())->OnTouchBegan(surface, m_Color, *touch, m_Options);
    return true;
}

void LineDrawingTool::OnTouchMoved(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A touch that never began with this tool has no line and is ignored.
    if (std::shared_ptr<Line> line = FindLine(touch->Identifier()))
        line->OnTouchMoved(surface, m_Color, *touch, m_Options);
}

void LineDrawingTool::OnTouchEnded(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The line is not removed here: its last points and closing disc still wait for the next
    // OnRender.
    if (std::shared_ptr<Line> line = FindLine(touch->Identifier()))
        line->OnTouchEnded(surface, m_Color, *touch, m_Options);
}

void LineDrawingTool::OnTouchCancelled(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) {
    OnTouchEnded(surface, touch);
}

Engine::Vector2 LineDrawingTool::GetLastRenderedPoint(const KavoTouch::Touch& touch) const {
    std::shared_ptr<Line> line = FindLine(touch.Identifier());
    // A touch without a line gives the origin, which looks the same as a stroke ending there.
    return line ? line->LastRenderedPoint() : Engine::Vector2(0.0f);
}

void LineDrawingTool::OnRender(DrawingSurface& surface) {
    // Emptied first, so that the mesh holds just this render's pieces; lines with nothing new add
    // none.
    m_Geometry.Reset();
    for (const auto& [id, line] : m_Lines)
        line->OnRender(m_Geometry);
    Engine::Mesh& mesh = *Mesh();
    m_Geometry.CopyToMesh(mesh);
    Engine::Camera* camera = surface.Camera();
    if (!camera || !surface.RenderTexture())
        return;
    float h = camera->OrthographicSize(), a = camera->Aspect();
    surface.Invoke([&] {
        // The matrices are shared drawing state, so they are saved here and put back after the
        // draw for whatever is drawn next.
        Engine::Matrix4 projection = Engine::Graphics::ProjectionMatrix();
        Engine::Matrix4 view = Engine::Graphics::ViewMatrix();
        // The unit square is the picture; the drawing space's origin lands at its centre.
        Engine::Graphics::LoadProjectionMatrix(Engine::Math::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f));
        Engine::Graphics::LoadViewMatrix(Engine::Matrix4(1.0f));
        // Maps the camera's view onto the unit square. With h = 5 and a = 1.5 the scale is 1/15 by
        // 1/10, so (7.5,5) lands on (1,1) and (-7.5,-5) on (0,0). Both h and a must be non-zero.
        // This matches the quad's size from InitializeSurface, which is what puts a stroke under
        // the finger.
        Engine::Matrix4 model = Engine::Math::TranslateScale({0.5f, 0.5f, 0.0f}, {1 / (2 * h * a), 1 / (2 * h), 0.0f});
        Engine::Graphics::DrawMeshNow(mesh, model, m_Material.get());
        Engine::Graphics::LoadProjectionMatrix(projection);
        Engine::Graphics::LoadViewMatrix(view);
    });
}

}  // namespace KavoDrawing
