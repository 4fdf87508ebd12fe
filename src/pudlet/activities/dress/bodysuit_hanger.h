#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dress {

class Bodysuit;

/// A hanger that a bodysuit hangs from until the child takes it: it swings about its node, pulled back to
/// hanging straight, pushed by each reveal and grab and by shaking the device. Angles in degrees, per frame.
class BodysuitHanger final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodysuitHanger>& schema);

    static constexpr float SHAKE_STRENGTH = 0.3f;  // degrees per frame per g of device motion

    float Gravity = 1;           // degrees per frame added per unit of sideways pull
    float SwingDamping = 0.05f;  // of the swing's speed lost per frame
    float RockForce = 2;         // degrees per frame of one push
    float SwingVelocity = 0;     // degrees per frame

    Engine::Node* Anchor() const { return m_Anchor.Get(); }
    void SetAnchor(Engine::Node* anchor) { m_Anchor = anchor; }
    /// Where the bodysuit's top hangs, in the hanger's frame.
    Engine::Vector2 LocalAnchorPoint() const;
    float SwingAngle() const;
    void SetSwingAngle(float degrees);
    Engine::Vector3 Down() const;
    float SwingForce() const;
    float ShakeForce() const;

    /// A push along the way it swings already (forwards when at rest).
    void Rock();
    /// Moves a bodysuit hanging from this hanger so that its top point is on the anchor.
    void Align(Bodysuit& bodysuit);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Node> m_Anchor;
};

}  // namespace Pudlet::Dress
