#pragma once

#include <unordered_set>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Renderer;
}

namespace KavoPlayset::Utils::Renderer {

/// Tells when the renderer on its node comes into or goes out of every camera's view.
class VisibilityObserver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VisibilityObserver>& schema);

    /// The renderer on this node, looked up once.
    Engine::Renderer* GetRenderer();

    Engine::Event<VisibilityObserver&> OnVisibilityChange;

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
};

/// An object seen as visible while any of the renderers that make it up is.
class CompoundVisibilityObserver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CompoundVisibilityObserver>& schema);

    /// Gives every renderer on this node and below exactly one observer, and keeps them all.
    void CreateAndConnectObservers();
    /// The renderer's one observer: extra ones are destroyed at once, a missing one is added.
    VisibilityObserver* AddObserver(Engine::Renderer& renderer);

    bool IsVisible() const { return !m_VisibleRenderers.empty(); }
    const std::unordered_set<Engine::Ref<Engine::Renderer>>& VisibleRenderers() const { return m_VisibleRenderers; }
    const std::vector<Engine::Ref<VisibilityObserver>>& Observers() const { return m_Observers; }

    /// Raised when IsVisible flips.
    Engine::Event<CompoundVisibilityObserver&> OnVisibilityChange;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnObserverChange(VisibilityObserver& observer);
    void Note(Engine::Renderer* renderer);

    std::vector<Engine::Ref<VisibilityObserver>> m_Observers;
    std::unordered_set<Engine::Ref<Engine::Renderer>> m_VisibleRenderers;
    std::vector<std::pair<Engine::Ref<VisibilityObserver>, Engine::Connection>> m_Connections;
};

/// Switches chosen components off while an object is out of view, and on again when it comes back, to save work.
class DisableInvisibleBehaviours final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DisableInvisibleBehaviours>& schema);

    const std::vector<Engine::Ref<Engine::Component>>& Behaviours() const { return m_Behaviours; }
    void AddBehaviour(Engine::Component* behaviour) { m_Behaviours.emplace_back(behaviour); }
    void SetDebugEnabled(bool enabled) { m_IsDebugEnabled = enabled; }
    /// The compound observer on this node, looked up once.
    CompoundVisibilityObserver* Observer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibilityChange(CompoundVisibilityObserver& observer);
    void SetBehavioursEnabled(bool enabled);

    std::vector<Engine::Ref<Engine::Component>> m_Behaviours;
    bool m_IsDebugEnabled = false;
    Engine::Ref<CompoundVisibilityObserver> m_Observer;
    Engine::Ref<CompoundVisibilityObserver> m_ListenedObserver;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Utils::Renderer
