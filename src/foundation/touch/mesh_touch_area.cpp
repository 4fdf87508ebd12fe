#include "foundation/touch/mesh_touch_area.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_raycast.h"
#include "platform/scene/node.h"

namespace KavoTouch {

ENGINE_REGISTER(MeshTouchArea, "KavoTouch.MeshTouchArea");

void MeshTouchArea::Describe(Engine::Schema<MeshTouchArea>& schema) {
    schema.Base<TouchArea>();
    schema.Field("IsDirty", &MeshTouchArea::IsDirty);
}

const std::vector<Engine::Ref<Engine::MeshRenderer>>& MeshTouchArea::MeshFilters() {
    if (!m_Gathered || IsDirty) {
        m_MeshFilters.clear();
        for (Engine::MeshRenderer* holder : GetNode().GetComponentsInChildren<Engine::MeshRenderer>())
            m_MeshFilters.emplace_back(holder);
        m_Gathered = true;
    }
    return m_MeshFilters;
}

bool MeshTouchArea::HitTest(Engine::Vector2 screenPoint) {
    if (!TouchArea::HitTest(screenPoint))
        return false;
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return false;  // TouchAnywhere passed the base test, but the ray needs a camera
    Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Each mesh is taken in the area's own space, whichever node below holds it.
    const Engine::Matrix4& placement = GetNode().LocalToWorld();
    for (const auto& holder : MeshFilters()) {
        if (holder && holder->GetMesh() && Engine::RaycastMesh(ray, *holder->GetMesh(), placement, camera->FarClip()))
            return true;
    }
    return false;
}

}  // namespace KavoTouch
