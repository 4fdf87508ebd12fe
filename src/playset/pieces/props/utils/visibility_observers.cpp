/*
 * Carries visibility from single renderers up to a switch for components. A VisibilityObserver
 * passes on the engine's callbacks, CompoundVisibilityObserver keeps the set of renderers in view
 * and raises its own event when that set becomes empty or stops being so, and
 * DisableInvisibleBehaviours sets its components to match. The compound listens only to the
 * observers in its list, which CreateAndConnectObservers fills. Both listeners connect in OnEnable
 * and disconnect in OnDisable.
 */
#include "playset/pieces/props/utils/visibility_observers.h"

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"

namespace KavoPlayset::Utils::Renderer {

ENGINE_REGISTER(VisibilityObserver, "KavoPlayset.Utils.Renderer.VisibilityObserver");
ENGINE_REGISTER(CompoundVisibilityObserver, "KavoPlayset.Utils.Renderer.CompoundVisibilityObserver");
ENGINE_REGISTER(DisableInvisibleBehaviours, "KavoPlayset.Utils.Renderer.DisableInvisibleBehaviours");

// One renderer

void VisibilityObserver::Describe(Engine::Schema<VisibilityObserver>&) {}

Engine::Renderer* VisibilityObserver::GetRenderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

// Both callbacks raise the same event without saying which way it went; the compound asks the
// renderer itself.
void VisibilityObserver::OnBecameVisible() {
    OnVisibilityChange(*this);
}

void VisibilityObserver::OnBecameInvisible() {
    OnVisibilityChange(*this);
}

// Several renderers

void CompoundVisibilityObserver::Describe(Engine::Schema<CompoundVisibilityObserver>& schema) {
    schema.Field("m_Observers", &CompoundVisibilityObserver::m_Observers);
}

void CompoundVisibilityObserver::CreateAndConnectObservers() {
    std::vector<Engine::Ref<VisibilityObserver>> observers;
    for (Engine::Renderer* renderer : GetNode().GetComponentsInChildren<Engine::Renderer>(true))
        observers.emplace_back(AddObserver(*renderer));
    m_Observers = std::move(observers);
    // Running OnEnable again moves the subscriptions to the new list. While inactive, this is left
    // to the next OnEnable.
    if (IsActiveAndEnabled())
        OnEnable();
}

VisibilityObserver* CompoundVisibilityObserver::AddObserver(Engine::Renderer& renderer) {
    std::vector<VisibilityObserver*> found = renderer.GetNode().GetComponents<VisibilityObserver>();
    // Extras go from the back, so the first observer survives and references to it stay good.
    while (found.size() > 1) {
        Engine::Node::DestroyImmediate(*found.back());
        found.pop_back();
    }
    if (!found.empty())
        return found.front();
    return &renderer.GetNode().AddComponent<VisibilityObserver>();
}

void CompoundVisibilityObserver::OnEnable() {
    // CreateAndConnectObservers also calls this while already connected; without the clean-up an
    // observer kept in the list would report twice.
    Unsubscribe();
    // Changes during a disabled spell went unheard, so the set is rebuilt from the renderers'
    // present state. No event is raised here.
    m_VisibleRenderers.clear();
    for (const Engine::Ref<VisibilityObserver>& observer : m_Observers) {
        if (!observer)
            continue;
        Note(observer->GetRenderer());
        m_Connections.emplace_back(
            observer, observer->OnVisibilityChange.Subscribe(this, &CompoundVisibilityObserver::OnObserverChange));
    }
}

void CompoundVisibilityObserver::OnDisable() {
    Unsubscribe();
}

void CompoundVisibilityObserver::Unsubscribe() {
    // Each connection is stored with the observer it came from, because m_Observers may have been
    // replaced since. Observers that are gone are skipped.
    for (auto& [observer, connection] : m_Connections)
        if (observer)
            observer->OnVisibilityChange.Unsubscribe(connection);
    m_Connections.clear();
}

void CompoundVisibilityObserver::Note(Engine::Renderer* renderer) {
    if (!renderer)
        return;
    // Working on a set makes repeated reports harmless: a renderer counts once however often it is
    // noted.
    if (renderer->IsVisible())
        m_VisibleRenderers.insert(Engine::Ref<Engine::Renderer>(renderer));
    else
        m_VisibleRenderers.erase(Engine::Ref<Engine::Renderer>(renderer));
}

void CompoundVisibilityObserver::OnObserverChange(VisibilityObserver& observer) {
    // Read before Note changes the set. With two renderers in view, the first to leave raises
    // nothing and the second raises the event.
    bool wasVisible = IsVisible();
    Note(observer.GetRenderer());
    if (IsVisible() != wasVisible)
        OnVisibilityChange(*this);
}

// The switch

void DisableInvisibleBehaviours::Describe(Engine::Schema<DisableInvisibleBehaviours>& schema) {
    schema.Field("m_Behaviours", &DisableInvisibleBehaviours::m_Behaviours);
    schema.Field("m_IsDebugEnabled", &DisableInvisibleBehaviours::m_IsDebugEnabled);
}

CompoundVisibilityObserver* DisableInvisibleBehaviours::Observer() {
    return Engine::CachedOnNode(m_Observer, GetNode());
}

void DisableInvisibleBehaviours::OnEnable() {
    CompoundVisibilityObserver* observer = Observer();
    if (!observer)
        return;
    // The present state is applied at once, since the event tells only of later flips.
    SetBehavioursEnabled(observer->IsVisible());
    // The old subscription must go before m_ListenedObserver and m_Connection are overwritten, or
    // it could no longer be released.
    if (CompoundVisibilityObserver* listened = m_ListenedObserver.Get())
        listened->OnVisibilityChange.Unsubscribe(m_Connection);
    m_ListenedObserver = observer;
    m_Connection = observer->OnVisibilityChange.Subscribe(this, &DisableInvisibleBehaviours::OnVisibilityChange);
}

// Stops listening and leaves the behaviours in the state last set.
void DisableInvisibleBehaviours::OnDisable() {
    if (CompoundVisibilityObserver* listened = m_ListenedObserver.Get())
        listened->OnVisibilityChange.Unsubscribe(m_Connection);
    m_ListenedObserver.Reset();
}

void DisableInvisibleBehaviours::OnVisibilityChange(CompoundVisibilityObserver& observer) {
    SetBehavioursEnabled(observer.IsVisible());
}

void DisableInvisibleBehaviours::SetBehavioursEnabled(bool enabled) {
    for (const Engine::Ref<Engine::Component>& behaviour : m_Behaviours) {
        if (behaviour)
            behaviour->SetEnabled(enabled);
        if (m_IsDebugEnabled)
            Engine::Log::Info("{0} {1}", behaviour ? behaviour->GetNode().Name() : std::string("(missing)"), enabled);
    }
}

}  // namespace KavoPlayset::Utils::Renderer
