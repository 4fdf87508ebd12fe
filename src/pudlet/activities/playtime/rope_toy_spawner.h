#pragma once

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class AudioSource;
class Camera;
class Node;
class Renderer;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class PlaytimeSceneController;
class RopeEnd;
class RopeStart;
class Toy;

/// A short rope whose top stays at one place on the screen: it lowers a toy when the scene has room for one, and
/// lets it go with a pluck once the child has pulled the rope to its full length.
class RopeToySpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RopeToySpawner>& schema);

    static constexpr float FIRST_DELAY_MIN = 2;  // s before the first toy
    static constexpr float FIRST_DELAY_MAX = 3;
    static constexpr float REFILL_DELAY = 1;     // s after a pluck before the next toy
    static constexpr float SOUND_DELAY = 0.35f;  // s
    static constexpr float PLUCK_LENGTH = 1;     // units of rope

    Engine::Renderer* GetRenderer();
    RopeEnd* GetRopeEnd();
    RopeStart* GetRopeStart();
    PlaytimeSceneController* Scene();
    Engine::Node& Transform() const { return GetNode(); }
    Engine::Camera* GetCamera();
    Engine::Node* CameraTransform();
    float RopeLength();
    /// The viewport point of the rope's top.
    Engine::Vector3 Anchor{0.0f};
    Toy* GetToy() const { return m_Toy.Get(); }

    /// Hangs a new toy on the rope.
    void AddToy();
    /// Plucks the hanging toy off the rope.
    void RemoveToy();
    Engine::Routine AddToyAsyncFirst(float delay);
    Engine::Routine AddToyAsync(float delay);
    Engine::Routine RemoveToyAsync();

private:
    void OnStart() override;
    void OnFixedStep() override;
    /// Waits, then waits for room under the toy limit and for no toy to be dragged.
    Engine::Routine WaitForRoomAsync(float delay);

    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<RopeEnd> m_RopeEnd;
    Engine::Ref<RopeStart> m_RopeStart;
    Engine::Ref<PlaytimeSceneController> m_Scene;
    Engine::Ref<Engine::AudioSource> m_Audio;
    Engine::Ref<Toy> m_Toy;
};

}  // namespace Pudlet::Play
