#include "pudlet/activities/drink/milk.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(Milk, "Pudlet.Drink.Milk");

constexpr float WAVE_AMPLITUDE = 0.05f;  // units at agitation 1
constexpr int MIDDLE = 6;                // surface sample that stays put
// How far out the bottom corners lie, in body widths: the sides then fall by under 2 degrees from the surface's
// ends, so no tilt of the bottle puts its inside between a side and the level.
constexpr float FAR_SIDE = 64;

void Milk::Describe(Engine::Schema<Milk>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("WaveAgitation", &Milk::m_WaveAgitation);
    schema.Field("WaveHeight", &Milk::m_WaveHeight);
    schema.Field("BodySize", &Milk::m_BodySize);
}

Engine::MeshRenderer* Milk::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

// What an editor would have baked: a milk body whose vertex 0 is the bottom middle, 1 to 13 the surface row
// from left to right, 14 and 15 the bottom right and left corners, drawn as a fan about vertex 0.
//
// The surface row spans only the milk area, which the bottle's inside outgrows where it tips (the teat, the
// walls). So the corners lie far out to either side, just below the deepest the bottle reaches: the sides then
// run out from the surface's ends almost level, the milk covers the whole half plane below its surface, and the
// bottle's mask cuts it to the inside at any angle and fill.
void Milk::OnLoaded() {
    Engine::MeshRenderer* renderer = Renderer();
    if (!renderer || (renderer->GetMesh() && renderer->GetMesh()->VertexCount() >= MIN_VERTICES))
        return;
    float half = m_BodySize.x / 2;
    float side = m_BodySize.x * FAR_SIDE;
    std::vector<Engine::Vector3> vertices = {{0, -m_BodySize.y, 0}};
    for (int i = 0; i < SURFACE_VERTICES; ++i)
        vertices.push_back({-half + m_BodySize.x * static_cast<float>(i) / (SURFACE_VERTICES - 1), 0, 0});
    vertices.push_back({side, -m_BodySize.y, 0});
    vertices.push_back({-side, -m_BodySize.y, 0});
    std::vector<uint32_t> indices = {0, 15, 1};
    for (uint32_t i = 1; i < SURFACE_VERTICES + 1; ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName("Milk Body");
    mesh->SetVertices(vertices);
    mesh->SetColors(std::vector<Engine::Color32>(vertices.size()));
    mesh->SetIndices(indices);
    renderer->SetMesh(mesh);
}

void Milk::SetDisturbanceLevel(float level) {
    m_WaveAgitation = std::clamp(MAX_AGITATION * level, 0.0f, MAX_AGITATION);
}

// Each milk body owns its mesh: the shared authored one is copied before it is bent.
bool Milk::TakeMesh() {
    if (m_Mesh)
        return true;
    Engine::MeshRenderer* renderer = Renderer();
    if (!renderer || !renderer->GetMesh() || renderer->GetMesh()->VertexCount() < MIN_VERTICES)
        return false;
    const Engine::Mesh& shared = *renderer->GetMesh();
    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetName(shared.Name());
    m_Mesh->SetVertices(shared.Vertices());
    m_Mesh->SetColors(shared.Colors());
    m_Mesh->SetUvs(shared.Uvs());
    m_Mesh->SetIndices(shared.Indices());
    m_Mesh->SetDynamic(true);
    renderer->SetMesh(m_Mesh);
    m_MilkVerts = m_Mesh->Vertices();
    return true;
}

void Milk::OnLateUpdate() {
    if (!TakeMesh())
        return;
    ContainSurfaceToBottle();
    AnimateSurface();
    m_Mesh->AssignVertices(m_MilkVerts);
}

void Milk::ContainSurfaceToBottle() {
    float d = glm::distance(m_Surface.start, m_Surface.end);
    float z = GetNode().Position().z;
    for (int i = 0; i < SURFACE_VERTICES; ++i) {
        Engine::Vector3 world{m_Surface.start.x + d / (SURFACE_VERTICES - 1) * static_cast<float>(i), m_Surface.start.y,
                              z};
        m_MilkVerts[static_cast<size_t>(i + 1)] = GetNode().InverseTransformPoint(world);
    }
}

void Milk::AnimateSurface() {
    float w = WAVE_AMPLITUDE * std::sin(WAVE_SPEED * Engine::Time::Now()) * m_WaveAgitation;
    for (int i = 0; i < SURFACE_VERTICES; ++i) {
        if (i < MIDDLE)
            AgitateVert(i + 1, -KavoEasing::Quadratic::EaseOut(0, 1, static_cast<float>(MIDDLE - i) / MIDDLE) * w);
        else if (i > MIDDLE)
            AgitateVert(i + 1, KavoEasing::Quadratic::EaseOut(0, 1, static_cast<float>(i - MIDDLE) / MIDDLE) * w);
    }
}

void Milk::AgitateVert(int vertex, float offset) {
    m_MilkVerts[static_cast<size_t>(vertex)].y += offset;
}

}  // namespace Pudlet::Drink
