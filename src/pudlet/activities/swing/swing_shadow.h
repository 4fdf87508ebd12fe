#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
class Material;
}  // namespace Engine

namespace Pudlet::Swing {

/// The soft shadow under the seat: darkest and widest with the seat at the bottom of the view, gone by y = 2.
class SwingShadow final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingShadow>& schema);

    static constexpr float MAX_ALPHA = 0.02f;
    static constexpr float MIN_SCALE = 0.1f;
    static constexpr float MAX_SCALE = 0.5f;
    static constexpr float TOP = 2;  // y at which the shadow is gone

    /// The seat's height above the view's bottom b, as a share of the way up to y = 2 (1 from there up).
    static float Height(float seatY, float bottomY);

    Swing* GetSwing() const { return m_Swing.Get(); }
    void SetSwing(Swing* swing) { m_Swing = swing; }
    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Ref<Swing> m_Swing;
    std::shared_ptr<Engine::Material> m_Material;
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Pudlet::Swing
