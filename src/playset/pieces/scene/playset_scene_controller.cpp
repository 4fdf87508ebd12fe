/*
 * Drives a playset scene frame by frame and joins it to a shell known only through type names.
 * Each late update reads the pause flag, runs the steps in a fixed order while it is clear, and
 * then sets the sound gates from the same flag, so sound follows the pause without an event of its
 * own. Managers reached through Instance() and controllers found among the children may be absent,
 * and their step is then skipped. Calls to the shell go through the type registry, and a missing
 * type, button or navigator ends the method early.
 */
#include "playset/pieces/scene/playset_scene_controller.h"

#include <any>
#include <functional>
#include <string_view>

#include "foundation/audio/audio_player.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/type_info.h"
#include "playset/pieces/props/stagings/stagings.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/rigs/audio/audio_on_enable.h"
#include "playset/rigs/audio/music_manager.h"
#include "playset/rigs/audio/socket_audio.h"
#include "playset/rigs/panning/pan_controller.h"
#include "playset/rigs/rigs/rig_manager.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Scene {

ENGINE_REGISTER(PlaysetSceneController, "KavoPlayset.Scene.PlaysetSceneController");

namespace {

// The shell's members, reached by name so that the playset needs no build-time reference to the shell.
constexpr std::string_view HOME_BUTTON_TYPE = "KavoApp.HomeButton";
constexpr std::string_view PROJECT_NAVIGATOR_TYPE = "KavoApp.Project.ProjectNavigator";

// The first component of the named type on the node or its active children.
Engine::Component* FindByTypeName(Engine::Node& node, const Engine::TypeInfo& type) {
    for (Engine::Component* component : node.GetComponentsInChildren<Engine::Component>()) {
        // The type info may be null; such a component is passed over, not compared.
        const Engine::TypeInfo* info = Engine::TypeRegistry::Of(*component);
        if (info && info->Is(type))
            return component;
    }
    return nullptr;
}

}  // namespace

void PlaysetSceneController::Describe(Engine::Schema<PlaysetSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Operation("OnHomeButtonClick", &PlaysetSceneController::OnHomeButtonClick);
}

// The switches are static, not held per scene, so a value set by one controller holds for the
// whole playset until the next call.
void PlaysetSceneController::SetSoundGates(bool open) {
    Audio::AudioOnEnable::SetIsEnabled(open);
    Audio::MusicManager::SetIsEnabled(open);
    Audio::SocketAudio::SetIsEnabled(open);
}

void PlaysetSceneController::OnWake() {
    Engine::Time::SetTargetFrameRate(FRAME_RATE_TARGET);
    // Closed until the first unpaused frame, so that nothing sounds while the scene wakes and starts.
    SetSoundGates(false);
    KavoNavigation::SceneController::OnWake();
}

void PlaysetSceneController::OnSceneWillTransitionIn(KavoNavigation::SceneController*,
                                                     KavoNavigation::SceneTransition*) {
    // The fade begins when the transition is about to start, whereas the home button is wired only
    // once it has ended.
    if (Audio::MusicManager* music = Audio::MusicManager::Instance())
        music->FadeIn();
}

void PlaysetSceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController*,
                                                    KavoNavigation::SceneTransition*) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(HOME_BUTTON_TYPE);
    Engine::Component* button = type ? FindByTypeName(GetNode(), *type) : nullptr;
    if (!button)
        return;
    // The action outlives this call, so it holds a Ref and checks it on each click instead of
    // capturing a bare this. It is stored as std::function<void()> first because std::any keeps
    // the exact type put in; the bare lambda would go in as its own closure type.
    std::function<void()> action = [self = Engine::Ref<PlaysetSceneController>(this)] {
        if (PlaysetSceneController* alive = self.Get())
            alive->OnHomeButtonClick();
    };
    // The button is shown only after it has accepted its action, so it does not appear without
    // one.
    if (!type->Call("SetAction", button, std::any(action)))
        return;
    type->Call("Show", button);
}

void PlaysetSceneController::OnHomeButtonClick() {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(PROJECT_NAVIGATOR_TYPE);
    std::optional<std::any> instance = type ? type->Call("Instance", nullptr) : std::nullopt;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The result
    // must hold exactly an Engine::Object*, and that pointer can itself be null, hence the two
    // checks below.
    Engine::Object* const* navigator = instance ? std::any_cast<Engine::Object*>(&*instance) : nullptr;
    if (!navigator || !*navigator)
        return;
    // The fade starts before the navigator is asked, and is not undone if it refuses.
    if (Audio::MusicManager* music = Audio::MusicManager::Instance())
        music->FadeOut();
    // An empty result, or one that does not hold a bool, counts as a refusal.
    std::optional<std::any> can = type->Call("CanNavigateToProject", *navigator);
    const bool* allowed = can ? std::any_cast<bool>(&*can) : nullptr;
    if (!allowed || !*allowed)
        return;
    type->Call("NavigateToProject", *navigator);
}

// The frame

Panning::PanController* PlaysetSceneController::PanController() {
    // Searched for whenever the cached reference is empty, so a scene without a pan controller
    // repeats the search on each unpaused frame. StagingController works the same way.
    if (!m_PanController)
        m_PanController = GetNode().GetComponentInChildren<Panning::PanController>();
    return m_PanController.Get();
}

Stagings::StagingController* PlaysetSceneController::StagingController() {
    if (!m_StagingController)
        m_StagingController = GetNode().GetComponentInChildren<Stagings::StagingController>();
    return m_StagingController.Get();
}

void PlaysetSceneController::OnLateUpdate() {
    // The flag is read once for the whole block: a pause set by one step does not stop the later
    // ones, it only closes the gates below.
    if (!m_IsPaused) {
        InitStagings();
        UpdateRigs();
        UpdateSpots();
        UpdateSockets();
        UpdatePan();
    }
    // A pause set during the steps above counts already.
    SetSoundGates(!m_IsPaused);
}

void PlaysetSceneController::InitStagings() {
    Stagings::StagingController* stagings = StagingController();
    if (!stagings)
        return;
    // Each does its work once per scene and returns at once afterwards.
    stagings->InitStagings();
    // Presenting follows directly, so the first unpaused frame has done both before the rigs
    // update.
    stagings->PresentStaging();
}

void PlaysetSceneController::UpdateRigs() {
    // The manager is asked for on each frame, not cached, so one that appears or goes away between
    // frames is handled; spots and sockets do the same.
    if (Rigs::RigManager* rigs = Rigs::RigManager::Instance())
        rigs->UpdateRigs();
}

void PlaysetSceneController::UpdateSpots() {
    if (Spots::SpotManager* spots = Spots::SpotManager::Instance())
        spots->UpdateDrivers();
}

void PlaysetSceneController::UpdateSockets() {
    if (Sockets::SocketManager* sockets = Sockets::SocketManager::Instance())
        sockets->UpdateDrivers();
}

void PlaysetSceneController::UpdatePan() {
    if (Panning::PanController* pan = PanController())
        pan->UpdatePan();
}

}  // namespace KavoPlayset::Scene
