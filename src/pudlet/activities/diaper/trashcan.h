#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class BoxCollider2D;
}  // namespace Engine
namespace KavoTouch {
class Touch;
class TouchAreaObserver;
}  // namespace KavoTouch

namespace Pudlet::Diaper {

class DiaperSceneController;
class Trashable;

/// The trash can: it opens its lid while something is on its way in, is held above its opening, or while the
/// can itself is touched, and tells each item when it has landed inside.
class Trashcan final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Trashcan>& schema);

    enum class States { Opening = 0, Open = 1, Closing = 2, Closed = 3 };

    static constexpr float OPEN_ROTATION = 70;  // degrees
    static constexpr float ROTATION_RESPONSE = 0.4f;
    /// Below this the lid counts as just starting to open.
    static constexpr float OPEN_SOUND_ANGLE = 1.5f;

    Engine::Ref<DiaperSceneController> SceneController;
    Engine::Ref<Engine::Node> Lid;
    Engine::Ref<Engine::Node> LidHeight;
    Engine::Ref<Engine::Node> ThrowHeight;
    Engine::Ref<Engine::Node> TrashedPosition;
    Engine::Ref<Engine::Node> LeftBound;
    Engine::Ref<Engine::Node> RightBound;

    States LidState() const { return m_LidState; }
    float CurrentRotation() const { return m_CurrentRotation; }
    float TargetRotation() const { return m_TargetRotation; }
    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    const std::vector<Engine::Ref<Trashable>>& IncomingItems() const { return m_IncomingItems; }
    bool IsIncoming(const Trashable& item) const;

    Engine::BoxCollider2D* Box();
    /// Whether the point lies inside the can's box, where a gentle release becomes a hop into the can.
    bool BoxContains(Engine::Vector2 point);

    void AddToIncoming(Trashable& item);
    void RemoveFromIncoming(Trashable& item);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateLid();
    void UpdateIncoming();
    void OnCanTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch);
    void OnCanTouchUp(const std::shared_ptr<KavoTouch::Touch>& touch);

    Engine::Ref<Engine::BoxCollider2D> m_Box;
    States m_LidState = States::Closed;
    float m_CurrentRotation = 0;
    float m_TargetRotation = 0;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    std::vector<Engine::Ref<Trashable>> m_IncomingItems;
};

}  // namespace Pudlet::Diaper
