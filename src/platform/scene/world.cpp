/*
 * Owns the scenes and drives what happens to their nodes and components during a frame. Frame runs
 * loads, fixed steps, starts, component hooks and phase work in a fixed order, and frees destroyed
 * objects near its end. Activation leads to waking and enabling; enabling puts a component into
 * the hook lists and the start queue, and RunHook calls what those lists hold. Hooks may call back
 * into the world, so state flags are set before a hook runs, growing lists are walked by index or
 * swapped out first, and leaving a hook list makes a hole that is compacted later.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/routines/routine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/startup_hooks.h"

namespace Engine {
namespace {

// Runs a hook; an exception that leaves it is logged and ends that call alone.
template <class Call>
void Guarded(Component& component, const Call& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException(&component);
    }
}

// Takes the last path segment and cuts its last extension: "Levels/Cave.v2.scene" gives "Cave.v2".
// A path with neither slash nor dot comes back unchanged.
std::string SceneName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// The name is built from m_Path because path has already been moved from, which relies on m_Path
// being declared before m_Name.
Scene::Scene(std::string path, int handle) : m_Path(std::move(path)), m_Name(SceneName(m_Path)), m_Handle(handle) {}

// Returns a snapshot of plain pointers, so a caller can run hooks that add roots while it loops.
// Ownership stays with m_Roots.
std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        roots.push_back(root.get());
    return roots;
}

World& World::Get() {
    static World* s_World = new World();  // lives until exit: components may run during static teardown
    return *s_World;
}

World::World() {
    // The persistent scene takes handle 0, and m_NextSceneHandle starts at 1, so the two never
    // clash.
    m_Scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0));
    m_Persistent = m_Scenes.back().get();
    m_Persistent->m_Loaded = true;
}

void World::AddPhase(FramePhase phase, std::function<void()> work) {
    m_Phases[static_cast<int>(phase)].push_back(std::move(work));
}

// Work runs in the order it was added. Each piece has its own try block, so one that throws
// doesn't stop those after it.
void World::RunPhase(FramePhase phase) {
    for (auto& work : m_Phases[static_cast<int>(phase)]) {
        try {
            work();
        } catch (...) {
            Log::CurrentException();
        }
    }
}

void World::Frame(float deltaSeconds) {
    Time::BeginFrame(deltaSeconds);
    RunPhase(FramePhase::Input);
    RunLoads();

    // Fixed steps catch up with game time.
    float step = Time::FixedDeltaTime();
    int steps = 0;
    // With a step of 0.5, fixed time at 1.0 and game time at 2.2, this runs steps at 1.5 and 2.0
    // and stops, as 2.5 lies ahead; the remaining 0.2 carries over to later frames. The 1e-9
    // absorbs rounding when the two times should be equal.
    while (step > 0 && Time::FixedTimeDouble() + step <= Time::NowDouble() + 1e-9 && steps < 8) {
        Time::SetFixedTime(Time::FixedTimeDouble() + step);
        ++steps;
        Time::SetInFixedStep(true);
        RunHook<0>();
        RunPhase(FramePhase::FixedStep);
        RunPhase(FramePhase::AfterFixedStep);
        Time::SetInFixedStep(false);
    }
    // After eight steps the remaining backlog is dropped by moving fixed time up to game time.
    // Otherwise a long stall would make the following frames run extra steps too.
    if (steps == 8)
        Time::SetFixedTime(Time::NowDouble());

    // Starts come after the fixed steps, so a component woken by this frame's load gets no fixed
    // step yet but can already get its first update below.
    RunStarts();
    RunHook<1>();
    Routines::Step();
    RunHook<2>();
    RunPhase(FramePhase::BeforeDraw);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::BeforeGui);
    RunHook<3>();
    RunPhase(FramePhase::Gui);
    // Runs before the last phase, so end-of-frame work no longer meets the objects destroyed
    // during this frame.
    FinishDestruction();
    RunPhase(FramePhase::EndOfFrame);
}

// Scenes

Scene& World::ActiveScene() {
    // Created on demand, so a new root has a scene to go into even when nothing has been loaded.
    if (!m_Active) {
        m_Scenes.push_back(std::make_unique<Scene>("Untitled", m_NextSceneHandle++));
        m_Active = m_Scenes.back().get();
        m_Active->m_Loaded = true;
    }
    return *m_Active;
}

void World::SetActiveScene(Scene& scene) {
    m_Active = &scene;
}

Scene& World::PersistentScene() {
    return *m_Persistent;
}

Scene& World::SceneForNewRoot() {
    return ActiveScene();
}

Scene* World::FindScene(std::string_view pathOrName) const {
    // Searches newest first: if an emptied scene and a later one share a name, the later one is
    // returned.
    for (auto it = m_Scenes.rbegin(); it != m_Scenes.rend(); ++it)
        if ((*it)->Path() == pathOrName || (*it)->Name() == pathOrName)
            return it->get();
    return nullptr;
}

Scene* World::FindScene(int handle) const {
    // Handles come from a counter that only goes up, so the handle of a dropped scene finds
    // nothing rather than a newer scene.
    for (const auto& scene : m_Scenes)
        if (scene->Handle() == handle)
            return scene.get();
    return nullptr;
}

Scene* SceneLoad::GetScene() const {
    return m_SceneHandle < 0 ? nullptr : World::Get().FindScene(m_SceneHandle);
}

void World::AddSceneSource(std::shared_ptr<SceneSource> source) {
    m_Sources.push_back(std::move(source));
}

void World::RemoveSceneSource(const std::shared_ptr<SceneSource>& source) {
    std::erase(m_Sources, source);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string path) {
    auto load = std::make_shared<SceneLoad>();
    load->m_Path = std::move(path);
    load->m_StartFrame = Time::FrameCount();
    m_Loads.push_back(load);
    return load;
}

void World::RunLoads() {
    // One load a frame, and never in the frame it was asked for.
    if (m_Loads.empty() || m_Loads.front()->m_StartFrame >= Time::FrameCount())
        return;
    // The local pointer keeps the load alive if its caller has let go of it. It leaves the queue
    // before any hook runs, so a hook that asks for another load can append freely.
    std::shared_ptr<SceneLoad> load = m_Loads.front();
    m_Loads.erase(m_Loads.begin());
    std::string assetPath;
    std::shared_ptr<const Data> data;
    bool found = false;
    // Sources added later are asked first and the search ends at the first hit, so a later source
    // overrides an earlier one with the same scene.
    for (auto it = m_Sources.rbegin(); it != m_Sources.rend() && !found; ++it)
        found = (*it)->FindScene(load->m_Path, assetPath, data);
    if (!found || !data) {
        load->m_Error = "Scene '" + load->m_Path + "' couldn't be loaded: it is in no open bundle or built-in list.";
        Log::Error("{}", load->m_Error);
    } else {
        load->m_SceneHandle = LoadScene(assetPath, *data).Handle();
    }
    // Set after a failure as well: done means finished, and Error tells the two outcomes apart.
    // The event comes last so that listeners see the final state.
    load->m_Progress = 1;
    load->m_Done = true;
    load->OnCompleted(*load);
}

Scene& World::LoadScene(std::string path, const Data& data) {
    // Must come before the new scene is listed, because the new scene has the same path and no
    // roots yet and would match the filter itself.
    ForgetEmptied(path);
    m_Scenes.push_back(std::make_unique<Scene>(std::move(path), m_NextSceneHandle++));
    Scene& scene = *m_Scenes.back();
    // An active scene without roots, such as an unused "Untitled", gives way to the new one. This
    // is settled before waking, so roots that wake hooks create then go into the new scene.
    bool first = !m_Active || m_Active->RootCount() == 0;
    if (first)
        m_Active = &scene;
    SceneLoader loader;
    std::vector<std::unique_ptr<Node>> roots = loader.Build(data, &scene);
    // All roots are listed before the first one wakes, so a wake hook that searches the world can
    // find the whole scene.
    for (auto& root : roots)
        scene.m_Roots.push_back(std::move(root));
    scene.m_Loaded = true;
    Log::Info("[World] Loaded scene {}", scene.Name());
    bool firstScene = !m_FirstSceneWoken;
    // At this point the scene's objects exist and can be found, but its roots have not been
    // activated yet.
    if (firstScene)
        StartupHooks::Run(StartupPhase::BeforeFirstSceneWake);
    // Roots() is a copy, so roots that wake hooks add to this scene don't disturb the loop. An
    // earlier root's hook may have switched off or destroyed a later one, hence the checks on each
    // turn.
    for (Node* root : scene.Roots())
        if (root->m_ActiveSelf && !root->m_MarkedForDestroy)
            Activate(*root);
    if (firstScene) {
        m_FirstSceneWoken = true;
        StartupHooks::Run(StartupPhase::AfterFirstSceneWake);
    }
    return scene;
}

void World::ForgetEmptied(std::string_view path) {
    // An emptied scene stays listed, so that it can still be asked about; once the same path loads again the old
    // one can never be found by path, and keeping it would add one scene to the list for every visit.
    std::erase_if(m_Scenes, [this, path](const std::unique_ptr<Scene>& scene) {
        return scene->Path() == path && scene->m_Roots.empty() && scene.get() != m_Active &&
               scene.get() != m_Persistent;
    });
}

void World::EmptyScene(Scene& scene) {
    for (Node* root : scene.Roots())
        ScheduleDestroy(*root);
}

void World::ForEachRoot(const std::function<void(Node&)>& visit) const {
    // By index, so that walking every frame copies nothing; roots added on the way are visited too.
    for (size_t s = 0; s < m_Scenes.size(); ++s) {
        // This reference stays valid if a visitor adds a scene: m_Scenes may reallocate, but it
        // holds pointers and the Scene itself doesn't move.
        const auto& roots = m_Scenes[s]->m_Roots;
        for (size_t r = 0; r < roots.size(); ++r)
            visit(*roots[r]);
    }
}

void World::ForEachComponent(const std::function<void(Component&)>& visit) const {
    ForEachRoot([&visit](Node& root) {
        root.Walk(true, [&visit](const Node& node) {
            for (size_t i = 0; i < node.m_Components.size(); ++i)
                visit(*node.m_Components[i]);
            return true;
        });
    });
}

void World::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const auto& scene : m_Scenes) {
        for (const auto& root : scene->m_Roots) {
            bool going = root->Walk(includeInactive, [includeInactive, &visit](const Node& node) {
                if (!includeInactive && !node.m_ActiveInHierarchy)
                    return true;
                for (size_t i = 0; i < node.m_Components.size(); ++i) {
                    Component& component = *node.m_Components[i];
                    // An object waiting for the end of the frame to be freed is already hidden
                    // from searches.
                    if (component.m_MarkedForDestroy)
                        continue;
                    // False stops the walk of this root, and its result then ends both outer
                    // loops.
                    if (!visit(component))
                        return false;
                }
                return true;
            });
            if (!going)
                return;
        }
    }
}

// Activation: mark the whole subtree first, then walk it parents first, rechecking as we go.

void World::Activate(Node& node) {
    std::vector<Node*> changed;
    // A root has no parent to ask, so it counts as under an active parent unless it is a template.
    // That keeps a template's components from waking.
    bool parentActive = node.m_Parent ? node.m_Parent->m_ActiveInHierarchy : !node.m_IsTemplate;
    if (!parentActive || !node.m_ActiveSelf || node.m_ActiveInHierarchy)
        return;
    // The flags of the subtree are set before the first hook runs, so a hook on the parent already
    // sees its children as active.
    node.Walk(false, [&changed](const Node& n) {
        if (n.m_ActiveInHierarchy)
            return true;
        Node& mutableNode = const_cast<Node&>(n);
        mutableNode.m_ActiveInHierarchy = true;
        changed.push_back(&mutableNode);
        return true;
    });
    for (Node* n : changed) {
        for (size_t i = 0; i < n->m_Components.size(); ++i) {
            // A hook of an earlier component may have deactivated this node again; its remaining
            // components are then left alone.
            if (!n->m_ActiveInHierarchy)
                break;
            Component& component = *n->m_Components[i];
            if (component.m_MarkedForDestroy)
                continue;
            // Waking doesn't depend on m_Enabled: a disabled component on an active node still
            // gets OnWake, but not OnEnable.
            WakeComponent(component);
            // Checked again because OnWake may have disabled the component, deactivated the node
            // or enabled the component already.
            if (n->m_ActiveInHierarchy && component.m_Enabled && !component.m_EnableCalled)
                EnableComponent(component);
        }
    }
}

void World::Deactivate(Node& node) {
    if (!node.m_ActiveInHierarchy)
        return;
    std::vector<Node*> changed;
    node.Walk(true, [&changed](const Node& n) {
        if (!n.m_ActiveInHierarchy)
            return true;
        Node& mutableNode = const_cast<Node&>(n);
        mutableNode.m_ActiveInHierarchy = false;
        changed.push_back(&mutableNode);
        return true;
    });
    for (Node* n : changed) {
        for (size_t i = 0; i < n->m_Components.size(); ++i) {
            Component& component = *n->m_Components[i];
            // Routines stop for disabled components too, as the node's deactivation ends them
            // whatever the component's own state is.
            Routines::StopAll(component);
            if (component.m_EnableCalled)
                DisableComponent(component);
        }
    }
}

void World::WakeComponent(Component& component) {
    if (component.m_Woken)
        return;
    // Set before the call, so a hook that leads back here doesn't wake the component twice. A wake
    // that throws still counts as done.
    component.m_Woken = true;
    Guarded(component, [&component] { component.OnWake(); });
}

void World::EnableComponent(Component& component) {
    if (component.m_EnableCalled)
        return;
    component.m_EnableCalled = true;
    // Bit n of m_SkippedHooks stands for hook n, so a value of 4 keeps the component out of list 2
    // only. RunHook acts on the same bits, which spares re-enabled components a useless call.
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
        if (!(component.m_SkippedHooks & (1 << hook)))
            Register(component, hook);
    // OnStart runs once in a component's life. m_StartPending keeps a component that is switched
    // off and on before the next RunStarts from being queued twice.
    if (!component.m_Started && !component.m_StartPending) {
        component.m_StartPending = true;
        m_PendingStarts.emplace_back(&component);
    }
    // The hook comes after the registration, so an OnEnable that disables its own component finds
    // the list entries in place and removes them.
    Guarded(component, [&component] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
    if (!component.m_EnableCalled)
        return;
    component.m_EnableCalled = false;
    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
        Unregister(component, hook);
    Guarded(component, [&component] { component.OnDisable(); });
}

void World::Register(Component& component, int hook) {
    // The slot is the component's index in m_Hooks[hook], or negative when it isn't listed. It
    // lets Unregister find the entry without a search.
    int32_t& slot = component.GetLinks().HookSlots[hook];
    if (slot >= 0)
        return;
    slot = static_cast<int32_t>(m_Hooks[hook].size());
    m_Hooks[hook].push_back(&component);
}

void World::Unregister(Component& component, int hook) {
    if (!component.m_Links)
        return;
    int32_t& slot = component.m_Links->HookSlots[hook];
    if (slot < 0)
        return;
    // The entry is nulled rather than erased: RunHook may be in the middle of this list, and
    // erasing would shift the slots of the components behind it.
    m_Hooks[hook][static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++m_HookHoles[hook];
}

void World::RunStarts() {
    // Starts added by other starts run in this pass too: all of them come before any update.
    for (size_t i = 0; i < m_PendingStarts.size(); ++i) {
        // The entry is a Ref and can be null by now, for a component that was freed while it
        // waited.
        Component* component = m_PendingStarts[i].Get();
        if (!component)
            continue;
        component->m_StartPending = false;
        if (component->m_Started || component->m_MarkedForDestroy)
            continue;
        if (!component->m_EnableCalled)
            continue;  // queued again when next enabled
        // Set before the call, so a start that throws is not tried again.
        component->m_Started = true;
        Guarded(*component, [component] { component->OnStart(); });
    }
    m_PendingStarts.clear();
}

namespace {

// How far ahead of the current component a hook list asks for memory, in list entries. The node's turn comes later,
// once its component's line has arrived and the node's address can be read.
constexpr size_t COMPONENT_LOOKAHEAD = 16;
constexpr size_t NODE_LOOKAHEAD = 8;

// The hook itself, picked when the list's loop is compiled rather than once for every component.
template <int Hook>
void CallHook(Component& component) {
    if constexpr (Hook == 0)
        component.OnFixedStep();
    else if constexpr (Hook == 1)
        component.OnUpdate();
    else if constexpr (Hook == 2)
        component.OnLateUpdate();
    else
        component.OnGui();
}

}  // namespace

template <int Hook>
void World::RunHook() {
    auto& list = m_Hooks[Hook];
    constexpr uint8_t bit = static_cast<uint8_t>(1 << Hook);
    // The count is fixed up front. A component enabled by a hook in this pass is appended beyond
    // it and has its first turn in the next pass.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Ask for the memory of components a little ahead, and then for their nodes' transforms, which a hook
        // nearly always reads or writes: on scenes larger than the caches this hides the wait for memory.
        if (i + COMPONENT_LOOKAHEAD < count)
            __builtin_prefetch(list[i + COMPONENT_LOOKAHEAD]);
        // At i = 0 the component at index 16 is requested; at i = 8 the same component is 8 ahead,
        // and its node pointer can be read cheaply.
        if (i + NODE_LOOKAHEAD < count)
            if (const Component* ahead = list[i + NODE_LOOKAHEAD])
                __builtin_prefetch(&ahead->m_Node->m_Children);
        Component* component = list[i];
        // Null entries are holes. Components that haven't started turn up here when a fixed step
        // comes before their start.
        if (!component || !component->m_Started)
            continue;
        Guarded(*component, [component] { CallHook<Hook>(*component); });
        // The base hook marks itself: a component that does not override it leaves the list for good.
        if ((component->m_SkippedHooks & bit) && list[i] == component)
            Unregister(*component, Hook);
    }
    // Compact away the holes left by components that left the list; a list with none is not touched again.
    if (m_HookHoles[Hook] == 0)
        return;
    m_HookHoles[Hook] = 0;
    // Moves the survivors forward in order and rewrites their slots. For [A, null, B, null, C], B
    // goes from slot 2 to 1, C from 4 to 2, and the list shrinks to 3. Leaving out the slot update
    // would make a later Unregister clear another component's entry.
    size_t write = 0;
    for (size_t read = 0; read < list.size(); ++read) {
        Component* component = list[read];
        if (!component)
            continue;
        component->m_Links->HookSlots[Hook] = static_cast<int32_t>(write);
        list[write++] = component;
    }
    list.resize(write);
}

// Broadcasts

void World::Pause(bool paused) {
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    ForEachComponent([paused](Component& component) {
        if (component.m_EnableCalled)
            Guarded(component, [&component, paused] { component.OnPause(paused); });
    });
}

void World::Quit() {
    if (m_Quitting)
        return;
    m_Quitting = true;
    // Quitting reaches disabled components as well, as long as they have woken, whereas Pause only
    // tells enabled ones.
    ForEachComponent([](Component& component) {
        if (component.m_Woken)
            Guarded(component, [&component] { component.OnQuit(); });
    });
    // Scheduling only marks and queues, so the root lists don't change under this walk. The
    // freeing happens in the call below.
    ForEachRoot([this](Node& root) { ScheduleDestroy(root); });
    FinishDestruction();
}

// Destruction: deferred to the frame's end; the object disables first, and its hook sees names and parents.

void World::ScheduleDestroy(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        if (node->m_MarkedForDestroy)
            return;
        // The marks cover the whole subtree, but only the top node is queued. A child destroyed
        // earlier in the frame has its own entry, which FinishDestruction sorts out.
        node->Walk(true, [](const Node& n) {
            const_cast<Node&>(n).m_MarkedForDestroy = true;
            for (const auto& component : n.m_Components)
                component->m_MarkedForDestroy = true;
            return true;
        });
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (component->m_MarkedForDestroy)
            return;
        component->m_MarkedForDestroy = true;
    } else {
        return;
    }
    m_PendingDestroy.push_back(&object);
}

void World::DestroyNow(Object& object) {
    ScheduleDestroy(object);
    auto it = std::find(m_PendingDestroy.begin(), m_PendingDestroy.end(), &object);
    // An object that was marked along with an ancestor has no entry of its own, and one in the
    // batch that FinishDestruction is working on has left this list. Both are left to that pass,
    // which avoids freeing them twice.
    if (it == m_PendingDestroy.end())
        return;
    m_PendingDestroy.erase(it);
    if (auto* node = dynamic_cast<Node*>(&object))
        TearDown(*node);
    Free(object);
}

void World::TearDown(Node& node) {
    // Disable the whole subtree first, then run destroy hooks with the hierarchy still intact.
    if (node.m_ActiveInHierarchy)
        Deactivate(node);
    node.Walk(true, [](const Node& n) {
        for (size_t i = 0; i < n.m_Components.size(); ++i) {
            Component& component = *n.m_Components[i];
            // Stops routines again, because the disable hooks have run since Deactivate did so,
            // and an inactive node never went through it.
            Routines::StopAll(component);
            if (component.m_Woken)
                Guarded(component, [&component] { component.OnDestroy(); });
        }
        return true;
    });
}

void World::Free(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        auto& siblings = node->m_Parent ? node->m_Parent->m_Children : node->m_Scene->m_Roots;
        auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& n) { return n.get() == node; });
        if (it != siblings.end()) {
            // The node leaves its list before it is destroyed, so its destructor doesn't run while
            // the vector is shifting elements.
            std::unique_ptr<Node> owned = std::move(*it);
            siblings.erase(it);
            owned->Walk(true, [this](const Node& n) {
                for (const auto& component : n.m_Components)
                    for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
                        Unregister(*component, hook);
                return true;
            });
        }
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        Node& node = component->GetNode();
        // The hook lists hold plain pointers, so the entries must be gone before the erase below
        // destroys the component.
        for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
            Unregister(*component, hook);
        auto it = std::find_if(node.m_Components.begin(), node.m_Components.end(),
                               [component](const auto& c) { return c.get() == component; });
        if (it != node.m_Components.end())
            node.m_Components.erase(it);
    }
}

void World::FinishDestruction() {
    // Hooks may destroy more; keep going until nothing is left.
    while (!m_PendingDestroy.empty()) {
        std::vector<Object*> batch;
        // Swapping leaves m_PendingDestroy empty for whatever the hooks below schedule, and the
        // outer loop picks that up as the next batch.
        batch.swap(m_PendingDestroy);
        for (Object* object : batch) {
            if (auto* node = dynamic_cast<Node*>(object)) {
                TearDown(*node);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                Routines::StopAll(*component);
                if (component->m_EnableCalled)
                    DisableComponent(*component);
                if (component->m_Woken)
                    Guarded(*component, [component] { component->OnDestroy(); });
            }
        }
        // A node or component may have been batched together with one of its ancestors: only the outermost is freed.
        // The batch is searched sorted, so that destroying many objects at once costs n log n rather than n squared.
        std::vector<Object*> sorted(batch.begin(), batch.end());
        std::sort(sorted.begin(), sorted.end());
        auto batched = [&sorted](const Object* object) {
            return std::binary_search(sorted.begin(), sorted.end(), object);
        };
        // With a node, its child and a component of that child all batched, the last two become
        // null and go down with the node. The lookup uses the sorted copy, so entries nulled here
        // still count as ancestors for others.
        for (Object*& object : batch) {
            if (auto* node = dynamic_cast<Node*>(object)) {
                for (Node* p = node->m_Parent; p; p = p->m_Parent)
                    if (batched(p)) {
                        object = nullptr;
                        break;
                    }
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                for (Node* p = &component->GetNode(); p; p = p->m_Parent)
                    if (batched(p)) {
                        object = nullptr;
                        break;
                    }
            }
        }
        Routines::Reap();

        // Nodes leave their parents' and scenes' lists in one pass over each list, then go in batch order.
        std::vector<std::pair<const Node*, size_t>> freeing;
        // Siblings share one list, so the duplicates are removed below and each list is compacted
        // once. The lists stay valid meanwhile: a parent that is itself being freed would have had
        // its children's entries nulled above.
        std::vector<std::vector<std::unique_ptr<Node>>*> lists;
        for (size_t i = 0; i < batch.size(); ++i)
            if (auto* node = dynamic_cast<Node*>(batch[i])) {
                freeing.emplace_back(node, i);
                lists.push_back(node->m_Parent ? &node->m_Parent->m_Children : &node->m_Scene->m_Roots);
            }
        std::sort(freeing.begin(), freeing.end());
        std::sort(lists.begin(), lists.end());
        lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
        // Indexed by batch position, so nodes gathered list by list can still be freed in the
        // order they were scheduled.
        std::vector<std::unique_ptr<Node>> owned(batch.size());
        for (auto* list : lists) {
            size_t write = 0;
            for (size_t read = 0; read < list->size(); ++read) {
                const Node* node = (*list)[read].get();
                // Pairs sort by node first and index second, so searching with index 0 lands on
                // the node's own entry if it has one.
                auto found = std::lower_bound(freeing.begin(), freeing.end(), std::pair(node, size_t(0)));
                if (found != freeing.end() && found->first == node)
                    owned[found->second] = std::move((*list)[read]);
                else if (write++ != read)
                    (*list)[write - 1] = std::move((*list)[read]);
            }
            list->resize(write);
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            if (owned[i]) {
                // Clears the subtree's entries in the hook lists while its components still exist;
                // the reset below destroys them.
                owned[i]->Walk(true, [this](const Node& n) {
                    for (const auto& component : n.m_Components)
                        for (int hook = 0; hook < Component::HOOK_COUNT; ++hook)
                            Unregister(*component, hook);
                    return true;
                });
                owned[i].reset();
            } else if (batch[i] && !dynamic_cast<Node*>(batch[i])) {
                Free(*batch[i]);
            }
        }
    }
}

}  // namespace Engine
