#pragma once

#include <vector>

#include "foundation/touch/touch_area.h"
#include "platform/render/mesh_renderer.h"

namespace KavoTouch {

/// A touch area that also needs the camera's ray through the point to cross one of the meshes below it.
class MeshTouchArea final : public TouchArea {
public:
    static void Describe(Engine::Schema<MeshTouchArea>& schema);

    bool HitTest(Engine::Vector2 screenPoint) override;

    /// Gather the meshes again at every test; the area never clears it.
    bool IsDirty = false;

private:
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& MeshFilters();

    std::vector<Engine::Ref<Engine::MeshRenderer>> m_MeshFilters;
    bool m_Gathered = false;
};

}  // namespace KavoTouch
