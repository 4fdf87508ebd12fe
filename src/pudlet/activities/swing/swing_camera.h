#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
}  // namespace Engine

namespace Pudlet::Swing {

class SwingSceneController;

/// The swing's orthographic camera: it zooms out while the seat is held or moving and back in when it stops, and
/// pans after the baby, more slowly near the edges of the scenery, never showing past the backdrop less 1 unit.
class SwingCamera final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingCamera>& schema);

    static constexpr float MinOrthographicSize = 3.2f;
    static constexpr float MaxOrthographicSize = 4.0f;
    static constexpr float ZOOM_OUT_TIME = 1;  // s
    static constexpr float ZOOM_IN_TIME = 5;   // s
    static constexpr float AREA_MARGIN = 1;    // units inside the backdrop
    static constexpr float AIM_HEIGHT = 0.666f;

    /// The zoom, stepped once a frame: eases the size from where it was to where it is going.
    struct Zoom {
        int Direction = 1;  // +1 zooming in, -1 zooming out
        float Initial = MinOrthographicSize;
        float Target = MinOrthographicSize;
        float Duration = 1;
        float Elapsed = 1;

        /// One frame: held or moving zooms out, stopped zooms in; returns the new size.
        float Step(bool heldOrMoving, float currentSize, float deltaTime);
    };

    /// The pan, stepped once a frame: the new camera centre for a view box, the area it must stay in and the aim.
    struct Pan {
        Engine::Vector3 Step(const Engine::Bounds& view, const Engine::Bounds& area, Engine::Vector3 camera,
                             Engine::Vector3 aim) const;
        /// How much of the gap to close per frame at fraction p of the range.
        static float GetEnvelope(float p);
    };

    float ZoomFactor() const;
    Zoom& GetZoom() { return m_Zoom; }

private:
    void OnLateUpdate() override;
    Engine::Camera* GetCamera();
    SwingSceneController* SceneController();

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<SwingSceneController> m_SceneController;
    Zoom m_Zoom;
    Pan m_Pan;
};

}  // namespace Pudlet::Swing
