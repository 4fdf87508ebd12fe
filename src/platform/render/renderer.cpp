/*
 * Keeps a renderer's material list, works out its world box and passes visibility changes to the
 * components on its node. The first material slot holds either a shared material or this
 * renderer's own copy, and m_Instance tells which. Culling goes from IsVisibleTo through
 * WorldBounds to DrawnMesh and DrawnMatrix; its result comes back through UpdateVisibility, which
 * remembers the last answer in m_Visible.
 */
#include "platform/render/renderer.h"

#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::ShadowCasting, {{"Off", Engine::ShadowCasting::Off}, {"On", Engine::ShadowCasting::On}});
ENGINE_ENUM(Engine::ProbeBlending, {{"Off", Engine::ProbeBlending::Off}, {"Blend", Engine::ProbeBlending::Blend}});
ENGINE_ENUM(Engine::MotionVectors, {{"CameraOnly", Engine::MotionVectors::CameraOnly},
                                    {"PerObject", Engine::MotionVectors::PerObject},
                                    {"Never", Engine::MotionVectors::Never}});

namespace Engine {

ENGINE_REGISTER(Renderer, "Engine.Renderer");

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Base<Component>();
    schema.Field("Materials", &Renderer::m_Materials);
    schema.Field("ShadowCasting", &Renderer::m_ShadowCasting);
    schema.Field("ReceiveShadows", &Renderer::m_ReceiveShadows);
    schema.Field("ReflectionProbes", &Renderer::m_ReflectionProbes);
    schema.Field("LightProbes", &Renderer::m_LightProbes);
    schema.Field("MotionVectors", &Renderer::m_MotionVectors);
}

Renderer::~Renderer() = default;

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return m_Materials.empty() ? none : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
    // Forgets the copy, so that the next GetMaterial copies the new material instead of taking it
    // for its own.
    m_Instance.reset();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Instance.reset();
}

// m_Instance is the copy itself: while the first slot still holds it, later calls return it
// unchanged. An empty slot gets a new Material, which counts as the own copy at once.
const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (m_Materials.empty())
        m_Materials.emplace_back();
    std::shared_ptr<Material>& front = m_Materials.front();
    if (!front)
        front = std::make_shared<Material>();
    else if (front != m_Instance)
        front = front->Instantiate();
    m_Instance = front;
    return front;
}

Matrix4 Renderer::DrawnMatrix() const {
    return GetNode().LocalToWorld();
}

Bounds Renderer::WorldBounds() const {
    return WorldBounds(DrawnMatrix());
}

Bounds Renderer::WorldBounds(const Matrix4& toWorld) const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->VertexCount() == 0)
        return {GetNode().Position(), Vector3(0.0f)};
    const Bounds& local = mesh->GetBounds();
    Vector3 lo = local.Min();
    Vector3 hi = local.Max();
    Bounds world{Vector3(Math::MultiplyPoint(toWorld, lo)), Vector3(0.0f)};
    // Under rotation any corner can become an extreme, so all eight are taken. Bits 0, 1 and 2
    // pick the high x, y and z: corner 5 (binary 101) is hi.x, lo.y, hi.z. Corner 0 has already
    // seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        world.Encapsulate(Vector3(Math::MultiplyPoint(toWorld, p)));
    }
    return world;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    if (!IsActiveAndEnabled() || !DrawnMesh() || DrawnMesh()->VertexCount() == 0)
        return false;
    if (!camera.DrawsLayer(GetNode().Layer()))
        return false;
    return camera.Sees(WorldBounds());
}

void Renderer::UpdateVisibility(bool visible) {
    if (visible == m_Visible)
        return;
    // Stored before the listeners run, so a listener that causes a call with the same value ends
    // at the test above.
    m_Visible = visible;
    Node& node = GetNode();
    // Listeners may add or remove components: walk by index and recheck the count.
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.GetComponentAt(i);
        // Caught per component, so one listener's exception is logged and the rest are still told.
        try {
            if (visible)
                component.OnBecameVisible();
            else
                component.OnBecameInvisible();
        } catch (...) {
            Log::CurrentException(&component);
        }
    }
}

void Renderer::OnDisable() {
    UpdateVisibility(false);
}

}  // namespace Engine
