#pragma once

#include <vector>

#include "platform/math/types.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// One point where two colliders touch, as seen by the one that receives it.
struct ContactPoint2D {
    Vector2 Point{0.0f};
    /// Unit length, pointing from the other collider towards the receiving one.
    Vector2 Normal{0.0f};
    /// Negative while the two overlap, in world units.
    float Separation = 0;
};

/// What a contact callback is told. "Own" names the receiving side; the plain names the other side.
struct Collision2D {
    Collider2D* Collider = nullptr;
    Rigidbody2D* Rigidbody = nullptr;
    Collider2D* OwnCollider = nullptr;
    Rigidbody2D* OwnRigidbody = nullptr;
    /// The other side's velocity minus the receiver's, at the contact, in world units per second. For an enter
    /// it is taken as the two first touched, before the solver pushed them apart.
    Vector2 RelativeVelocity{0.0f};
    std::vector<ContactPoint2D> Contacts;
};

}  // namespace Engine
