#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class HoseNozzle;

/// Where the hose hangs from: it pulls the free nozzle back like a spring and slides sideways under the held one,
/// within the screen. Units per frame.
class HoseAnchor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HoseAnchor>& schema);

    static constexpr float FOLLOW_RESPONSE = 0.2f;  // of the gap to the target closed per frame

    float Damping = 0.1f;     // of the free nozzle's velocity removed per frame
    float Strength = 0.01f;   // velocity per frame per unit of stretch
    float RestingLength = 1;  // units of hose that pull nothing
    Engine::Vector2 TargetPosition{0.0f};

    Engine::Vector2 Position() const;
    /// Keeps the anchor's depth.
    void SetPosition(Engine::Vector2 position);
    /// The main camera's view in world units, found once.
    Engine::Rect CameraRect();

    /// Follows the held nozzle sideways.
    void Track(HoseNozzle& nozzle);
    /// Springs the free nozzle back and damps it.
    void ApplyForces(HoseNozzle& nozzle);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Rect m_CameraRect;
};

}  // namespace Pudlet::Bath
