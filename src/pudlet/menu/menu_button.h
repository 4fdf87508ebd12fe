/*
 * Declares the menu button as a touch observer that reports presses and leaves the decision to its
 * scene controller. The components it works with are looked up on demand and cached, so code
 * should go through the accessors and not read the cached references.
 */
#pragma once

#include "foundation/touch/touch_area_observer.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/world/baby_names.h"

namespace KavoAudio {
class AudioSet;
}
namespace KavoMesh {
class MeshAnimatorMultiplexer;
}
namespace KavoUtils {
class BounceScaleBehaviour;
}

namespace Pudlet::Menu {

// This header and the scene controller's only forward-declare each other's class, so neither
// includes the other.
class MenuSceneController;

/// One baby's button in the menu: pops in, and when chosen bounces, says its line and shows "Selected".
class MenuButton : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<MenuButton>& schema);

    BabyPuppet::BabyName GetBabyName() const { return m_BabyName; }
    float Scale() const;
    void SetScale(float scale);
    // Public because the scene controller's intro bounces the button through it, without the voice
    // line that Trigger adds.
    KavoUtils::BounceScaleBehaviour* Bounce();

    // Called by the scene controller once it has accepted the press; OnTouchDown does not call it
    // directly.
    void Trigger();

    // Only the press chooses a baby, so sliding onto the button, leaving it or lifting the finger
    // does nothing.
    void OnTouchCancelled(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchDown(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchExit(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchUp(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override {}

    static constexpr float VOICE_DELAY = 0.3f;     // seconds from the press to the line
    static constexpr float SELECTED_DELAY = 0.8f;  // seconds from the line to "Selected"

protected:
    void OnStart() override;

private:
    Engine::Routine VoiceoverAsync();
    KavoMesh::MeshAnimatorMultiplexer* AnimationSwitcher();
    KavoAudio::AudioSet* AudioSet();
    MenuSceneController* Scene();

    // Passed on as the active baby when this button is pressed.
    BabyPuppet::BabyName m_BabyName = BabyPuppet::BabyName::Wubbin;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_AnimationSwitcher;
    Engine::Ref<KavoUtils::BounceScaleBehaviour> m_Bounce;
    Engine::Ref<KavoAudio::AudioSet> m_AudioSet;
    Engine::Ref<MenuSceneController> m_Scene;
};

}  // namespace Pudlet::Menu
