#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Core {
class RotationSpring;
}

namespace KavoPlayset::Looking {
class ILookTarget;
}

namespace KavoPlayset::Sockets {
class Socket;
}

namespace KavoPlayset::Rigs {
class Face;
class FaceExpression;
}  // namespace KavoPlayset::Rigs

namespace KavoPlayset::Rigs::Behaviours {

class FaceBehaviour;

/// A behaviour that looks at a target.
class ILookBehaviour : public virtual IRigBehaviour {
public:
    virtual Looking::ILookTarget* Target() const = 0;
    virtual void SetTarget(Looking::ILookTarget* target) = 0;
};

/// Turns the head and the pupils toward the target, with a hungry face for something edible. The head turns most
/// toward targets on the diagonals, and half as far for each piece stacked on it.
class LookBehaviour final : public Engine::Component, public ILookBehaviour {
public:
    static void Describe(Engine::Schema<LookBehaviour>& schema);

    Looking::ILookTarget* Target() const override;
    /// Kept only when it is a scene component; the face behaviour's expression follows at once.
    void SetTarget(Looking::ILookTarget* target) override;
    void Activate() override;
    void Deactivate() override { ResetHeadAngle(); }
    void UpdateBehaviour() override;

    void LookAt(Engine::Vector2 point);
    /// Looks at the face's own place: head and pupils head back to the middle.
    void LookForward();
    /// From the face toward the point, of length 1 at the largest look distance and never longer.
    Engine::Vector2 CalculateLookVector(Engine::Vector2 point);
    void UpdateHeadAngle(Engine::Vector2 lookVector);
    /// Degrees.
    float CalculateTargetHeadAngle(Engine::Vector2 lookVector);
    void UpdateEyes(Engine::Vector2 lookVector);
    void ResetHeadAngle();
    void UpdateFaceExpression(Looking::ILookTarget* target);

    /// The face behaviour on this object, kept once found.
    Behaviours::FaceBehaviour* FaceBehaviour();
    Rigs::Face* Face();
    const std::shared_ptr<FaceExpression>& HungryExpression() const { return m_HungryExpression; }
    void SetHungryExpression(std::shared_ptr<FaceExpression> expression);
    const std::shared_ptr<FaceExpression>& LookingExpression() const { return m_LookingExpression; }
    void SetLookingExpression(std::shared_ptr<FaceExpression> expression);
    Core::RotationSpring* HeadSpring() const { return m_HeadSpring.Get(); }
    void SetHeadSpring(Core::RotationSpring* spring);
    Sockets::Socket* HeadSocket() const { return m_HeadSocket.Get(); }
    void SetHeadSocket(Sockets::Socket* socket);
    void SetHead(float angleLimit, float angleResponse);
    float MaxLookDistance() const { return m_MaxLookDistance; }
    void SetMaxLookDistance(float distance) { m_MaxLookDistance = distance; }

private:
    std::shared_ptr<FaceExpression> m_HungryExpression;   // while the target is edible
    std::shared_ptr<FaceExpression> m_LookingExpression;  // while it is not
    Engine::Ref<Core::RotationSpring> m_HeadSpring;
    Engine::Ref<Sockets::Socket> m_HeadSocket;
    float m_HeadAngleLimit = 0;               // degrees, 0..90
    float m_HeadAngleResponse = 0;            // 0..1 of the remaining turn made per update
    Engine::Ref<Engine::Component> m_Target;  // an ILookTarget
    float m_MaxLookDistance = 0;              // units, 0..5: where the look vector reaches length 1
    Engine::Ref<Behaviours::FaceBehaviour> m_FaceBehaviour;
};

}  // namespace KavoPlayset::Rigs::Behaviours
