/*
 * Keeps the one toy a hand holds and tells that toy when it is taken up or let go.
 */
#include "pudlet/activities/playtime/hand_overlay.h"

#include "platform/physics/collider_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_shape.h"

namespace Pudlet::Play {

ENGINE_REGISTER(HandOverlay, "Pudlet.Play.HandOverlay");

void HandOverlay::Describe(Engine::Schema<HandOverlay>&) {}

void HandOverlay::AddToy(Toy& toy) {
    m_Toy = &toy;
    toy.OnAddedToHand(*this);
}

void HandOverlay::RemoveToy(Toy&) {
    // The held toy is told, whichever toy was passed in, and before the reference is cleared, so
    // GetToy still returns it during that call.
    if (Toy* held = m_Toy.Get())
        held->OnRemovedFromHand(*this);
    m_Toy.Reset();
}

bool HandOverlay::HitTest(Toy& toy) {
    ToyShape* shape = toy.Shape();
    if (!shape)
        return false;
    Engine::Vector3 at = GetNode().Position();
    for (Engine::Collider2D* collider : shape->GetNode().GetComponents<Engine::Collider2D>())
        if (collider->IsActiveAndEnabled() && collider->OverlapPoint({at.x, at.y}))
            return true;
    return false;
}

}  // namespace Pudlet::Play
