#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Bezier {
class BezierRenderer;
}

namespace KavoPlayset::Core {
class RotationSpring;
class StretchSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Effects::Bendy {
class BendyDock;
class BendyMesh;
}  // namespace KavoPlayset::Effects::Bendy

namespace KavoPlayset::Rigs {

class BezierDock;
class RigDriver;

/// Turns the rotation and stretch of a sprung part into the bend and scale of a bendy mesh, so that a neck or a
/// trunk curves instead of turning stiffly.
class BendyPartDriver final : public Engine::Component, public IPartDriver {
public:
    static void Describe(Engine::Schema<BendyPartDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    void SetDriverPriority(int priority) { m_DriverPriority = priority; }
    /// The springs, then the mesh, then the dock.
    void UpdateDriver() override;
    /// The mesh takes the stretchable's scale and bends by the rotatable's angle per unit of its length.
    void UpdateBendyMesh(Effects::Bendy::BendyMesh* bendyMesh, Core::RotationSpring* rotationSpring,
                         Core::StretchSpring* stretchSpring);

    Effects::Bendy::BendyDock* GetBendyDock() const { return m_BendyDock.Get(); }
    void SetBendyDock(Effects::Bendy::BendyDock* dock);
    Effects::Bendy::BendyMesh* GetBendyMesh() const { return m_BendyMesh.Get(); }
    void SetBendyMesh(Effects::Bendy::BendyMesh* mesh);
    /// Each: the one set, else the first on this node, searched for once.
    Core::RotationSpring* GetRotationSpring();
    void SetRotationSpring(Core::RotationSpring* spring);
    Core::StretchSpring* GetStretchSpring();
    void SetStretchSpring(Core::StretchSpring* spring);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Effects::Bendy::BendyDock> m_BendyDock;
    Engine::Ref<Effects::Bendy::BendyMesh> m_BendyMesh;
    Engine::Ref<Core::RotationSpring> m_RotationSpring;
    Engine::Ref<Core::StretchSpring> m_StretchSpring;
    int m_DriverPriority = 0;  // -10..10, higher first
    Engine::Ref<RigDriver> m_RigDriver;
    bool m_RotationSpringSought = false;
    bool m_StretchSpringSought = false;
};

/// Refreshes a bezier ribbon from this frame's control points once per rig update, then announces its dock, so
/// that the anchors on the curve read this frame's points.
class BezierDriver final : public Engine::Component, public IPartDriver {
public:
    static void Describe(Engine::Schema<BezierDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    void SetDriverPriority(int priority) { m_DriverPriority = priority; }
    void UpdateDriver() override;

    Rigs::BezierDock* GetBezierDock() const { return m_BezierDock.Get(); }
    void SetBezierDock(Rigs::BezierDock* dock);
    Bezier::BezierRenderer* GetBezierRenderer() const { return m_BezierRenderer.Get(); }
    void SetBezierRenderer(Bezier::BezierRenderer* renderer);

    /// A preview used while authoring; hidden when the driver is enabled.
    Engine::Ref<Engine::Node> EditorMeshObject;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Rigs::BezierDock> m_BezierDock;
    Engine::Ref<Bezier::BezierRenderer> m_BezierRenderer;
    int m_DriverPriority = 0;  // -10..10, higher first
    Engine::Ref<RigDriver> m_RigDriver;
};

}  // namespace KavoPlayset::Rigs
