/*
 * Mirrors the grab state of one grabbable into membership of the look-target map on this node or a
 * parent. Enabling subscribes to the grabbable, a grab then adds this object to the map, and a
 * release or disabling takes it out. Without a map, adding and removing do nothing.
 */
#include "playset/rigs/looking/grabbed_look_target.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/rigs/looking/look_target_map.h"

namespace KavoPlayset::Looking {

ENGINE_REGISTER(GrabbedLookTarget, "KavoPlayset.Looking.GrabbedLookTarget");

void GrabbedLookTarget::Describe(Engine::Schema<GrabbedLookTarget>& schema) {
    schema.Field("m_Grabbable", &GrabbedLookTarget::m_Grabbable);
}

LookTargetMap* GrabbedLookTarget::Map() {
    return Engine::CachedInParent(m_Map, GetNode());
}

Engine::Vector2 GrabbedLookTarget::Position() const {
    return Engine::Vector2(GetNode().Position());
}

// Membership in the map is the only record of being active, so no flag has to be kept in step.
bool GrabbedLookTarget::IsActive() const {
    LookTargetMap* map = Engine::CachedInParent(m_Map, GetNode());
    return map && map->Contains(const_cast<GrabbedLookTarget*>(this));
}

void GrabbedLookTarget::Activate() {
    if (LookTargetMap* map = Map())
        map->AddPoint(this);
}

void GrabbedLookTarget::Deactivate() {
    if (LookTargetMap* map = Map())
        map->RemovePoint(this);
}

void GrabbedLookTarget::OnEnable() {
    Unsubscribe();
    Core::Grabbable* grabbable = m_Grabbable.Get();
    if (!grabbable)
        return;
    // Kept apart from m_Grabbable, which SetGrabbable can change while subscribed: Unsubscribe
    // must reach the object that holds these connections.
    m_Listened = grabbable;
    m_GrabConnection = grabbable->OnGrab.Subscribe(this, &GrabbedLookTarget::OnGrab);
    m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &GrabbedLookTarget::OnRelease);
}

void GrabbedLookTarget::OnDisable() {
    Unsubscribe();
    // Switched off while held, it would never hear the release and stay looked at for good.
    Deactivate();
}

void GrabbedLookTarget::Unsubscribe() {
    if (Core::Grabbable* listened = m_Listened.Get()) {
        listened->OnGrab.Unsubscribe(m_GrabConnection);
        listened->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_Listened.Reset();
}

void GrabbedLookTarget::OnGrab(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    Activate();
}

void GrabbedLookTarget::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    Deactivate();
}

}  // namespace KavoPlayset::Looking
