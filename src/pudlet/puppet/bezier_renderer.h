#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/ribbon/bezier_ribbon.h"
#include "animation/ribbon/curve_path_enumerator.h"
#include "platform/math/curve.h"
#include "platform/math/types.h"
#include "platform/render/mesh.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Utils {

/// The baby playset's ribbon along a cubic Bézier curve given by four control nodes (start point, start control,
/// end control, end point): one quad per pair of samples, built in this node's own frame and shown by a child
/// "Mesh". Its tangents are taken a short step back along the curve, and it refreshes from a routine, after the
/// frame's updates; it never disables itself.
class BezierRenderer : public Engine::Component {
public:
    enum class UpdateMode : int32_t { Manual = 0, Once = 1, Continuous = 2 };
    using ThicknessMode = KavoMesh::RibbonThickness;
    using ColourMode = KavoMesh::RibbonColouring;

    /// Walks count points of the curve, evenly spread in parameter over a range within [0, 1].
    using PathEnumerator = KavoMesh::CurvePathEnumerator<BezierRenderer>;

    static void Describe(Engine::Schema<BezierRenderer>& schema);

    virtual Engine::Node* EndControl() const { return m_EndControl.Get(); }
    virtual void SetEndControl(Engine::Node* node) { m_EndControl = node; }
    virtual Engine::Node* EndPoint() const { return m_EndPoint.Get(); }
    virtual void SetEndPoint(Engine::Node* node) { m_EndPoint = node; }
    virtual Engine::Node* StartControl() const { return m_StartControl.Get(); }
    virtual void SetStartControl(Engine::Node* node) { m_StartControl = node; }
    virtual Engine::Node* StartPoint() const { return m_StartPoint.Get(); }
    virtual void SetStartPoint(Engine::Node* node) { m_StartPoint = node; }
    virtual Engine::Node& Transform() const { return GetNode(); }
    /// The curve point at t (not clamped) in this node's frame, read from the control nodes now.
    virtual Engine::Vector3 PointAt(float t) const;
    virtual PathEnumerator GetPointsEnumerator() const;
    virtual PathEnumerator GetPointsEnumerator(int count) const;
    virtual PathEnumerator GetPointsEnumerator(int count, Engine::Vector2 range) const;

    /// Builds the mesh and its object from scratch; skipped while the curve input is invalid.
    virtual void RebuildMesh();
    /// Refreshes the samples, then the vertices, the colours when dynamic, and the mesh when one is built.
    virtual void ManualUpdate();
    /// Sampling needs more than one sample and all four control nodes.
    virtual bool IsCurveInputValid() const;
    virtual void UpdateCurveData();
    virtual void UpdateMeshVertices();
    virtual void UpdateMeshColours();
    virtual void UpdateMesh();

    /// A new child control node at the local offset.
    Engine::Node& AddControlPoint(const std::string& name, Engine::Vector3 offset);
    /// Makes the control nodes that are missing, at their authoring places.
    void MenuAddControlPoints();
    void SetControlNodes(Engine::Node* start, Engine::Node* startControl, Engine::Node* endControl, Engine::Node* end);

    UpdateMode GetUpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(UpdateMode mode) { m_UpdateMode = mode; }
    ColourMode Colour() const { return m_ColourMode; }
    ThicknessMode Thickness() const { return m_ThicknessMode; }
    void SetThickness(ThicknessMode mode) { m_ThicknessMode = mode; }
    int SampleCount() const { return m_SampleCount; }
    /// Takes effect at the next rebuild.
    void SetSampleCount(int count) { m_SampleCount = count; }
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return m_SharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material) { m_SharedMaterial = std::move(material); }
    Engine::MeshRenderer* MeshRenderer() const { return m_Ribbon.MeshRenderer(); }
    bool ColourIsDynamic() const { return m_ColourIsDynamic; }
    void SetColourIsDynamic(bool dynamic) { m_ColourIsDynamic = dynamic; }
    const Engine::Color& ConstantColour() const { return m_ConstantColour; }
    void SetConstantColour(const Engine::Color& colour) { m_ConstantColour = colour; }
    float ConstantThickness() const { return m_ConstantThickness; }
    void SetConstantThickness(float thickness) { m_ConstantThickness = thickness; }
    Engine::Vector2 LinearThickness() const { return m_LinearThickness; }
    void SetLinearThickness(Engine::Vector2 thickness) { m_LinearThickness = thickness; }
    const Engine::AnimationCurve& ThicknessCurve() const { return m_ThicknessCurve; }
    void SetThicknessCurve(Engine::AnimationCurve curve) { m_ThicknessCurve = std::move(curve); }
    const Engine::Gradient& ColourGradient() const { return m_ColourGradient; }
    void SetColourGradient(Engine::Gradient gradient) { m_ColourGradient = std::move(gradient); }

    std::vector<Engine::Vector3>& CurvePoints();
    std::vector<Engine::Vector3>& CurveTangents();
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Ribbon.Mesh(); }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { m_Ribbon.SetMesh(std::move(mesh)); }
    std::vector<Engine::Vector3>& MeshVertices() { return m_Ribbon.Vertices(); }
    std::vector<Engine::Color32>& MeshColours() { return m_Ribbon.Colours(); }
    bool HasMeshColours() const { return m_Ribbon.HasColours(); }
    Engine::Node* MeshGameObject() const { return m_Ribbon.MeshObject(); }
    void SetMeshGameObject(Engine::Node* node) { m_Ribbon.SetMeshObject(node); }

protected:
    void OnStart() override;
    Engine::Routine StartAsync();

    /// Half the ribbon's width at t, by the thickness mode.
    float HalfWidthAt(float t) const;
    /// The step in t between samples.
    float SampleStep();
    bool HasMeshVertices() const { return m_Ribbon.HasVertices(); }

private:
    std::array<Engine::Vector3, 4> ControlPoints() const;
    KavoMesh::RibbonWidth Width() const;
    KavoMesh::RibbonColours Colours() const;

    UpdateMode m_UpdateMode = UpdateMode::Continuous;
    int m_SampleCount = 24;  // curve samples; more than one to draw
    Engine::Ref<Engine::Node> m_StartPoint;
    Engine::Ref<Engine::Node> m_StartControl;
    Engine::Ref<Engine::Node> m_EndControl;
    Engine::Ref<Engine::Node> m_EndPoint;
    ThicknessMode m_ThicknessMode = ThicknessMode::Constant;
    float m_ConstantThickness = 0.25f;              // full width, units
    Engine::Vector2 m_LinearThickness{0.1f, 0.2f};  // full width at the start (x) and the end (y), units
    Engine::AnimationCurve m_ThicknessCurve =       // half width over t, units
        Engine::AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 0.2f);
    std::shared_ptr<Engine::Material> m_SharedMaterial;
    ColourMode m_ColourMode = ColourMode::Constant;
    Engine::Color m_ConstantColour{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Gradient m_ColourGradient;
    bool m_ColourIsDynamic = false;  // recompute colours at every refresh, not only at the rebuild

    KavoMesh::BezierRibbon m_Ribbon;  // samples, vertices, colours and the mesh, rebuilt and refreshed at run time
};

}  // namespace Pudlet::Utils
