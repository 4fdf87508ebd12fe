/*
 * Moves the app between the project scene, one active content and an error scene, as a state
 * machine whose moves are coroutines. A public call checks the state, sets a travelling state and
 * starts a routine; the routine shows a spinner and a loading scene, swaps bundles, settings and
 * scenes, and sets a settled state at its end. The content routine hands over to the error routine
 * when a resource cannot be had. The active content and its two bundle references are shared by
 * the routines, and stay set in the error state so that the next move can clean them up.
 */
#include "shell/project/project_navigator.h"

#include "animation/mesh_sets/mesh_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/asset_bundle_reference.h"
#include "content/navigation/scene_navigator.h"
#include "content/navigation/scene_transition.h"
#include "content/resources/scene_map.h"
#include "foundation/layout/layout_component.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/startup_hooks.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "shell/content/content_info.h"
#include "shell/content/engine_settings.h"
#include "shell/debug_context.h"
#include "shell/loading_spinner.h"
#include "shell/persistent_instance.h"
#include "shell/project/project_info.h"
#include "shell/project/wait_conditions.h"

namespace KavoApp::Project {

ENGINE_REGISTER(ProjectNavigator, "KavoApp.Project.ProjectNavigator");
// Init has to run before a navigation call: it creates the progress report that NavigateToContent
// and NavigateToProject dereference, and sets the Project state from which a content can be
// entered.
ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &ProjectNavigator::Init);

namespace {

using KavoCore::AssetBundles::AssetBundleAdaptorType;
using KavoCore::AssetBundles::AssetBundleMap;
using KavoCore::AssetBundles::AssetBundleReference;
using KavoNavigation::SceneNavigator;

constexpr const char* CONTENT_ROAD = "NavigateToContent";
constexpr const char* PROJECT_ROAD = "NavigateToProject";
constexpr const char* ERROR_ROAD = "NavigateToError";
// Compared as a whole with the error text of a bundle in HandleBundleFailure, so it must match
// that text character for character.
constexpr const char* LOW_DISK_SPACE_ERROR = "KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor.LowDiskSpaceError";
constexpr int ROTATION_FLAGS = 4;

Engine::Ref<ProjectNavigator> s_Instance;

KavoNavigation::SceneTransition* MakeTransition(const std::shared_ptr<Engine::Template>& transition) {
    if (!transition)
        return nullptr;
    // Works on a fresh clone, so the template itself stays untouched. A clone without a
    // SceneTransition is destroyed at once, since the null result would leave the caller no way to
    // reach it.
    Engine::Node& clone = Engine::Node::Clone(transition->Root());
    auto* made = clone.GetComponent<KavoNavigation::SceneTransition>();
    if (!made)
        Engine::Node::Destroy(clone);
    return made;
}

}  // namespace

// The enum's numeric value is the index into the table, so the names must stay in the order of the
// enumerators. A value past the end gives "Unknown" instead of reading beyond the array.
const char* ToString(ProjectNavigatorState state) {
    static const char* const NAMES[] = {
        "Unknown", "Project", "NavigateToContent", "Content", "NavigateToProject", "NavigateToError", "Error"};
    auto index = static_cast<size_t>(state);
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}

const char* ToString(ProjectNavigatorError error) {
    static const char* const NAMES[] = {
        "None", "OdrLoadingCancelled", "OdrErrorNoWiFi", "OdrErrorNoInternet", "OdrErrorUnknown", "LowDiskSpace"};
    auto index = static_cast<size_t>(error);
    return index < std::size(NAMES) ? NAMES[index] : "None";
}

void ProjectNavigator::Describe(Engine::Schema<ProjectNavigator>& schema) {
    // A playset reaches the way back by these names alone, as it may not know the shell's classes.
    schema.StaticOperation("Instance", &ProjectNavigator::Instance);
    schema.Operation("CanNavigateToProject", &ProjectNavigator::CanNavigateToProject);
    schema.Operation("NavigateToProject", &ProjectNavigator::NavigateToProject);
}

// Creates the navigator on first use, and again if the reference has become empty.
// ExistingInstance below is for callers that must not cause a creation, and can return null.
ProjectNavigator* ProjectNavigator::Instance() {
    if (!s_Instance)
        s_Instance = &CreatePersistent<ProjectNavigator>("ProjectNavigator");
    return s_Instance.Get();
}

ProjectNavigator* ProjectNavigator::ExistingInstance() {
    return s_Instance.Get();
}

void ProjectNavigator::CreateDefaultSettings() {
    Content::DynamicsManager::CreateDefaultDynamicsManager();
    Content::Physics2DSettings::CreateDefaultPhysics2DSettings();
    Content::TimeManager::CreateDefaultTimeManager();
}

void ProjectNavigator::Init() {
    CreateDefaultSettings();
    ProjectNavigator* navigator = Instance();
    navigator->m_ContentInfo.reset();
    navigator->m_ProgressReport = std::make_unique<ProgressReport>();
    navigator->m_State = ProjectNavigatorState::Project;
}

KavoUtils::CoroutineHelper& ProjectNavigator::CoroutineHelper() {
    if (!m_CoroutineHelper)
        m_CoroutineHelper = std::make_unique<KavoUtils::CoroutineHelper>(*this);
    return *m_CoroutineHelper;
}

// The three settled states are busy only while the scene navigator still is; the travelling states
// and Unknown are busy regardless. This is what makes the navigation calls refuse a second move
// during a running one.
bool ProjectNavigator::IsBusy() const {
    switch (m_State) {
        case ProjectNavigatorState::Project:
        case ProjectNavigatorState::Content:
        case ProjectNavigatorState::Error: {
            SceneNavigator* navigator = SceneNavigator::Instance();
            return navigator && navigator->IsBusy();
        }
        default:
            return true;
    }
}

bool ProjectNavigator::DownloadViaWiFiOnly() const {
    // The default of 1 means WiFi only until a choice is stored. A stored value other than 1 reads
    // as false.
    return Engine::Preferences::GetInt(DownloadViaWiFiOnlyKey, 1) == 1;
}

void ProjectNavigator::SetDownloadViaWiFiOnly(bool wifiOnly) {
    Engine::Preferences::SetInt(DownloadViaWiFiOnlyKey, wifiOnly ? 1 : 0);
}

bool ProjectNavigator::CanNavigateToContent(const ContentPointer& contentInfo,
                                            bool isNavigationFromContentAuthorized) const {
    if (IsBusy())
        return false;
    switch (m_State) {
        case ProjectNavigatorState::Project:
        case ProjectNavigatorState::Error:
            return true;
        case ProjectNavigatorState::Content:
            // Going straight from one content to another needs the caller's explicit permission
            // and a different target. The comparison is between pointers, so asking for the
            // content that is already active is refused.
            return isNavigationFromContentAuthorized && m_ContentInfo && contentInfo && contentInfo != m_ContentInfo;
        default:
            return false;
    }
}

bool ProjectNavigator::TryNavigateToContent(const ContentPointer& contentInfo, bool isNavigationFromContentAuthorized) {
    if (!CanNavigateToContent(contentInfo, isNavigationFromContentAuthorized))
        return false;
    NavigateToContent(contentInfo, isNavigationFromContentAuthorized);
    return true;
}

std::string ProjectNavigator::RefusalText(const char* what, const ContentPointer& content) const {
    return std::string("Cannot navigate to ") + what + ". Is Ready? " + (IsReady() ? "True" : "False") +
           " | Current State: " + ToString(m_State) + " | Content Info: " + (content ? content->ToString() : "");
}

// Throws when the move is not allowed; TryNavigateToContent makes the same check first and returns
// false instead. The state changes before the coroutine starts, so IsBusy is already true for a
// call made while the routine is running.
void ProjectNavigator::NavigateToContent(const ContentPointer& contentInfo, bool isNavigationFromContentAuthorized) {
    if (!CanNavigateToContent(contentInfo, isNavigationFromContentAuthorized))
        throw Engine::InvalidOperation(RefusalText("content", contentInfo));
    m_ProgressReport->Reset();
    m_State = ProjectNavigatorState::NavigateToContent;
    CoroutineHelper().StartCoroutine(CONTENT_ROAD, NavigateToContentImpl(Self(this), contentInfo));
}

// Error is accepted as a starting point as well as Content, so the user can get back to the
// project after a failed load.
bool ProjectNavigator::CanNavigateToProject() const {
    return !IsBusy() && (m_State == ProjectNavigatorState::Content || m_State == ProjectNavigatorState::Error);
}

bool ProjectNavigator::TryNavigateToProject() {
    if (!CanNavigateToProject())
        return false;
    NavigateToProject();
    return true;
}

void ProjectNavigator::NavigateToProject() {
    if (!CanNavigateToProject())
        throw Engine::InvalidOperation(RefusalText("project", m_ContentInfo));
    m_ProgressReport->Reset();
    m_State = ProjectNavigatorState::NavigateToProject;
    CoroutineHelper().StartCoroutine(PROJECT_ROAD, NavigateToProjectImpl(Self(this)));
}

// Makes no check of the state, unlike the two calls above, because it is called from within the
// content routine, while the navigator counts as busy.
void ProjectNavigator::NavigateToError(ProjectNavigatorError errorType, std::string adaptorType,
                                       std::string errorMessage) {
    m_State = ProjectNavigatorState::NavigateToError;
    CoroutineHelper().StartCoroutine(
        ERROR_ROAD, NavigateToErrorImpl(Self(this), errorType, std::move(adaptorType), std::move(errorMessage)));
}

void ProjectNavigator::SetTouchEnabled(bool enabled) {
    // Uses ExistingInstance, so switching touch on or off has no effect when there is no
    // dispatcher.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->SetEnabled(enabled);
}

void ProjectNavigator::NavigateToScene(const KavoCore::Scenes::SceneReference& scene,
                                       const std::shared_ptr<Engine::Template>& transition) {
    SceneNavigator* navigator = SceneNavigator::Instance();
    if (!navigator)
        return;
    // The template is cloned twice because the scene navigator takes two transition objects for
    // one move, and a single clone would be shared between them.
    navigator->NavigateToScene(scene, MakeTransition(transition), MakeTransition(transition), nullptr, true, true);
}

// A bare prefix test would let ".../Pudlet" claim the scenes of ".../PudletFree/".
bool ProjectNavigator::IsSceneInContentFolder(const std::string& path, const std::string& folder) {
    // The size test also guards the index below: the path must be longer than the folder, so
    // path[folder.size()] is a real character. An empty folder matches nothing, where a plain
    // prefix test would match every scene.
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    // With folder "Assets/Pudlet" (13 characters), "Assets/Pudlet/Main" has '/' at index 13 and
    // matches, while "Assets/PudletFree/Main" has 'F' there and does not. A folder that already
    // ends in '/' has had its boundary compared above.
    return folder.back() == '/' || path[folder.size()] == '/';
}

// The loading spinner

LoadingSpinner* ProjectNavigator::CreateLoadingSpinner(const std::shared_ptr<Engine::Template>& spinnerTemplate,
                                                       std::function<int()> progress) {
    LoadingSpinner* spinner = nullptr;
    if (spinnerTemplate) {
        Engine::Node& clone = Engine::Node::Clone(spinnerTemplate->Root());
        // The clone stays hidden for now; the OnSceneDidTransitionOut handler below activates the
        // spinner once the old scene has gone out.
        clone.SetActive(false);
        spinner = clone.GetComponentInChildren<LoadingSpinner>(true);
        if (!spinner)
            Engine::Node::Destroy(clone);
    }
    if (!spinner)
        spinner = LoadingSpinner::Create();
    if (!spinner)
        return nullptr;
    Engine::Node& node = spinner->GetNode();
    // Hangs the spinner under the navigator's own node, so that it does not belong to one of the
    // scenes being swapped.
    node.SetParent(&GetNode(), false);
    for (auto* layout : node.GetComponentsInChildren<KavoLayout::LayoutComponent>(true))
        layout->ApplyOnUpdate = true;
    // The project road passes no progress function, which turns the text off; the content road
    // passes one that returns a percentage.
    if (progress) {
        spinner->SetIsProgressTextEnabled(true);
        spinner->UpdateProgressImpl = std::move(progress);
    } else {
        spinner->SetIsProgressTextEnabled(false);
    }
    SceneNavigator* navigator = SceneNavigator::Instance();
    if (!navigator)
        return spinner;
    // A move has two arrivals: first the loading scene, then the destination. The flag is false
    // during the first, so the spinner stays, and is set once that arrival is complete, so the
    // start of the second destroys the spinner. The two handlers share it through the pointer, as
    // they outlive this call.
    auto mayShutDown = std::make_shared<bool>(false);
    Engine::Ref<LoadingSpinner> held(spinner);
    // A handler needs its own connection to unsubscribe, but that connection exists only after
    // Subscribe has returned. The shared pointer lets the lambda capture the place first and find
    // the value there later.
    auto didOut = std::make_shared<Engine::Connection>();
    auto willIn = std::make_shared<Engine::Connection>();
    auto didIn = std::make_shared<Engine::Connection>();
    *didOut = navigator->OnSceneDidTransitionOut.Subscribe(
        [held, didOut](KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
            if (LoadingSpinner* shown = held.Get())
                shown->GetNode().SetActive(true);
            if (auto* navigator = SceneNavigator::Instance())
                navigator->OnSceneDidTransitionOut.Unsubscribe(*didOut);
        });
    *willIn = navigator->OnSceneWillTransitionIn.Subscribe(
        [held, willIn, mayShutDown](KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
            LoadingSpinner* shown = held.Get();
            // The first arrival ends here with the subscription kept, because the spinner is still
            // needed until the destination comes in.
            if (!shown || !*mayShutDown)
                return;
            Engine::Node::Destroy(shown->GetNode());
            if (auto* navigator = SceneNavigator::Instance())
                navigator->OnSceneWillTransitionIn.Unsubscribe(*willIn);
        });
    *didIn = navigator->OnSceneDidTransitionIn.Subscribe(
        [didIn, mayShutDown](KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) {
            *mayShutDown = true;
            if (auto* navigator = SceneNavigator::Instance())
                navigator->OnSceneDidTransitionIn.Unsubscribe(*didIn);
        });
    return spinner;
}

// The content road

Engine::Routine ProjectNavigator::NavigateToContentImpl(Self self, ContentPointer next) {
    // The parameters are taken by value so that they live in the coroutine's frame; references
    // could dangle after the first suspension.
    if (!SceneNavigator::Instance())
        co_return;
    SetTouchEnabled(false);
    self->WillNavigateToContent(next);
    std::shared_ptr<ProjectInfo> info = ProjectInfo::Instance();
    Engine::Ref<ProjectNavigator> weak = self;
    // The spinner may ask for progress after the navigator has gone, so the callback tests the
    // reference and then reports 0. The cast cuts off the fraction: 0.5 gives 50 and 0.999 gives
    // 99.
    self->CreateLoadingSpinner(info ? info->NavigateToContentLoadingSpinner() : nullptr, [weak]() {
        ProjectNavigator* navigator = weak.Get();
        ProgressReport* report = navigator ? navigator->GetProgressReport() : nullptr;
        return report ? static_cast<int>(report->TotalProgress() * 100.0f) : 0;
    });
    if (info)
        self->NavigateToScene(info->NavigateToContentScene(), info->NavigateToContentTransition());
    // Waits for the loading scene to be in place before the old content is taken apart behind it.
    // The instance is fetched anew on each pass because it may disappear between frames.
    while (SceneNavigator::Instance() && SceneNavigator::Instance()->IsBusy())
        co_await Engine::NextFrame();
    // Coming from a content, or from an error that left one set, the old content is fully exited
    // first; that path unloads unused assets itself. The other branch does just the unloading.
    if (self->m_ContentInfo) {
        co_await ExitFromContentImpl(self, self->m_ContentInfo);
    } else {
        std::shared_ptr<Engine::AsyncOperation> unload = Engine::Resources::UnloadUnusedAssets();
        co_await unload;
    }
    // Set before anything is loaded, so that after a failure the error state still knows which
    // content to deactivate and release.
    self->m_ContentInfo = next;
    // Must come after the exit above, which clears the saved rotation, and before the content's
    // activation hook, which could change it. The error road puts these values back.
    self->SaveScreenAutoRotationAndOrientation();
    next->OnProjectNavigatorWillActivateContent();
    // The content's settings are applied before its scenes load; DeactivateContent applies the
    // defaults again on leaving.
    next->GetDynamicsManager()->Push();
    next->GetPhysics2DSettings()->Push();
    next->GetTimeManager()->Push();

    AssetBundleMap& map = AssetBundleMap::Instance();
    // The availability query is made when at least one of the two bundles comes from on-demand
    // resources; other contents go straight to loading.
    if (map.GetAdaptorType(next->ResourceAssetBundleName()) == AssetBundleAdaptorType::OnDemandResources ||
        map.GetAdaptorType(next->SceneAssetBundleName()) == AssetBundleAdaptorType::OnDemandResources) {
        DebugContext::Log(Engine::LogType::Log, "ProjectNavigator-> Querying For Content Resource Availability.");
        auto query = ResourceQueryYieldInstruction::Create(
            self.Get(), {next->ResourceAssetBundleName(), next->SceneAssetBundleName()});
        co_await query;
        bool available = query->IsResourceAvailable();
        query->Dispose();
        // Missing resources alone are no failure: with the internet reachable, loading goes ahead
        // below. Without it, the move ends here and the error road takes over before a bundle is
        // requested.
        if (!available) {
            auto reachability = InternetReachabilityYieldInstruction::Create(self.Get());
            co_await reachability;
            bool reachable = reachability->IsInternetReachable();
            ProjectNavigatorError error = reachability->Error();
            reachability->Dispose();
            if (!reachable) {
                self->m_Error = error;
                self->NavigateToError(self->m_Error, "", "Internet is not reachable.");
                co_return;
            }
        }
    }

    self->NavigateToContentWillLoadAssetBundles(next);
    if (KavoCore::AssetBundles::AssetBundleOptions::UseAssetBundlesInEditor) {
        // The awaited routine returns no result here, so it reports through this shared flag. On
        // failure it has already started the error road, and this routine must stop without
        // touching the state again.
        auto failed = std::make_shared<bool>(false);
        co_await LoadBundleAsync(self, next, false, failed);
        if (*failed)
            co_return;
        co_await LoadBundleAsync(self, next, true, failed);
        if (*failed)
            co_return;
    }
    self->NavigateToContentDidLoadAssetBundles(next, true);
    next->OnProjectNavigatorDidActivateContent();
    self->NavigateToContentWillLoadMainScene(next);
    KavoNavigation::SceneReference main = next->MainScene();
    // Loads the main scene while the loading scene is still showing; the transition to it begins
    // only after SceneIsLoaded reports true.
    if (SceneNavigator* navigator = SceneNavigator::Instance())
        navigator->LoadScene(main);
    // Third of the three progress steps: index 0 was the resource bundle and 1 the scene bundle,
    // matching the Count of 3 set in LoadBundleAsync.
    self->m_ProgressReport->Index = 2;
    self->m_ProgressReport->Item = std::make_shared<LoadSceneProgressReportItem>(next->MainScene());
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->SceneIsLoaded(main))
        co_await Engine::NextFrame();
    SetTouchEnabled(true);
    self->NavigateToContentDidLoadMainScene(next, true);
    if (info)
        self->NavigateToScene(next->MainScene(), info->NavigateToContentTransition());
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->IsReady())
        co_await Engine::NextFrame();
    self->m_ProgressReport->Reset();
    // The state settles after the last transition, so IsBusy holds until then, and before
    // DidNavigateToContent, so that hook already sees Content.
    self->m_State = ProjectNavigatorState::Content;
    self->DidNavigateToContent(next);
}

Engine::Routine ProjectNavigator::LoadBundleAsync(Self self, ContentPointer next, bool scene,
                                                  std::shared_ptr<bool> failed) {
    // A reference into the content object, which stays valid across the await because the frame
    // holds its own pointer in next.
    const std::string& name = scene ? next->SceneAssetBundleName() : next->ResourceAssetBundleName();
    DebugContext::Log(Engine::LogType::Log,
                      "ProjectNavigator-> Finding or creating reference to asset bundle: " + name);
    std::shared_ptr<AssetBundleReference> reference = AssetBundleReference::FindOrCreateReference(name);
    // Retained and stored in the member before the wait, so ReleaseBundles can balance the count
    // even if loading fails or the app quits halfway.
    reference->Retain();
    (scene ? self->m_SceneAssetBundle : self->m_ResourceAssetBundle) = reference;
    if (!scene)
        self->m_ProgressReport->Count = 3;
    self->m_ProgressReport->Index = scene ? 1 : 0;
    self->m_ProgressReport->Item = std::make_shared<LoadAssetBundleProgressReportItem>(reference);
    co_await reference;
    DebugContext::Log(Engine::LogType::Log,
                      "ProjectNavigator-> Completed finding or creating reference to asset bundle: " + name);
    if (!reference->Error().empty()) {
        *failed = true;
        self->HandleBundleFailure(next, *reference);
    }
}

void ProjectNavigator::HandleBundleFailure(const ContentPointer& content, const AssetBundleReference& bundle) {
    const std::string& text = bundle.Error();
    DebugContext::Log(Engine::LogType::Error, text);
    // The text picks a first guess at the cause, with OdrErrorUnknown for an unrecognised one; the
    // hosted case below may overrule it.
    if (text == LOW_DISK_SPACE_ERROR)
        m_Error = ProjectNavigatorError::LowDiskSpace;
    else if (text == KavoCore::AssetBundles::AssetBundleAdaptorError::NoInternet)
        m_Error = ProjectNavigatorError::OdrErrorNoInternet;
    else
        m_Error = ProjectNavigatorError::OdrErrorUnknown;
    AssetBundleAdaptorType type = AssetBundleMap::Instance().GetAdaptorType(bundle.AssetBundleName());
    // For a hosted bundle the state of the network explains more than the text. With an
    // unrecognised text, carrier data and the WiFi-only preference on, OdrErrorUnknown becomes
    // OdrErrorNoWiFi; with the preference off it stays OdrErrorUnknown.
    if (type == AssetBundleAdaptorType::HostedAssetBundle) {
        Engine::NetworkReachability reachability = Engine::Device::Reachability();
        if (reachability == Engine::NetworkReachability::NotReachable)
            m_Error = ProjectNavigatorError::OdrErrorNoInternet;
        else if (reachability == Engine::NetworkReachability::ViaCarrierDataNetwork && DownloadViaWiFiOnly())
            m_Error = ProjectNavigatorError::OdrErrorNoWiFi;
    }
    NavigateToContentDidLoadAssetBundles(content, false);
    NavigateToError(m_Error, KavoCore::AssetBundles::ToString(type), text);
}

// The project road

Engine::Routine ProjectNavigator::NavigateToProjectImpl(Self self) {
    if (!SceneNavigator::Instance())
        co_return;
    // Kept in a local because DeactivateContent resets the member, while the hook at the end still
    // has to name the content that was left.
    ContentPointer content = self->m_ContentInfo;
    SetTouchEnabled(false);
    self->WillNavigateToProject(content);
    std::shared_ptr<ProjectInfo> info = ProjectInfo::Instance();
    self->CreateLoadingSpinner(info ? info->NavigateToProjectLoadingSpinner() : nullptr, nullptr);
    if (info)
        self->NavigateToScene(info->NavigateToProjectScene(), info->NavigateToProjectTransition());
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->IsReady())
        co_await Engine::NextFrame();
    // Runs once the loading scene is ready, so the content's scenes can be unloaded without being
    // on display.
    co_await ExitFromContentImpl(self, content);
    KavoNavigation::SceneReference main = info ? info->MainScene() : KavoNavigation::SceneReference{};
    if (SceneNavigator* navigator = SceneNavigator::Instance())
        navigator->LoadScene(main);
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->SceneIsLoaded(main))
        co_await Engine::NextFrame();
    SetTouchEnabled(true);
    if (info)
        self->NavigateToScene(info->MainScene(), info->NavigateToProjectTransition());
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->IsReady())
        co_await Engine::NextFrame();
    self->m_State = ProjectNavigatorState::Project;
    self->DidNavigateToProject(content);
}

// The error road

Engine::Routine ProjectNavigator::NavigateToErrorImpl(Self self, ProjectNavigatorError errorType,
                                                      std::string adaptorType, std::string errorMessage) {
    // The content road switched touch off and stopped before switching it on again; without this
    // the error scene would take no input.
    SetTouchEnabled(true);
    std::string errorName = ToString(errorType);
    self->WillNavigateToError(self->m_ContentInfo, errorName, adaptorType, errorMessage);
    std::shared_ptr<ProjectInfo> info = ProjectInfo::Instance();
    if (info)
        self->NavigateToScene(info->NavigateToErrorScene(), info->NavigateToErrorTransition());
    while (SceneNavigator::Instance() && !SceneNavigator::Instance()->IsReady())
        co_await Engine::NextFrame();
    // Restores the rotation saved before the content's activation hook ran. The content and its
    // bundles stay held here until the next move exits it.
    self->ApplyScreenAutoRotationAndOrientation();
    self->m_State = ProjectNavigatorState::Error;
    self->DidNavigateToError(self->m_ContentInfo, errorName, adaptorType, errorMessage);
}

// Leaving a content

Engine::Routine ProjectNavigator::ExitFromContentImpl(Self self, ContentPointer content) {
    // The two hooks frame the whole exit. The content is passed by value, which keeps it alive for
    // the later steps after DeactivateContent has reset the member.
    self->WillExitFromContent(content);
    co_await DeactivateContent(self, content);
    co_await UnloadContentScenes(self, content);
    self->ClearScreenAutoRotationAndOrientation();
    self->DidExitFromContent(content);
}

Engine::Routine ProjectNavigator::DeactivateContent(Self self, ContentPointer content) {
    if (content)
        content->OnProjectNavigatorWillDeactivateContent();
    if (KavoEngine::MeshLoader* loader = KavoEngine::MeshLoader::Instance()) {
        // Pending mesh loads are cancelled and given a frame before their bundles are released
        // below.
        loader->CancelAllLoadOperations();
        co_await Engine::NextFrame();
    }
    // The bundles and the content pointer are let go before UnloadUnusedAssets, since assets still
    // referenced would not count as unused.
    self->ReleaseBundles();
    self->m_ContentInfo.reset();
    // Puts back the defaults that CreateDefaultSettings prepared at startup, in place of the
    // settings the content pushed.
    Content::DynamicsManager::DefaultDynamicsManager->Push();
    Content::Physics2DSettings::DefaultPhysics2DSettings->Push();
    Content::TimeManager::DefaultTimeManager->Push();
    std::shared_ptr<Engine::AsyncOperation> unload = Engine::Resources::UnloadUnusedAssets();
    co_await unload;
    if (content)
        content->OnProjectNavigatorDidDeactivateContent();
    co_await Engine::NextFrame();
}

Engine::Routine ProjectNavigator::UnloadContentScenes(Self self, ContentPointer content) {
    std::string folder = content ? content->SubmodulePath().value_or("") : "";
    // The paths are copied out first, because unloading changes the world's scene list and would
    // disturb a loop running over it.
    std::vector<std::string> paths;
    for (const auto& scene : Engine::World::Get().Scenes())
        if (IsSceneInContentFolder(scene->Path(), folder))
            paths.push_back(scene->Path());
    for (const std::string& path : paths) {
        KavoCore::Scenes::SceneReference reference = KavoCore::Scenes::SceneMap::GetSceneReference(path);
        // A scene whose reference carries no Guid is left loaded and the loop moves on to the next
        // path.
        if (!reference.Guid() || reference.Guid()->empty())
            continue;
        SceneNavigator* navigator = SceneNavigator::Instance();
        if (!navigator)
            break;
        Engine::RoutineHandle unload = navigator->UnloadScene(reference, true);
        co_await unload;
    }
    co_await Engine::NextFrame();
}

void ProjectNavigator::ReleaseBundles() {
    // The member is emptied before Release is called, so a second call, such as OnQuit after an
    // exit, finds null and does not release twice.
    if (m_ResourceAssetBundle)
        std::exchange(m_ResourceAssetBundle, nullptr)->Release();
    if (m_SceneAssetBundle)
        std::exchange(m_SceneAssetBundle, nullptr)->Release();
}

// Screen rotation

void ProjectNavigator::SaveScreenAutoRotationAndOrientation() {
    // The order of the four pushes is the contract with ApplyScreenAutoRotationAndOrientation,
    // which takes them from the front in the same order.
    std::queue<bool> queue;
    queue.push(Engine::Device::AutorotateToPortrait());
    queue.push(Engine::Device::AutorotateToPortraitUpsideDown());
    queue.push(Engine::Device::AutorotateToLandscapeLeft());
    queue.push(Engine::Device::AutorotateToLandscapeRight());
    m_ScreenAutoRotationQueue = std::move(queue);
    m_ScreenOrientation = Engine::Device::Orientation();
}

void ProjectNavigator::ApplyScreenAutoRotationAndOrientation() {
    // Applying empties the queue, so a repeated call finds size 0 instead of 4 and changes nothing
    // until the next save.
    if (!m_ScreenAutoRotationQueue || m_ScreenAutoRotationQueue->size() != ROTATION_FLAGS)
        return;
    auto take = [this]() {
        bool value = m_ScreenAutoRotationQueue->front();
        m_ScreenAutoRotationQueue->pop();
        return value;
    };
    Engine::Device::SetAutorotateToPortrait(take());
    Engine::Device::SetAutorotateToPortraitUpsideDown(take());
    Engine::Device::SetAutorotateToLandscapeLeft(take());
    Engine::Device::SetAutorotateToLandscapeRight(take());
    Engine::Device::SetOrientation(m_ScreenOrientation);
}

void ProjectNavigator::ClearScreenAutoRotationAndOrientation() {
    m_ScreenAutoRotationQueue.reset();
}

void ProjectNavigator::OnQuit() {
    // The coroutines are stopped first, so none of them can retain another bundle after the
    // release.
    CoroutineHelper().StopAllCoroutines();
    ReleaseBundles();
}

}  // namespace KavoApp::Project
