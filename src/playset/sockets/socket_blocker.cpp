/*
 * Decides whether a point at a given depth rank lies hidden behind a region made of 2D colliders.
 * Each SocketBlocker joins the SocketBlockerMap above it when enabled and leaves it when disabled;
 * the map answers a query by asking its blockers in turn until one says yes. Both classes turn a
 * socket into its position and its layer's rank and pass these to the overload that takes a point.
 * A blocker keeps its colliders disabled and switches one on just for the moment of a test.
 */
#include "playset/sockets/socket_blocker.h"

#include <algorithm>

#include "foundation/depth/layer.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketBlocker, "KavoPlayset.Sockets.SocketBlocker");
ENGINE_REGISTER(SocketBlockerMap, "KavoPlayset.Sockets.SocketBlockerMap");

void SocketBlocker::Describe(Engine::Schema<SocketBlocker>& schema) {
    schema.Field("AllowsEating", &SocketBlocker::m_AllowsEating);
    schema.Field("Colliders", &SocketBlocker::m_Colliders);
    schema.Field("Layer", &SocketBlocker::m_Layer);
    schema.Field("Map", &SocketBlocker::m_Map);
}

const std::vector<Engine::Ref<Engine::Collider2D>>& SocketBlocker::Colliders() {
    // Filled at the first call and then kept, so colliders added below later are not picked up;
    // while none are found, the search runs again on each call.
    if (m_Colliders.empty())
        for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>(true))
            m_Colliders.emplace_back(collider);
    return m_Colliders;
}

KavoUtils::Depth::Layer* SocketBlocker::GetLayer() {
    return CachedInParent(m_Layer, GetNode());
}

SocketBlockerMap* SocketBlocker::Map() {
    return CachedInParent(m_Map, GetNode());
}

void SocketBlocker::OnEnable() {
    for (const Engine::Ref<Engine::Collider2D>& collider : Colliders())
        if (collider)
            collider->SetEnabled(false);
    if (SocketBlockerMap* map = Map()) {
        map->Add(*this);
        // Remembered apart from m_Map so that OnDisable leaves the very map joined here, without a
        // new lookup.
        m_JoinedMap = map;
    }
}

void SocketBlocker::OnDisable() {
    if (SocketBlockerMap* map = m_JoinedMap.Get())
        map->Remove(*this);
    m_JoinedMap.Reset();
}

bool SocketBlocker::IsBlocking(Socket* socket) {
    if (!socket)
        return false;
    KavoUtils::Depth::Layer* layer = socket->GetLayer();
    return IsBlocking(socket->Position(), layer ? layer->Rank() : 0);
}

bool SocketBlocker::IsBlocking(Engine::Vector2 point, int rank) {
    KavoUtils::Depth::Layer* layer = GetLayer();
    // Equal ranks do not block, and a missing layer counts as rank 0. With this blocker at rank 5,
    // a point at rank 4 goes on to the colliders and one at rank 5 does not.
    if (rank >= (layer ? layer->Rank() : 0))
        return false;
    for (const Engine::Ref<Engine::Collider2D>& collider : Colliders())
        if (collider && HitTest(*collider, point))
            return true;
    return false;
}

bool SocketBlocker::HitTest(Engine::Collider2D& collider, Engine::Vector2 point) {
    collider.SetEnabled(true);
    bool inside = collider.OverlapPoint(point);
    // Left off whatever its state was before, which restores what OnEnable set up.
    collider.SetEnabled(false);
    return inside;
}

// The map

void SocketBlockerMap::Describe(Engine::Schema<SocketBlockerMap>&) {}

void SocketBlockerMap::Add(SocketBlocker& blocker) {
    if (std::find(m_Blockers.begin(), m_Blockers.end(), Engine::Ref<SocketBlocker>(&blocker)) == m_Blockers.end())
        m_Blockers.emplace_back(&blocker);
}

void SocketBlockerMap::Remove(SocketBlocker& blocker) {
    std::erase(m_Blockers, Engine::Ref<SocketBlocker>(&blocker));
}

bool SocketBlockerMap::IsBlocked(Socket* socket) {
    if (!socket)
        return false;
    KavoUtils::Depth::Layer* layer = socket->GetLayer();
    return IsBlocked(socket->Position(), layer ? layer->Rank() : 0);
}

bool SocketBlockerMap::IsBlocked(Engine::Vector2 point, int rank) {
    // A copy: a hit test switches colliders, which may run hooks.
    std::vector<Engine::Ref<SocketBlocker>> blockers = m_Blockers;
    return std::any_of(blockers.begin(), blockers.end(), [&](const Engine::Ref<SocketBlocker>& blocker) {
        return blocker && blocker->IsBlocking(point, rank);
    });
}

bool SocketBlockerMap::IsEaterBlocked(Engine::Vector2 point, int rank) {
    std::vector<Engine::Ref<SocketBlocker>> blockers = m_Blockers;
    return std::any_of(blockers.begin(), blockers.end(), [&](const Engine::Ref<SocketBlocker>& blocker) {
        // The flag comes before the hit test, so a blocker that allows eating has no colliders
        // switched.
        return blocker && !blocker->AllowsEating() && blocker->IsBlocking(point, rank);
    });
}

}  // namespace KavoPlayset::Sockets
