/*
 * Runs two kinds of routine on one persistent node: a pump that loads queued scenes one after
 * another, and a navigation that swaps the current scene. They meet in the registry: a controller
 * registers when it wakes, and NavigateAsync polls until its target appears there or LoadAsync
 * records it as failed. m_State admits one navigation at a time, from the start of NavigateAsync
 * until InStepAsync or Recover sets it back to Ready. The registry and the navigation hold Refs,
 * which have to be checked again after each wait because the objects can be destroyed meanwhile.
 */
#include "content/navigation/scene_navigator.h"

#include <algorithm>

#include "content/navigation/empty_transition.h"
#include "content/resources/record_index.h"
#include "content/resources/scene_map.h"
#include "platform/assets/async_operation.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace KavoNavigation {

ENGINE_REGISTER(SceneNavigator, "KavoNavigation.SceneNavigator");

namespace {

Engine::Ref<SceneNavigator> s_Instance;
// Set by OnQuit so that a late call to Instance does not create a new navigator during shutdown.
bool s_DidQuit = false;

template <class T>
T* Alive(const Engine::Ref<T>& ref) {
    return ref.Get();
}

void DestroyNodeOf(Engine::Component* component) {
    if (component)
        Engine::Node::Destroy(component->GetNode());
}

}  // namespace

void SceneNavigator::Describe(Engine::Schema<SceneNavigator>&) {}

SceneNavigator* SceneNavigator::Instance() {
    if (s_Instance)
        return s_Instance.Get();
    if (s_DidQuit || Engine::World::Get().IsQuitting())
        return nullptr;
    Engine::Node& node = Engine::Node::Create("SceneNavigator");
    // The node must outlive scene changes: it carries the running routines, and the transitions
    // and indicator are parented to it.
    node.MakePersistent();
    auto& navigator = node.AddComponent<SceneNavigator>();
    s_Instance = &navigator;
    return &navigator;
}

void SceneNavigator::OnStart() {
    StartRoutine(PumpAsync(Engine::Ref<SceneNavigator>(this)), "LoadPump");
}

void SceneNavigator::OnQuit() {
    s_DidQuit = true;
}

// Null for a reference without a GUID, for a scene that never registered, and for one whose
// controller is gone. SceneIsLoaded rests on this, so a scene counts as loaded only while its
// controller lives.
SceneController* SceneNavigator::Registered(const SceneReference& scene) const {
    if (!KavoCore::Resources::HasText(scene.Guid()))
        return nullptr;
    auto found = m_Registry.find(*scene.Guid());
    return found == m_Registry.end() ? nullptr : found->second.Get();
}

SceneController* SceneNavigator::CurrentSceneController() const {
    return Registered(m_CurrentScene);
}

bool SceneNavigator::SceneIsLoaded(const SceneReference& scene) const {
    return Registered(scene) != nullptr;
}

bool SceneNavigator::SceneIsLoading(const SceneReference& scene) const {
    return m_LoadOperationScene == scene;
}

bool SceneNavigator::SceneIsQueuedForLoading(const SceneReference& scene) const {
    return std::find(m_LoadQueue.begin(), m_LoadQueue.end(), scene) != m_LoadQueue.end();
}

// A registered scene reads 1, the one being loaded reads its operation's progress, and a queued or
// unknown one reads 0. With A loading at 0.4 and B queued, A gives 0.4 and B gives 0.
float SceneNavigator::SceneLoadProgress(const SceneReference& scene) const {
    if (SceneIsLoaded(scene))
        return 1.0f;
    if (m_LoadOperation && SceneIsLoading(scene))
        return m_LoadOperation->Progress();
    return 0.0f;
}

// With A current and the navigator ready, B is accepted and A refused; during a navigation both
// are refused.
bool SceneNavigator::CanNavigateToScene(const SceneReference& scene) const {
    return !(scene == m_CurrentScene) && m_State != States::Busy;
}

void SceneNavigator::LoadScene(const SceneReference& scene, bool jumpQueue) {
    if (SceneIsLoaded(scene) || SceneIsLoading(scene))
        return;
    if (jumpQueue) {
        // Removing the scene first keeps it from being queued twice: with A, B waiting, a jump for
        // B gives B, A. A load that already runs is not interrupted.
        CancelSceneLoad(scene);
        m_LoadQueue.insert(m_LoadQueue.begin(), scene);
    } else if (!SceneIsQueuedForLoading(scene)) {
        m_LoadQueue.push_back(scene);
    }
}

void SceneNavigator::CancelSceneLoad(const SceneReference& scene) {
    std::erase(m_LoadQueue, scene);
}

// Returns at once; the handle can be awaited for the end of the unload.
Engine::RoutineHandle SceneNavigator::UnloadScene(const SceneReference& scene, bool unloadUnusedAssets) {
    return StartRoutine(UnloadAsync(Engine::Ref<SceneNavigator>(this), scene, unloadUnusedAssets));
}

void SceneNavigator::NavigateToScene(const SceneReference& scene, SceneTransition* transitionOut,
                                     SceneTransition* transitionIn, LoadingIndicator* progressIndicator,
                                     bool unloadCurrentScene, bool unloadUnusedAssets) {
    if (!CanNavigateToScene(scene)) {
        DestroyNodeOf(transitionOut);
        DestroyNodeOf(transitionIn);
        DestroyNodeOf(progressIndicator);
        Engine::Log::Warning(
            "SceneNavigator : NavigateToScene \"{}\" aborted because it is the current scene or a navigation is "
            "already in progress.",
            scene.ScenePath().value_or(""));
        return;
    }
    Navigation navigation{transitionOut, transitionIn, progressIndicator};
    StartRoutine(
        NavigateAsync(Engine::Ref<SceneNavigator>(this), scene, navigation, unloadCurrentScene, unloadUnusedAssets),
        "Navigate");
}

// Unlike NavigateToScene, a refusal here leaves the transitions and the indicator alive, so they
// still belong to the caller.
bool SceneNavigator::TryNavigateToScene(const SceneReference& scene, SceneTransition* transitionOut,
                                        SceneTransition* transitionIn, LoadingIndicator* progressIndicator,
                                        bool unloadCurrentScene, bool unloadUnusedAssets) {
    if (!CanNavigateToScene(scene))
        return false;
    NavigateToScene(scene, transitionOut, transitionIn, progressIndicator, unloadCurrentScene, unloadUnusedAssets);
    return true;
}

void SceneNavigator::RegisterSceneController(SceneController& sceneController) {
    // The controller's own scene stands for the active one: while another scene loads it is the one that
    // names the controller, and the running load overrides it anyway.
    Engine::Scene* scene = sceneController.GetNode().GetScene();
    std::string path = scene ? scene->Path() : Engine::World::Get().ActiveScene().Path();
    // During a load the controller takes the very reference that was queued, so its key matches
    // the one a waiting navigation looks up. Otherwise the scene's path is mapped to a reference.
    SceneReference reference = KavoCore::Resources::HasText(m_LoadOperationScene.Guid())
                                   ? m_LoadOperationScene
                                   : KavoCore::Scenes::SceneMap::GetSceneReference(path);
    sceneController.SetScene(reference);
    std::string key = reference.Guid().value_or("");
    // The old entry goes first because emplace leaves an existing key untouched; the newest
    // controller of a scene wins.
    m_Registry.erase(key);
    m_Registry.emplace(key, Engine::Ref<SceneController>(&sceneController));
    // When a scene is already current, the newcomer stays hidden until NavigateAsync activates it.
    if (KavoCore::Resources::HasText(m_CurrentScene.Guid())) {
        sceneController.GetNode().SetActive(false);
        return;
    }
    // With no current scene, as at startup, the controller becomes current without a navigation.
    // It still gets both in-callbacks, with a null transition that observers must accept.
    m_CurrentScene = reference;
    sceneController.OnSceneWillTransitionIn(&sceneController, nullptr);
    sceneController.OnSceneDidTransitionIn(&sceneController, nullptr);
}

// Parenting to the navigator keeps the object alive when the old scene's node is destroyed in the
// middle of a navigation.
void SceneNavigator::Adopt(Engine::Node& node) {
    node.SetActive(false);
    node.SetParent(&GetNode(), true);
}

void SceneNavigator::Prepare(SceneTransition& transition, SceneTransition::Directions direction) {
    transition.SetDirection(direction);
    Engine::Node& node = transition.GetNode();
    node.SetName(node.Name() + SceneTransition::DirectionName(direction));
    Adopt(node);
}

void SceneNavigator::Recover(const Navigation& navigation, const Engine::Ref<SceneController>& previous) {
    // The target is not there: show the old scene again and free the navigation's objects, so the app can
    // navigate once more.
    m_State = States::Ready;
    // There is no old scene if the navigation began without a current one; then only its objects
    // are freed.
    if (SceneController* old = previous.Get())
        old->GetNode().SetActive(true);
    DestroyNodeOf(Alive(navigation.Out));
    DestroyNodeOf(Alive(navigation.In));
    DestroyNodeOf(Alive(navigation.Indicator));
}

Engine::Routine SceneNavigator::PumpAsync(Engine::Ref<SceneNavigator> self) {
    // Checked again after every frame and every load, so the pump ends once the navigator is gone
    // or disabled.
    while (self && self->Enabled()) {
        if (self->m_LoadQueue.empty()) {
            co_await Engine::NextFrame();
            continue;
        }
        SceneReference next = self->m_LoadQueue.front();
        self->m_LoadQueue.erase(self->m_LoadQueue.begin());
        Engine::Routine load = LoadAsync(self, next);
        // Waiting for the whole load here is what limits loading to one scene at a time.
        co_await std::move(load);
    }
}

Engine::Routine SceneNavigator::LoadAsync(Engine::Ref<SceneNavigator> self, SceneReference scene) {
    std::shared_ptr<Engine::SceneLoad> operation = Engine::World::Get().LoadSceneAsync(scene.ScenePath().value_or(""));
    self->m_LoadOperation = operation;
    // Must be in place while the load runs: RegisterSceneController names the waking controller by
    // it, and LoadScene uses it to turn down a second request.
    self->m_LoadOperationScene = scene;
    while (!operation->IsDone())
        co_await Engine::NextFrame();
    // A load that cannot be done was logged by the world; the pump goes on with the next one, and a navigation
    // waiting for it gives up.
    if (!operation->GetScene())
        self->m_FailedLoadScene = scene;
    self->m_LoadOperation.reset();
    self->m_LoadOperationScene = {};
}

Engine::Routine SceneNavigator::UnloadAsync(Engine::Ref<SceneNavigator> self, SceneReference scene,
                                            bool unloadUnusedAssets) {
    if (SceneController* controller = self->Registered(scene)) {
        // The controller gets its last call while it is still registered and its node still
        // exists.
        controller->OnWillBeDestroyed();
        self->m_Registry.erase(scene.Guid().value_or(""));
        Engine::Node::Destroy(controller->GetNode());
        // Inside a navigation m_CurrentScene already names the new scene and is kept. When the
        // current scene is unloaded directly it is cleared, and the next controller to register
        // becomes current.
        if (self->m_CurrentScene == scene)
            self->m_CurrentScene = {};
    }
    if (unloadUnusedAssets) {
        std::shared_ptr<Engine::AsyncOperation> unloading = Engine::Resources::UnloadUnusedAssets();
        co_await unloading;
    }
}

Engine::Routine SceneNavigator::NavigateAsync(Engine::Ref<SceneNavigator> self, SceneReference scene,
                                              Navigation navigation, bool unloadCurrentScene, bool unloadUnusedAssets) {
    self->m_State = States::Busy;
    self->m_TargetScene = scene;
    // A failure left from an earlier attempt at the same scene would otherwise end the wait below
    // before the new load had run.
    self->m_FailedLoadScene = {};
    // Queued at the front, the target waits only for a load already running. If it is already
    // loaded, nothing is queued and the wait below ends at once.
    self->LoadScene(scene, true);

    if (!navigation.In)
        navigation.In = EmptyTransition::Create();
    self->Prepare(*navigation.In, SceneTransition::Directions::In);
    if (!navigation.Out)
        navigation.Out = EmptyTransition::Create();
    self->Prepare(*navigation.Out, SceneTransition::Directions::Out);
    if (!navigation.Indicator)
        navigation.Indicator = EmptyLoadProgressIndicator::Create();
    self->Adopt(navigation.Indicator->GetNode());

    // Taken before the swap, since CurrentSceneController names the new scene afterwards.
    Engine::Ref<SceneController> previous = self->CurrentSceneController();
    Engine::Routine out = OutStepAsync(self, previous, navigation);
    co_await std::move(out);

    // Loading goes on during the out-transition, so this wait covers only what is left of it.
    while (!self->SceneIsLoaded(scene)) {
        if (self->m_FailedLoadScene == scene) {
            self->m_FailedLoadScene = {};
            self->Recover(navigation, previous);
            Engine::Log::Warning("SceneNavigator : NavigateToScene \"{}\" gave up because the scene did not load.",
                                 scene.ScenePath().value_or(""));
            co_return;
        }
        co_await Engine::NextFrame();
    }

    // The swap comes before the unload so that UnloadAsync, comparing against m_CurrentScene, does
    // not clear it.
    self->m_PreviousScene = self->m_CurrentScene;
    self->m_CurrentScene = self->m_TargetScene;
    Engine::Ref<SceneController> next = self->CurrentSceneController();
    if (!next) {
        // The old scene is made current again before Recover shows it, so what is current and what
        // is visible agree.
        self->m_CurrentScene = self->m_PreviousScene;
        self->Recover(navigation, previous);
        throw Engine::InvalidOperation("SceneNavigator : Scene \"" + scene.ScenePath().value_or("") +
                                       "\" was loaded but did not register with SceneNavigator.");
    }

    // Awaited, so the old scene and, if asked for, the unused assets are gone before the new scene
    // is activated.
    if (SceneController* old = previous.Get(); old && unloadCurrentScene) {
        Engine::Routine unload = UnloadAsync(self, old->Scene(), unloadUnusedAssets);
        co_await std::move(unload);
    }

    self->OnWillNavigateToScene(next.Get());
    if (SceneController* shown = next.Get())
        shown->GetNode().SetActive(true);
    // The scene is active but its in-transition has not begun; the wait also ends if the
    // controller is destroyed.
    while (next && !next->IsReady())
        co_await Engine::NextFrame();
    if (SceneController* shown = next.Get())
        if (Engine::Scene* own = shown->GetNode().GetScene())
            Engine::World::Get().SetActiveScene(*own);

    Engine::Routine in = InStepAsync(self, next, navigation);
    co_await std::move(in);
    // Runs after InStepAsync has set the state to Ready, so a subscriber may start the next
    // navigation from here.
    self->OnDidNavigateToScene(next.Get());
}

Engine::Routine SceneNavigator::OutStepAsync(Engine::Ref<SceneNavigator> self, Engine::Ref<SceneController> previous,
                                             Navigation navigation) {
    SceneTransition* out = navigation.Out.Get();
    // Before the transition the objects hear first and the event subscribers last; afterwards the
    // order is exactly reversed. A null pointer stays null through static_cast, so absent
    // observers are skipped.
    for (ISceneTransitionObserver* observer : {static_cast<ISceneTransitionObserver*>(navigation.Out.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.In.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Indicator.Get()),
                                               static_cast<ISceneTransitionObserver*>(previous.Get())})
        if (observer)
            observer->OnSceneWillTransitionOut(previous.Get(), out);
    self->OnSceneWillTransitionOut(previous.Get(), out);

    if (SceneTransition* running = navigation.Out.Get()) {
        Engine::RoutineHandle run = self->StartRoutine(running->Run());
        co_await run;
    }

    // Read again because the transition may have been destroyed while it ran.
    out = navigation.Out.Get();
    self->OnSceneDidTransitionOut(previous.Get(), out);
    for (ISceneTransitionObserver* observer : {static_cast<ISceneTransitionObserver*>(previous.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Indicator.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.In.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Out.Get())})
        if (observer)
            observer->OnSceneDidTransitionOut(previous.Get(), out);
}

Engine::Routine SceneNavigator::InStepAsync(Engine::Ref<SceneNavigator> self, Engine::Ref<SceneController> next,
                                            Navigation navigation) {
    SceneTransition* in = navigation.In.Get();
    for (ISceneTransitionObserver* observer : {static_cast<ISceneTransitionObserver*>(navigation.In.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Out.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Indicator.Get()),
                                               static_cast<ISceneTransitionObserver*>(next.Get())})
        if (observer)
            observer->OnSceneWillTransitionIn(next.Get(), in);
    self->OnSceneWillTransitionIn(next.Get(), in);

    if (SceneTransition* running = navigation.In.Get()) {
        Engine::RoutineHandle run = self->StartRoutine(running->Run());
        co_await run;
    }

    in = navigation.In.Get();
    // Ready comes before the final callbacks, so an observer may navigate again from within them.
    // This navigation's objects are held in its own frame and do not mix with the new ones.
    self->m_State = States::Ready;
    self->OnSceneDidTransitionIn(next.Get(), in);
    // The transitions come last because their base handler destroys their nodes, as the
    // indicator's does; the controller is told before any of them goes.
    for (ISceneTransitionObserver* observer : {static_cast<ISceneTransitionObserver*>(next.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Indicator.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.Out.Get()),
                                               static_cast<ISceneTransitionObserver*>(navigation.In.Get())})
        if (observer)
            observer->OnSceneDidTransitionIn(next.Get(), in);
}

}  // namespace KavoNavigation
