/*
 * Simulates a rope as a chain of points and draws it as a flat mesh. OnStart lays the points
 * between the two anchors and builds the mesh once with its fixed indices; after that each update
 * moves the points in UpdatePhysics and rewrites the vertices in UpdateLineVerts, in that order.
 * Points and vertices are in the node's local space. The pins tie the first and last point to the
 * anchor nodes, and m_LinePoints carries the finished positions from the physics to the drawing.
 */
#include "pudlet/puppet/rope_drawer.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet::Utils {

using Engine::Math::TWO_PI;
constexpr float BOUNDS_Z = 1;
constexpr float BOUNDS_DEPTH = 0.01f;

ENGINE_REGISTER(RopeDrawer, "Pudlet.Utils.RopeDrawer");

void RopeDrawer::Describe(Engine::Schema<RopeDrawer>& schema) {
    schema.Field("StartAnchor", &RopeDrawer::StartAnchor);
    schema.Field("EndAnchor", &RopeDrawer::EndAnchor);
    schema.Field("RopeJoints", &RopeDrawer::RopeJoints);
    schema.Field("CircleFidelity", &RopeDrawer::CircleFidelity);
    schema.Field("Thickness", &RopeDrawer::Thickness);
    schema.Field("Material", &RopeDrawer::Material);
    schema.Field("SelfManaged", &RopeDrawer::SelfManaged);
    schema.Field("Gravity", &RopeDrawer::Gravity);
    schema.Field("Slack", &RopeDrawer::Slack);
    schema.Field("Stiffness", &RopeDrawer::Stiffness);
    schema.Field("Damping", &RopeDrawer::Damping);
}

Engine::Vector2 RopeDrawer::AnchorPoint(int index) const {
    const Engine::Ref<Engine::Node>& pin = m_Pins.at(index);
    // If the pinned node is gone, the point stays where it last was.
    return pin ? Engine::Vector2(GetNode().InverseTransformPoint(pin->Position())) : m_CurrentPositions.at(index);
}

void RopeDrawer::OnStart() {
    if (!StartAnchor || !EndAnchor) {
        Engine::Log::Write(Engine::LogType::Log, this,
                           "Rope needs to be Anchored by a Start Transform and End Transform to be created!");
        return;
    }
    // Fewer than two points make no rope: it stays unbuilt.
    int n = RopeJoints;
    if (n < 2)
        return;
    Engine::Vector2 from(GetNode().InverseTransformPoint(StartAnchor->Position()));
    Engine::Vector2 to(GetNode().InverseTransformPoint(EndAnchor->Position()));
    m_LinePoints.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Evenly spaced, with both ends exact: five joints lie at 0, 0.25, 0.5, 0.75 and 1 of the
        // way.
        Engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n - 1));
        m_LinePoints[static_cast<size_t>(i)] = p;
        // Equal current and previous positions mean the rope starts without speed.
        m_CurrentPositions[i] = m_PreviousPositions[i] = p;
    }
    m_Pins[0] = StartAnchor;
    m_Pins[n - 1] = EndAnchor;

    int f = CircleFidelity;
    // Four vertices for each of the n - 1 segments plus a centre and f rim vertices for each of
    // the n discs: 4(n - 1) + n(f + 1) = n(f + 5) - 4. Three joints with a fidelity of 8 give 8 +
    // 27 = 35.
    m_LineVerts.assign(static_cast<size_t>(n * (f + 5) - 4), Engine::Vector3(0.0f));
    std::vector<uint32_t> triangles;
    for (int j = 0; j < n - 1; ++j) {
        uint32_t q = static_cast<uint32_t>(4 * j);
        triangles.insert(triangles.end(), {q, q + 1, q + 2, q + 2, q + 3, q + 1});
        // Provisional positions; UpdateLineVerts replaces them before OnStart returns.
        m_LineVerts[q] = {-1, static_cast<float>(j), 0};
        m_LineVerts[q + 1] = {1, static_cast<float>(j), 0};
        m_LineVerts[q + 2] = {-1, static_cast<float>(j + 1), 0};
        m_LineVerts[q + 3] = {1, static_cast<float>(j + 1), 0};
    }
    uint32_t discs = static_cast<uint32_t>(4 * (n - 1));
    for (int i = 0; i < n; ++i) {
        uint32_t c = discs + static_cast<uint32_t>(i * (f + 1));
        for (int k = 0; k < f - 1; ++k)
            triangles.insert(triangles.end(), {c, c + k + 1, c + k + 2});
        // Closes the fan from the last rim vertex back to the first. A fidelity of 8 gives seven
        // triangles in the loop and this eighth.
        triangles.insert(triangles.end(), {c, c + static_cast<uint32_t>(f), c + 1});
    }
    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetDynamic(true);
    m_Mesh->SetVertices(m_LineVerts);
    m_Mesh->SetColors(std::vector<Engine::Color32>(m_LineVerts.size(), Engine::Color32(255, 255, 255, 255)));
    m_Mesh->SetIndices(std::move(triangles));
    m_Mesh->RecalculateBounds();
    Engine::MeshRenderer* renderer = GetNode().GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        renderer = &GetNode().AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(m_Mesh);
    if (Material)
        renderer->SetSharedMaterial(Material);
    UpdatePhysics();
    UpdateLineVerts();
}

void RopeDrawer::OnUpdate() {
    if (SelfManaged)
        UpdateRope();
}

void RopeDrawer::UpdateRope() {
    if (!IsBuilt())
        return;
    UpdatePhysics();
    UpdateLineVerts();
}

// Advances the rope by one step per call. Gravity is a distance per call, not per second, so the
// motion depends on how often this runs.
void RopeDrawer::UpdatePhysics() {
    int n = static_cast<int>(m_LinePoints.size());
    auto pinned = [this](int i) { return m_Pins.count(i) > 0; };
    for (int i = 0; i < n; ++i)
        if (!pinned(i))
            m_CurrentPositions[i].y -= Gravity;
    for (int i = 0; i < n - 1; ++i) {
        Engine::Vector2 p = m_CurrentPositions[i];
        Engine::Vector2 q = m_CurrentPositions[i + 1];
        if (pinned(i))
            m_CurrentPositions[i] = AnchorPoint(i);
        if (pinned(i + 1))
            m_CurrentPositions[i + 1] = AnchorPoint(i + 1);
        if (pinned(i) && pinned(i + 1))
            continue;
        float d = glm::length(p - q);
        // Two points on one spot have no direction to be pulled along.
        if (d == 0.0f)
            continue;
        float r = (Slack - d) / d;
        // The rope only pulls: a segment no longer than Slack is left alone.
        if (r > 0.0f)
            continue;
        // Each free end takes half of the correction. With Slack 1, Stiffness 1 and points 2
        // apart, r is -0.5 and each end moves 0.5 inwards, which leaves them 1 apart. If one end
        // is pinned, only the other moves, by the same half.
        Engine::Vector2 delta = r * (Stiffness * 0.5f) * (p - q);
        if (!pinned(i))
            m_CurrentPositions[i] += delta;
        if (!pinned(i + 1))
            m_CurrentPositions[i + 1] -= delta;
    }
    for (int i = 0; i < n; ++i) {
        Engine::Vector2& current = m_CurrentPositions[i];
        if (pinned(i))
            current = AnchorPoint(i);
        else
            current = current + (current - m_PreviousPositions[i]) * (1.0f - Damping);
        // Must come before the next line, which overwrites the old line point that becomes the
        // previous position.
        m_PreviousPositions[i] = m_LinePoints[static_cast<size_t>(i)];
        m_LinePoints[static_cast<size_t>(i)] = current;
    }
}

void RopeDrawer::UpdateLineVerts() {
    int n = static_cast<int>(m_LinePoints.size());
    // Must still be the value OnStart used, because the vertex buffer and the indices were sized
    // from it.
    int f = CircleFidelity;
    float t = Thickness;
    Engine::Vector2 low = m_LinePoints.front(), high = m_LinePoints.front();
    for (int j = 0; j < n - 1; ++j) {
        Engine::Vector2 a = m_LinePoints[static_cast<size_t>(j)];
        Engine::Vector2 b = m_LinePoints[static_cast<size_t>(j + 1)];
        Engine::Vector2 d = b - a;
        float length = glm::length(d);
        // Two points on one spot give a zero normal, so their quad collapses instead of dividing
        // by zero.
        Engine::Vector2 normal = length > 0.0f ? Engine::Vector2(-d.y, d.x) / length : Engine::Vector2(0.0f);
        size_t q = static_cast<size_t>(4 * j);
        // Thickness is measured to each side, so the rope is twice that wide. The discs use it as
        // their radius and so round off the joints and ends.
        m_LineVerts[q] = {a + normal * t, 0.0f};
        m_LineVerts[q + 1] = {a - normal * t, 0.0f};
        m_LineVerts[q + 2] = {b + normal * t, 0.0f};
        m_LineVerts[q + 3] = {b - normal * t, 0.0f};
    }
    size_t discs = static_cast<size_t>(4 * (n - 1));
    for (int i = 0; i < n; ++i) {
        Engine::Vector2 p = m_LinePoints[static_cast<size_t>(i)];
        low = glm::min(low, p);
        high = glm::max(high, p);
        size_t c = discs + static_cast<size_t>(i * (f + 1));
        m_LineVerts[c] = {p, 0.0f};
        for (int k = 0; k < f; ++k) {
            float a = static_cast<float>(k) / static_cast<float>(f) * TWO_PI;
            // Sine for x and cosine for y start the rim at the top: four rim vertices lie above,
            // right, below and left of the point.
            m_LineVerts[c + 1 + static_cast<size_t>(k)] = {p + Engine::Vector2(std::sin(a), std::cos(a)) * t, 0.0f};
        }
    }
    m_Mesh->SetVertices(m_LineVerts);
    // Padded by t because low and high cover only the points, and the quad corners and disc rims
    // reach that far beyond them.
    Engine::Vector3 min{low.x - t, low.y - t, BOUNDS_Z - BOUNDS_DEPTH / 2};
    Engine::Vector3 max{high.x + t, high.y + t, BOUNDS_Z + BOUNDS_DEPTH / 2};
    m_Mesh->SetBounds(Engine::Bounds::FromMinMax(min, max));
}

}  // namespace Pudlet::Utils
