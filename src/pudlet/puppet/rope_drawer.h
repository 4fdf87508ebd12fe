#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Pudlet::Utils {

/// A rope between two anchor nodes: a row of points stepped by a plain per-frame Verlet scheme and drawn as a
/// flat tube, straight quads between the points and a disc at each. Everything is in the drawer's own space and
/// per step, with no time factor. It steps itself when self-managed; otherwise its owner calls UpdateRope.
class RopeDrawer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RopeDrawer>& schema);

    Engine::Ref<Engine::Node> StartAnchor;
    Engine::Ref<Engine::Node> EndAnchor;
    int RopeJoints = 0;
    int CircleFidelity = 10;  // rim vertices of each disc
    float Thickness = 0;      // half the width, and the discs' radius
    std::shared_ptr<Engine::Material> Material;
    bool SelfManaged = true;
    float Gravity = 0;    // units down per step
    float Slack = 0;      // neighbours closer than this are not pulled
    float Stiffness = 0;  // share of the stretch removed per step
    float Damping = 0;    // share of the carried motion removed per step

    const std::vector<Engine::Vector2>& LinePoints() const { return m_LinePoints; }
    const std::map<int, Engine::Vector2>& CurrentPositions() const { return m_CurrentPositions; }
    const std::map<int, Engine::Vector2>& PreviousPositions() const { return m_PreviousPositions; }
    const std::map<int, Engine::Ref<Engine::Node>>& Pins() const { return m_Pins; }
    const std::vector<Engine::Vector3>& LineVerts() const { return m_LineVerts; }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
    Engine::Node& Transform() const { return GetNode(); }
    bool IsBuilt() const { return m_Mesh != nullptr; }

    /// One step and the vertex update; does nothing on a rope that was never built.
    void UpdateRope();

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdatePhysics();
    void UpdateLineVerts();
    Engine::Vector2 AnchorPoint(int index) const;

    std::vector<Engine::Vector2> m_LinePoints;
    std::map<int, Engine::Vector2> m_CurrentPositions;
    std::map<int, Engine::Vector2> m_PreviousPositions;
    std::map<int, Engine::Ref<Engine::Node>> m_Pins;
    std::vector<Engine::Vector3> m_LineVerts;
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace Pudlet::Utils
