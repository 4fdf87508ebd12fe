#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"

namespace Engine {

class Data;
class Node;

/// Steps of a frame that other engine parts plug into, in the order they run.
enum class FramePhase { Input, FixedStep, AfterFixedStep, BeforeDraw, Draw, BeforeGui, Gui, EndOfFrame, Count };

/// A pending additive scene load. It reads done only after the scene's objects have woken.
class SceneLoad {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    /// Empty while loading or after a success; says why otherwise.
    const std::string& Error() const { return m_Error; }
    /// The loaded scene while the world still lists it; none before, after a failure, or once it has been dropped.
    Scene* GetScene() const;
    Event<SceneLoad&> OnCompleted;

private:
    friend class World;
    std::string m_Path;
    float m_Progress = 0;
    bool m_Done = false;
    std::string m_Error;
    int m_SceneHandle = -1;  // a handle rather than a pointer: the world may drop an emptied scene
    int m_StartFrame = 0;
};

/// Where scene data comes from: built-in resources and open bundles register one each.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// The scene's data and its full asset path, or false when this source lacks it.
    virtual bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Data>& data) = 0;
};

/// The scene model's owner: the loaded scenes, the per-frame lists, the frame itself and deferred destruction.
class World {
public:
    static World& Get();

    /// Runs one whole frame of the given length in seconds (capped).
    void Frame(float deltaSeconds);
    /// Adds work to a step of every frame.
    void AddPhase(FramePhase phase, std::function<void()> work);

    // Scenes
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    /// The scene that persistent objects live in.
    Scene& PersistentScene();
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return m_Scenes; }
    Scene* FindScene(std::string_view pathOrName) const;
    Scene* FindScene(int handle) const;
    /// Loads a scene additively over at least one frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string path);
    /// Loads a scene from data now and wakes it. For tests and tools.
    Scene& LoadScene(std::string path, const Data& data);
    void AddSceneSource(std::shared_ptr<SceneSource> source);
    void RemoveSceneSource(const std::shared_ptr<SceneSource>& source);
    /// Destroys a scene's roots at the end of the frame; the scene stays listed and empty until its path loads
    /// again.
    void EmptyScene(Scene& scene);

    // Broadcasts
    void Pause(bool paused);
    void Quit();
    bool IsQuitting() const { return m_Quitting; }
    bool IsPaused() const { return m_Paused; }

    /// Counts for drivers and tests.
    size_t LiveNodeCount() const { return m_LiveNodes; }
    size_t LiveComponentCount() const { return m_LiveComponents; }
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    /// Scene-wide search over every loaded scene, in load and hierarchy order. It finds components that are
    /// still waking or have not woken; inactive nodes only when asked.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> all;
        VisitComponents(includeInactive, [&all](Component& component) {
            if (T* typed = dynamic_cast<T*>(&component))
                all.push_back(typed);
            return true;
        });
        return all;
    }
    /// Visits components until the visitor returns false.
    void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    void ForEachRoot(const std::function<void(Node&)>& visit) const;

    // Used by nodes and components.
    void Activate(Node& node);
    void Deactivate(Node& node);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void WakeComponent(Component& component);
    void ScheduleDestroy(Object& object);
    void DestroyNow(Object& object);
    void NodeCreated() { ++m_LiveNodes; }
    void NodeFreed() { --m_LiveNodes; }
    void ComponentCreated() { ++m_LiveComponents; }
    void ComponentFreed() { --m_LiveComponents; }
    Scene& SceneForNewRoot();

private:
    World();
    void RunPhase(FramePhase phase);
    void RunStarts();
    template <int Hook>
    void RunHook();
    void RunLoads();
    /// Drops the emptied scenes loaded from a path, unless active: a new load of it takes their place.
    void ForgetEmptied(std::string_view path);
    void FinishDestruction();
    void TearDown(Node& node);
    void Free(Object& object);
    void Register(Component& component, int hook);
    void Unregister(Component& component, int hook);

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_Active = nullptr;
    Scene* m_Persistent = nullptr;
    int m_NextSceneHandle = 1;
    std::vector<std::shared_ptr<SceneSource>> m_Sources;
    std::vector<std::shared_ptr<SceneLoad>> m_Loads;
    std::vector<Component*> m_Hooks[Component::HOOK_COUNT];
    size_t m_HookHoles[Component::HOOK_COUNT] = {};
    std::vector<Ref<Component>> m_PendingStarts;
    std::vector<Object*> m_PendingDestroy;
    std::vector<std::function<void()>> m_Phases[static_cast<int>(FramePhase::Count)];
    size_t m_LiveNodes = 0;
    size_t m_LiveComponents = 0;
    bool m_FirstSceneWoken = false;
    bool m_Quitting = false;
    bool m_Paused = false;
};

}  // namespace Engine
