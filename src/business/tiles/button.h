#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
class Renderer;
}  // namespace Engine

namespace KavoLayout {
class Align;
class Scale;
}  // namespace KavoLayout

namespace KavoBiz {

/// The tappable part of a home-screen tile: takes the touches that begin on it and reports taps.
class Button final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<Button>& schema);

    KavoLayout::Align* GetAlign();
    KavoLayout::Scale* GetScale();
    Engine::Node& Transform() const { return GetNode(); }
    Engine::Renderer* GetRenderer();
    /// The first camera of the tile that holds this button.
    Engine::Camera* GetCamera();

    int Priority() const { return m_Priority; }
    void SetPriority(int priority);

    Engine::Event<Button&> OnTap;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}
    bool HitTest(const KavoTouch::ITouch& touch);

    static constexpr int DEFAULT_PRIORITY = 100;

protected:
    void Reset() override { m_Priority = DEFAULT_PRIORITY; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<KavoLayout::Align> m_Align;
    Engine::Ref<KavoLayout::Scale> m_Scale;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::Camera> m_Camera;
    int m_Priority = 0;
};

}  // namespace KavoBiz
