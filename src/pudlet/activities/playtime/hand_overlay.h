#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class Toy;

/// The point of one of the baby's hands where a held toy sits.
class HandOverlay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HandOverlay>& schema);

    Engine::Node& Transform() const { return GetNode(); }
    Toy* GetToy() const { return m_Toy.Get(); }

    /// Holds the toy: it flies into the hand and stays there.
    void AddToy(Toy& toy);
    /// Lets go of the toy it holds.
    void RemoveToy(Toy& toy);
    /// Whether the hand's point lies inside one of the toy's colliders.
    bool HitTest(Toy& toy);

private:
    Engine::Ref<Toy> m_Toy;
};

}  // namespace Pudlet::Play
