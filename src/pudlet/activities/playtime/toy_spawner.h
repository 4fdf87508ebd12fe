#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class PlaytimeSceneController;

/// A place on the floor where one toy lies when the scene starts.
class ToySpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToySpawner>& schema);

    PlaytimeSceneController* Scene();
    Engine::Node& Transform() const { return GetNode(); }
    /// Lays a toy from the pool here and hands it to the free toys.
    void SpawnToy();

private:
    void OnStart() override;

    Engine::Ref<PlaytimeSceneController> m_Scene;
};

}  // namespace Pudlet::Play
