#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

class CameraController;
class Wrap;

/// Draws every wrap item of the hub at its copy nearest the camera, a few items a frame, and moves the camera
/// back by one world width (or height) when it leaves the strip.
class WrapController : public Engine::Component {
public:
    static void Describe(Engine::Schema<WrapController>& schema);

    /// Raised after a hard wrap, with the steps taken in x and y.
    Engine::Event<int, int> OnHardWrap;

    void Add(Wrap* item);
    void Remove(Wrap* item);
    const std::vector<Engine::Ref<Wrap>>& Items() const { return m_Items; }

    void WrapImmediate(Wrap& item);
    void WrapAllImmediate();

    /// A hard wrap is due when the camera stands outside the strip: -1, 0 or +1 on each axis.
    static int HardWrapStep(float position, float size);

    CameraController* GetCameraController();

protected:
    void OnUpdate() override;
    void OnDisable() override;
    virtual Engine::Routine UpdateAsync();

private:
    void HardWrap(int dx, int dy);
    Wrap* ItemAt(size_t index);

    std::vector<Engine::Ref<Wrap>> m_Items;
    Engine::Ref<CameraController> m_CameraController;
    Engine::RoutineHandle m_UpdateRoutine;
};

}  // namespace Pudlet::World
