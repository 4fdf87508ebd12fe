#pragma once

#include <memory>
#include <vector>

#include "platform/math/curve.h"
#include "platform/render/renderer.h"

namespace Engine {

/// Draws a stroke through a list of points in the xy plane: a width along its length, a colour gradient, an
/// optional loop, and rounded caps and corners for ropes and finger strokes.
class LineRenderer final : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    LineRenderer();
    ~LineRenderer() override;

    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions);
    size_t PositionCount() const { return m_Positions.size(); }
    void SetPosition(size_t index, Vector3 position);
    /// World positions stay put when the node moves; local ones move with it.
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool world);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Width over the line's length (0 at the start, 1 at the end), times the multiplier, in its space's units.
    const AnimationCurve& WidthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(AnimationCurve curve);
    float WidthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier);
    float StartWidth() const { return m_WidthCurve.Evaluate(0) * m_WidthMultiplier; }
    float EndWidth() const { return m_WidthCurve.Evaluate(1) * m_WidthMultiplier; }
    /// Replace the curve by a straight one from start to end width.
    void SetStartWidth(float width);
    void SetEndWidth(float width);

    const Gradient& ColorGradient() const { return m_Gradient; }
    void SetColorGradient(Gradient gradient);
    Color StartColor() const { return m_Gradient.Evaluate(0); }
    Color EndColor() const { return m_Gradient.Evaluate(1); }
    /// Replace the gradient by a blend of the two ends.
    void SetStartColor(const Color& color);
    void SetEndColor(const Color& color);

    /// Extra points round each end and each corner; 0 for square ends and mitred corners.
    int CapVertices() const { return m_CapVertices; }
    void SetCapVertices(int count);
    int CornerVertices() const { return m_CornerVertices; }
    void SetCornerVertices(int count);

    const Mesh* DrawnMesh() const override;
    Matrix4 DrawnMatrix() const override;

private:
    void Rebuild();
    void MarkDirty() { m_Dirty = true; }

    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
    AnimationCurve m_WidthCurve = AnimationCurve::Constant(0, 1, 1);
    float m_WidthMultiplier = 1;
    Gradient m_Gradient;
    int m_CapVertices = 0;
    int m_CornerVertices = 0;

    std::shared_ptr<Mesh> m_Mesh;
    bool m_Dirty = true;
};

}  // namespace Engine
