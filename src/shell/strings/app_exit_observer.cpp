/*
 * Adds the current scene to one named analytics event and leaves all other events as they are.
 */
#include "shell/strings/app_exit_observer.h"

#include <filesystem>

#include "content/navigation/scene_navigator.h"
#include "platform/scene/schema.h"
#include "shell/project/project_info.h"

namespace KavoApp::Analytics {

ENGINE_REGISTER(AppExitObserver, "KavoApp.Analytics.AppExitObserver");

void AppExitObserver::Describe(Engine::Schema<AppExitObserver>& schema) {
    schema.Field("m_Priority", &AppExitObserver::m_Priority);
}

void AppExitObserver::OnTrackEvent(const std::string& eventName, KavoBiz::EventInfo& eventInfo) {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    if (eventName != "App Exit" || !navigator)
        return;
    std::string path = navigator->CurrentScene().AssetPath().value_or("");
    std::shared_ptr<Project::ProjectInfo> info = Project::ProjectInfo::Instance();
    // Missing project info counts as standalone. A standalone project reports just the file name,
    // so "Assets/Project/Scenes/Intro.scene" becomes "Intro"; any other project reports the whole
    // path. A scene without a path gives an empty string.
    bool standalone = !info || info->IsStandaloneProject();
    eventInfo.Set(Key, standalone ? std::filesystem::path(path).stem().string() : path);
}

}  // namespace KavoApp::Analytics
