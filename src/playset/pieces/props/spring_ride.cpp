/*
 * Pulls a ride's stretchable and rotatable towards the finger that holds it, and damps both. The
 * driver finds the dragger each frame and calls UpdateDragger, which does nothing unless the
 * grabbable is held. The pull is measured from the point stored by the grab event, so the dragger
 * has to be subscribed before the finger takes hold.
 */
#include "playset/pieces/props/spring_ride.h"

#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretchable.h"

namespace KavoPlayset::Spots::Common {

ENGINE_REGISTER(SpringRideDragger, "KavoPlayset.Spots.Common.SpringRideDragger");
ENGINE_REGISTER(SpringRideDriver, "KavoPlayset.Spots.Common.SpringRideDriver");

void SpringRideDragger::Describe(Engine::Schema<SpringRideDragger>& schema) {
    schema.Field("m_Rotatable", &SpringRideDragger::m_Rotatable);
    schema.Field("m_Stretchable", &SpringRideDragger::m_Stretchable);
    schema.Field("m_Grabbable", &SpringRideDragger::m_Grabbable);
    schema.Field("m_Strength", &SpringRideDragger::m_Strength);
    schema.Field("m_Damping", &SpringRideDragger::m_Damping);
    schema.Field("m_Limit", &SpringRideDragger::m_Limit);
}

void SpringRideDragger::SetParts(Core::Rotatable* rotatable, Core::Stretchable* stretchable,
                                 Core::Grabbable* grabbable) {
    m_Rotatable = rotatable;
    m_Stretchable = stretchable;
    m_Grabbable = grabbable;
    // An enabled dragger has to move its subscription to the new grabbable at once; a disabled one
    // subscribes when it is next enabled.
    if (IsActiveAndEnabled())
        OnEnable();
}

void SpringRideDragger::SetTuning(float strength, float damping, float limit) {
    m_Strength = strength;
    m_Damping = damping;
    m_Limit = limit;
}

bool SpringRideDragger::IsGrabbed() const {
    Core::Grabbable* grabbable = m_Grabbable.Get();
    return grabbable && grabbable->IsGrabbed();
}

void SpringRideDragger::OnEnable() {
    Unsubscribe();
    Core::Grabbable* grabbable = m_Grabbable.Get();
    if (!grabbable)
        return;
    m_ListenedGrabbable = grabbable;
    m_GrabConnection = grabbable->OnGrab.Subscribe(this, &SpringRideDragger::OnGrab);
}

void SpringRideDragger::OnDisable() {
    Unsubscribe();
}

void SpringRideDragger::Unsubscribe() {
    // Goes by the grabbable that was subscribed to, as SetParts has already overwritten
    // m_Grabbable by the time this runs. The reset afterwards makes a second call do nothing.
    if (Core::Grabbable* grabbable = m_ListenedGrabbable.Get())
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
    m_ListenedGrabbable.Reset();
}

void SpringRideDragger::OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer&) {
    m_GrabOrigin = grabbable.TouchPosition();
}

void SpringRideDragger::UpdateDragger() {
    if (!IsGrabbed())
        return;
    Core::Grabbable& grabbable = *m_Grabbable.Get();
    // With a limit of 0.5, a finger 3 right and 4 up from the origin is 5 away and gives an offset
    // of (0.3, 0.4). If the ride still stands at the origin with no grab offset, a strength of 0.2
    // makes the force (0.06, 0.08).
    Engine::Vector2 offset = Engine::Math::ClampMagnitude(grabbable.TouchPosition() - m_GrabOrigin, m_Limit);
    Engine::Vector2 target = m_GrabOrigin + offset;
    // Less the grab offset, so that the point the finger took stays under the finger.
    Engine::Vector2 force = m_Strength * ((target - grabbable.Position()) - grabbable.GrabOffset());
    // Either part may be missing, and the other still gets the full force. The damping here
    // applies only while the ride is held, since the method returns early otherwise.
    if (Core::Stretchable* stretchable = m_Stretchable.Get()) {
        stretchable->ApplyForce(force);
        stretchable->SetScaleVelocity(stretchable->ScaleVelocity() * (1.0f - m_Damping));
    }
    if (Core::Rotatable* rotatable = m_Rotatable.Get()) {
        rotatable->ApplyForce(force);
        rotatable->SetAngularVelocity(rotatable->AngularVelocity() * (1.0f - m_Damping));
    }
}

void SpringRideDriver::Describe(Engine::Schema<SpringRideDriver>& schema) {
    schema.Field("m_RideDragger", &SpringRideDriver::m_RideDragger);
}

SpringRideDragger* SpringRideDriver::RideDragger() {
    return Engine::CachedInChildren(m_RideDragger, GetNode());
}

void SpringRideDriver::OnEnable() {
    SpotManager::Join(*this);
}

void SpringRideDriver::OnDisable() {
    SpotManager::Leave(*this);
}

void SpringRideDriver::UpdateDriver() {
    if (SpringRideDragger* dragger = RideDragger())
        dragger->UpdateDragger();
}

}  // namespace KavoPlayset::Spots::Common
