/*
 * Creates the Java player helper from a startup hook and hands it out through Object(), which
 * gives null until Initialize has run.
 */
#include "shell/android_player_helper.h"

#include "platform/bridge/bridge.h"
#include "platform/scene/startup_hooks.h"

namespace KavoApp::Utils {
namespace {

std::shared_ptr<Engine::BridgeObject>& Stored() {
    // Local to the function, so it is constructed on first use whatever the order of static
    // initialisation.
    static std::shared_ptr<Engine::BridgeObject> helper;
    return helper;
}

}  // namespace

ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &AndroidPlayerHelper::Initialize);

void AndroidPlayerHelper::Initialize() {
    Stored() = Engine::Bridge::Get().New(JAVA_CLASS);
}

const std::shared_ptr<Engine::BridgeObject>& AndroidPlayerHelper::Object() {
    return Stored();
}

}  // namespace KavoApp::Utils
