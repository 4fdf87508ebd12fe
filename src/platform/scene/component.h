#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace Engine {

class Node;
class Collider2D;
struct Collision2D;
class Renderer;
class World;

/// Base of everything that lives on a node and takes part in the frame. Hooks that a type does not override
/// cost nothing: a component sits in a per-frame list only while it overrides that hook.
class Component : public Object {
public:
    using ComponentTag = void;

    Component();
    ~Component() override;

    // Components come from the scene's slabs, in creation order, so that a hook list walks memory front to back.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, size_t, std::align_val_t alignment) {
        ::operator delete(memory, alignment);
    }

    /// The node this component lives on. Valid for the component's whole life.
    Node& GetNode() const { return *m_Node; }

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between its enable and disable hooks.
    bool IsActiveAndEnabled() const { return m_EnableCalled; }
    bool HasWoken() const { return m_Woken; }
    bool HasStarted() const { return m_Started; }
    bool IsMarkedForDestroy() const { return m_MarkedForDestroy; }

    const TypeInfo* GetTypeInfo() const override;

    template <class T>
    T* GetComponent() const;

    /// Starts a routine hosted by this component; its first step runs before this returns.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Authoring defaults, applied by the loader before stored fields. Components made by code skip it.
    virtual void Reset() {}
    /// This component as a renderer, or nullptr: drawing walks every component each frame, and a virtual call
    /// there costs far less than a dynamic cast.
    virtual Renderer* AsRenderer() { return nullptr; }
    /// Called by the loader after stored fields, before anything wakes: fills in what used to be baked.
    virtual void OnLoaded() {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() { m_SkippedHooks |= HOOK_FIXED_STEP; }
    virtual void OnUpdate() { m_SkippedHooks |= HOOK_UPDATE; }
    virtual void OnLateUpdate() { m_SkippedHooks |= HOOK_LATE_UPDATE; }
    virtual void OnGui() { m_SkippedHooks |= HOOK_GUI; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app goes to the background (true) or comes back (false).
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

    static constexpr uint8_t HOOK_FIXED_STEP = 1;
    static constexpr uint8_t HOOK_UPDATE = 2;
    static constexpr uint8_t HOOK_LATE_UPDATE = 4;
    static constexpr uint8_t HOOK_GUI = 8;
    static constexpr int HOOK_COUNT = 4;

private:
    friend class Node;
    friend class World;
    friend class Routines;
    friend class SceneLoader;

    /// What a frame never reads: the component's places in the per-frame lists and the routines it hosts. Made
    /// when first needed, from a slab of its own, so that the component keeps one cache line for the frame.
    struct Links {
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);

        int32_t HookSlots[HOOK_COUNT] = {-1, -1, -1, -1};
        std::vector<std::shared_ptr<RoutineState>> Routines;
    };
    Links& GetLinks();

    // What a frame reads comes first, beside the vtable pointer, and the flags pack into two bytes: a small
    // component's own fields then fit in the same 64-byte line.
    Node* m_Node = nullptr;
    std::unique_ptr<Links> m_Links;  // none until the component joins a list or hosts a routine
    bool m_Enabled : 1 = true;
    bool m_Woken : 1 = false;
    bool m_EnableCalled : 1 = false;
    bool m_Started : 1 = false;
    bool m_StartPending : 1 = false;
    bool m_MarkedForDestroy : 1 = false;
    uint8_t m_SkippedHooks = 0;  // hooks found not overridden
};

}  // namespace Engine
