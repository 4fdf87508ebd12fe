#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Node;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class PlaytimeSceneController;

/// Zooms the toy play's camera out when the toys are stacked high and in again when they are not, keeping the
/// middle of the screen's bottom edge, where the baby and the floor are, on the same place in the world.
class CameraController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CameraController>& schema);

    static constexpr float MIN_SIZE = 1.6f;        // half the view's height in units, for a low pile
    static constexpr float MAX_SIZE = 2.4f;        // for a pile 4.32 units high or more
    static constexpr float PILE_MARGIN = 0.32f;    // units of pile that need no zoom
    static constexpr float SIZE_PER_UNIT = 0.25f;  // share of the size range per unit of pile
    static constexpr float ZOOM_SECONDS = 3;

    Engine::Camera* GetCamera();
    PlaytimeSceneController* Scene();
    Engine::Node& Transform() const { return GetNode(); }
    float OrthographicSize();
    /// Resizes the view about the middle of its bottom edge.
    void SetOrthographicSize(float size);
    /// The size a pile whose top is this high above the screen's bottom edge calls for.
    static float SizeForPile(float height);
    Engine::Routine ZoomAsync();

private:
    void OnStart() override;

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<PlaytimeSceneController> m_Scene;
};

}  // namespace Pudlet::Play
