#pragma once

#include <memory>
#include <optional>
#include <queue>
#include <string>

#include "foundation/routines/coroutine_helper.h"
#include "platform/device/device.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "shell/project/progress_report.h"
#include "shell/project/project_navigator_state.h"

namespace Engine {
class Template;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoCore::AssetBundles {
class AssetBundleReference;
}

namespace KavoApp::Content {
class ContentInfo;
}

namespace KavoApp {
class LoadingSpinner;
}

namespace KavoApp::Project {

/// Moves the app between the project's own scenes and one open content, always through a loading scene, and to
/// the error scene when a content cannot be opened. One navigation runs at a time, as a routine on this object.
class ProjectNavigator final : public Engine::Component {
public:
    using ContentPointer = std::shared_ptr<Content::ContentInfo>;
    static constexpr const char* DownloadViaWiFiOnlyKey = "KavoApp.Project.ProjectNavigator.DownloadViaWiFiOnly";

    static void Describe(Engine::Schema<ProjectNavigator>& schema);
    /// Made on first use on a persistent object "ProjectNavigator".
    static ProjectNavigator* Instance();
    static ProjectNavigator* ExistingInstance();
    /// Start-up: the default engine-settings snapshots, then the navigator in state Project.
    static void Init();
    static void CreateDefaultSettings();

    ProjectNavigatorState State() const { return m_State; }
    void SetState(ProjectNavigatorState state) { m_State = state; }
    const ContentPointer& ContentInfo() const { return m_ContentInfo; }
    ProjectNavigatorError Error() const { return m_Error; }
    ProgressReport* GetProgressReport() const { return m_ProgressReport.get(); }
    bool IsBusy() const;
    bool IsReady() const { return !IsBusy(); }
    bool DownloadViaWiFiOnly() const;
    void SetDownloadViaWiFiOnly(bool wifiOnly);

    bool CanNavigateToContent(const ContentPointer& contentInfo, bool isNavigationFromContentAuthorized) const;
    bool TryNavigateToContent(const ContentPointer& contentInfo, bool isNavigationFromContentAuthorized);
    /// Raises Engine::InvalidOperation when CanNavigateToContent does not hold.
    void NavigateToContent(const ContentPointer& contentInfo, bool isNavigationFromContentAuthorized);
    bool CanNavigateToProject() const;
    bool TryNavigateToProject();
    /// Raises Engine::InvalidOperation when CanNavigateToProject does not hold.
    void NavigateToProject();
    void NavigateToError(ProjectNavigatorError errorType, std::string adaptorType, std::string errorMessage);

    Engine::Event<ContentPointer> WillNavigateToContent;
    Engine::Event<ContentPointer> NavigateToContentWillLoadAssetBundles;
    Engine::Event<ContentPointer, bool> NavigateToContentDidLoadAssetBundles;
    Engine::Event<ContentPointer> NavigateToContentWillLoadMainScene;
    Engine::Event<ContentPointer, bool> NavigateToContentDidLoadMainScene;
    Engine::Event<ContentPointer> DidNavigateToContent;
    Engine::Event<ContentPointer> WillExitFromContent;
    Engine::Event<ContentPointer> DidExitFromContent;
    Engine::Event<ContentPointer> WillNavigateToProject;
    Engine::Event<ContentPointer> DidNavigateToProject;
    Engine::Event<ContentPointer, std::string, std::string, std::string> WillNavigateToError;
    Engine::Event<ContentPointer, std::string, std::string, std::string> DidNavigateToError;

    /// The spinner of a road, parented here and shown from the out-transition's end to the next in-transition.
    LoadingSpinner* CreateLoadingSpinner(const std::shared_ptr<Engine::Template>& spinnerTemplate,
                                         std::function<int()> progress);

    void SaveScreenAutoRotationAndOrientation();
    void ApplyScreenAutoRotationAndOrientation();
    void ClearScreenAutoRotationAndOrientation();
    bool HasSavedScreenRotation() const { return m_ScreenAutoRotationQueue.has_value(); }
    /// Whether a loaded scene lies inside a content's folder: the folder's own path, then a separator.
    static bool IsSceneInContentFolder(const std::string& scenePath, const std::string& folder);

protected:
    void OnQuit() override;

private:
    using Self = Engine::Ref<ProjectNavigator>;
    KavoUtils::CoroutineHelper& CoroutineHelper();
    static void SetTouchEnabled(bool enabled);
    std::string RefusalText(const char* what, const ContentPointer& content) const;

    static Engine::Routine NavigateToContentImpl(Self self, ContentPointer next);
    static Engine::Routine LoadBundleAsync(Self self, ContentPointer next, bool scene, std::shared_ptr<bool> failed);
    static Engine::Routine NavigateToProjectImpl(Self self);
    static Engine::Routine NavigateToErrorImpl(Self self, ProjectNavigatorError errorType, std::string adaptorType,
                                               std::string errorMessage);
    static Engine::Routine ExitFromContentImpl(Self self, ContentPointer content);
    static Engine::Routine DeactivateContent(Self self, ContentPointer content);
    static Engine::Routine UnloadContentScenes(Self self, ContentPointer content);
    void HandleBundleFailure(const ContentPointer& content, const KavoCore::AssetBundles::AssetBundleReference& bundle);
    void NavigateToScene(const KavoCore::Scenes::SceneReference& scene,
                         const std::shared_ptr<Engine::Template>& transition);
    void ReleaseBundles();

    ContentPointer m_ContentInfo;
    std::unique_ptr<KavoUtils::CoroutineHelper> m_CoroutineHelper;
    ProjectNavigatorState m_State = ProjectNavigatorState::Unknown;
    ProjectNavigatorError m_Error = ProjectNavigatorError::None;
    std::unique_ptr<ProgressReport> m_ProgressReport;
    std::shared_ptr<KavoCore::AssetBundles::AssetBundleReference> m_ResourceAssetBundle;
    std::shared_ptr<KavoCore::AssetBundles::AssetBundleReference> m_SceneAssetBundle;
    std::optional<std::queue<bool>> m_ScreenAutoRotationQueue;
    Engine::ScreenOrientation m_ScreenOrientation = Engine::ScreenOrientation::LandscapeLeft;
};

}  // namespace KavoApp::Project
