/*
 * Counts live 2D contacts in two maps, one for other toys' shapes and one for floor colliders.
 * Enter events add to a count, exit events subtract, and an entry goes at zero. The queries prune
 * stale entries before they answer, so they change state even though they only read. Contacts with
 * other shapes are also passed on to the owning toy, and a hard landing on the floor plays a
 * sound.
 */
#include "pudlet/activities/playtime/toy_shape.h"

#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/play_sound_controller.h"
#include "pudlet/activities/playtime/toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(ToyShape, "Pudlet.Play.ToyShape");

namespace {

constexpr const char* FLOOR_TAG = "Floor";

ToyShape* ShapeOf(const Engine::Collision2D& collision) {
    return collision.Collider ? collision.Collider->GetNode().GetComponent<ToyShape>() : nullptr;
}

bool IsFloor(const Engine::Collision2D& collision) {
    return collision.Collider && collision.Collider->GetNode().CompareTag(FLOOR_TAG);
}

}  // namespace

void ToyShape::Describe(Engine::Schema<ToyShape>&) {}

Toy* ToyShape::GetToy() {
    return Engine::CachedInParent(m_Toy, GetNode());
}

void ToyShape::Prune(std::map<uint64_t, Touching>& touching) {
    // Entries go whatever their count says, so callers can use the remaining references without a
    // null check. An exit that arrives after this finds no entry and is ignored.
    std::erase_if(touching, [](const auto& entry) {
        const Engine::Component* other = entry.second.Other.Get();
        return !other || other->IsMarkedForDestroy() || !other->GetNode().ActiveInHierarchy();
    });
}

std::vector<ToyShape*> ToyShape::CollidingToyShapes() {
    Prune(m_CollidingToyShapes);
    std::vector<ToyShape*> shapes;
    // The cast holds because OnCollisionEnter2D stores nothing but ToyShape pointers in this map.
    for (auto& [id, touching] : m_CollidingToyShapes)
        shapes.push_back(static_cast<ToyShape*>(touching.Other.Get()));
    return shapes;
}

bool ToyShape::IsColliding() {
    Prune(m_CollidingToyShapes);
    return !m_CollidingToyShapes.empty();
}

bool ToyShape::IsCollidingWithFloor() {
    Prune(m_Floors);
    return !m_Floors.empty();
}

void ToyShape::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (ToyShape* other = ShapeOf(collision)) {
        // The first pair creates the entry with a count of 0. Two colliders of one shape raise it
        // to 2, so one exit leaves 1 and the shape still touches.
        Touching& touching = m_CollidingToyShapes[other->InstanceId()];
        touching.Other = other;
        ++touching.Contacts;
        if (Toy* toy = GetToy())
            toy->OnToyShapeCollisionEnter2D(*other, collision);
    }
    if (IsFloor(collision)) {
        // A slower landing is silent but still counts as floor contact.
        if (glm::length(collision.RelativeVelocity) > HIT_FLOOR_SPEED)
            if (PlaySoundController* sounds = PlaySoundController::Instance())
                sounds->HitFloor();
        Touching& touching = m_Floors[collision.Collider->InstanceId()];
        touching.Other = collision.Collider;
        ++touching.Contacts;
    }
}

void ToyShape::OnCollisionStay2D(const Engine::Collision2D& collision) {
    ToyShape* other = ShapeOf(collision);
    Toy* toy = GetToy();
    if (other && toy)
        toy->OnToyShapeCollisionStay2D(*other, collision);
}

void ToyShape::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (ToyShape* other = ShapeOf(collision)) {
        // The toy hears of the exit while the shape is still counted. The lookup comes after the
        // call, so entries pruned during it cannot leave a stale iterator.
        if (Toy* toy = GetToy())
            toy->OnToyShapeCollisionExit2D(*other, collision);
        auto found = m_CollidingToyShapes.find(other->InstanceId());
        if (found != m_CollidingToyShapes.end() && --found->second.Contacts <= 0)
            m_CollidingToyShapes.erase(found);
    }
    if (IsFloor(collision)) {
        auto found = m_Floors.find(collision.Collider->InstanceId());
        if (found != m_Floors.end() && --found->second.Contacts <= 0)
            m_Floors.erase(found);
    }
}

}  // namespace Pudlet::Play
