/*
 * Plays one menu button's part in the intro and in the choice of a baby. OnStart hides the button
 * at scale 0 until the scene controller bounces it in. A touch goes up to that controller, which
 * decides whether it counts and, if so, calls back into Trigger. Trigger bounces the button and
 * starts the routine for the voice line and the "Selected" animation.
 */
#include "pudlet/menu/menu_button.h"

#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/audio/audio_set.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/menu/menu_scene_controller.h"

namespace Pudlet::Menu {

ENGINE_REGISTER(MenuButton, "Pudlet.Menu.MenuButton");

void MenuButton::Describe(Engine::Schema<MenuButton>& schema) {
    schema.Field("BabyName", &MenuButton::m_BabyName);
}

float MenuButton::Scale() const {
    // SetScale writes the same value to x, y and z, so x stands for all three.
    return GetNode().LocalScale().x;
}

void MenuButton::SetScale(float scale) {
    GetNode().SetLocalScale(Engine::Vector3(scale));
}

KavoUtils::BounceScaleBehaviour* MenuButton::Bounce() {
    return Engine::CachedOnNode(m_Bounce, GetNode());
}

KavoMesh::MeshAnimatorMultiplexer* MenuButton::AnimationSwitcher() {
    return Engine::CachedOnNode(m_AnimationSwitcher, GetNode());
}

KavoAudio::AudioSet* MenuButton::AudioSet() {
    return Engine::CachedInChildren(m_AudioSet, GetNode(), true);
}

MenuSceneController* MenuButton::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

void MenuButton::OnStart() {
    if (KavoUtils::BounceScaleBehaviour* bounce = Bounce()) {
        // Init runs while the node still has its authored scale; the button shrinks to 0 only
        // afterwards.
        bounce->Init();
        bounce->SetEnabled(false);
    }
    SetScale(0.0f);
}

void MenuButton::Trigger() {
    if (KavoUtils::BounceScaleBehaviour* bounce = Bounce())
        bounce->Trigger();
    StartRoutine(VoiceoverAsync(), "Voiceover");
}

Engine::Routine MenuButton::VoiceoverAsync() {
    // With the delays as set, the line plays 0.3 s after the press and "Selected" starts at 1.1 s,
    // which leaves 0.9 s before the scene controller navigates at 2.0 s.
    co_await Engine::Seconds(VOICE_DELAY);
    if (KavoAudio::AudioSet* audio = AudioSet())
        audio->Play("Voiceover");
    co_await Engine::Seconds(SELECTED_DELAY);
    if (KavoMesh::MeshAnimatorMultiplexer* mux = AnimationSwitcher())
        mux->Jump(mux->GetAnimator("Selected"));
}

void MenuButton::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {
    // A button with no MenuSceneController above it ignores touches.
    if (MenuSceneController* scene = Scene())
        scene->OnButtonPress(*this);
}

}  // namespace Pudlet::Menu
