#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class PlaytimeSceneController;
class Toy;

/// The parent of the free toys: those lying, falling, dragged or held by a hand, in order of arrival.
class ToyContainer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyContainer>& schema);

    PlaytimeSceneController* Scene();
    Engine::Node& Transform() const { return GetNode(); }
    /// The toys still alive, in order of arrival.
    const std::vector<Toy*>& Toys();

    /// Takes a toy in; nothing for none.
    Toy* AddToy(Toy* toy);
    /// Lets a toy go and destroys it; nothing for none.
    Toy* RemoveToy(Toy* toy);

    bool AnyToyHasMoved();
    /// Marks every toy as having moved, or not.
    void SetAnyToyHasMoved(bool moved);
    bool AnyToyIsMoving();
    bool AnyToyIsDragging();
    /// The box round the toys at rest; a point at the bottom middle of the screen when there are none.
    Engine::Bounds Bounds();

private:
    Engine::Ref<PlaytimeSceneController> m_Scene;
    std::vector<Engine::Ref<Toy>> m_Toys;
    std::vector<Toy*> m_LiveToys;
};

}  // namespace Pudlet::Play
