/*
 * Asks the immersive plug-in to act on the current activity, once per direct call and, after
 * RegisterWithSceneNavigator, each time the scene navigator is about to change scene.
 */
#include "business/native/immersive_mode_util.h"

#include "business/native/desktop_plugins.h"
#include "business/native/native.h"
#include "content/navigation/scene_navigator.h"
#include "platform/bridge/bridge.h"
#include "platform/scene/schema.h"

namespace KavoBiz {

ENGINE_REGISTER(ImmersiveModeUtil, "KavoBiz.ImmersiveModeUtil");

void ImmersiveModeUtil::Describe(Engine::Schema<ImmersiveModeUtil>&) {}

void ImmersiveModeUtil::ActivateImmersiveMode() {
    std::vector<Engine::BridgeValue> args{Native::CurrentActivity()};
    Engine::Bridge::Get().CallStatic(DesktopPlugins::IMMERSIVE_CLASS, "activateImmersiveMode", args);
}

void ImmersiveModeUtil::RegisterWithSceneNavigator() {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    // Without a navigator nothing is subscribed and nothing here tries again, so the navigator has
    // to exist first.
    if (!navigator)
        return;
    navigator->OnWillNavigateToScene.Subscribe([](KavoNavigation::SceneController*) { ActivateImmersiveMode(); });
}

}  // namespace KavoBiz
