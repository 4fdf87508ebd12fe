#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Collider2D;
class Node;
struct Collision2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class Toy;

/// The object that holds a toy's colliders: it keeps track of the other toys' shapes and of the floor it touches.
/// Contacts come one collider pair at a time, so they are counted per pair: a shape still touches as long as any
/// of its colliders touches, and a shape or floor that is destroyed or switched off no longer counts.
class ToyShape final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyShape>& schema);

    static constexpr float HIT_FLOOR_SPEED = 1;  // units per second

    Toy* GetToy();
    Engine::Node& Transform() const { return GetNode(); }
    /// The other toys' shapes touching this one now.
    std::vector<ToyShape*> CollidingToyShapes();
    bool IsColliding();
    bool IsCollidingWithFloor();

private:
    struct Touching {
        Engine::Ref<Engine::Component> Other;
        int Contacts = 0;
    };

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    /// Forgets what was destroyed or switched off since it was last seen.
    static void Prune(std::map<uint64_t, Touching>& touching);

    Engine::Ref<Toy> m_Toy;
    std::map<uint64_t, Touching> m_CollidingToyShapes;  // by the shape's instance id
    std::map<uint64_t, Touching> m_Floors;              // by the floor collider's instance id
};

}  // namespace Pudlet::Play
