#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}

namespace KavoPlayset::Core {
class IMoveable;
}

namespace KavoPlayset::Parallax {
class ParallaxProjector;
}

namespace KavoPlayset::Panning {

class PanBounds;

/// Keeps bodies where panning can still bring them into view: the left and right world limits of the scrollable
/// world for a parallax depth, seen from the camera's present pan position, and a bounce off them.
class Confiner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Confiner>& schema);

    /// (left, right) world x limits at the depth; the limits assume a camera centred on world x = 0.
    Engine::Vector2 CalculateBoundary(float parallaxDepth);
    /// Puts a body whose next x would pass a limit on that limit; an outward speed is reversed and scaled by
    /// the bounciness. The body is not moved by its velocity here.
    void ApplyConfiner(const Core::IMoveable* item, Engine::Vector2 boundary, float bounciness) const;
    void ApplyConfiner(const Core::IMoveable* item, float left, float right, float bounciness) const;

    Engine::Camera* GetCamera();
    /// Half the visible width and height in world units, measured once.
    Engine::Vector2 ScreenExtents();

    /// The pan margins and the projector that gives the camera's parallax position; without either nothing is
    /// confined.
    PanBounds* Bounds() const { return m_Bounds.Get(); }
    void SetBounds(PanBounds* bounds);
    Parallax::ParallaxProjector* Projector() const { return m_Projector.Get(); }
    void SetProjector(Parallax::ParallaxProjector* projector);
    void SetCamera(Engine::Camera* camera);
    float BoundaryInset() const { return m_BoundaryInset; }
    void SetBoundaryInset(float inset) { m_BoundaryInset = inset; }
    /// Stores the measure; (0, 0) has it measured again at the next read.
    void SetScreenExtents(Engine::Vector2 extents) { m_ScreenExtents = extents; }

private:
    Engine::Ref<PanBounds> m_Bounds;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Parallax::ParallaxProjector> m_Projector;
    float m_BoundaryInset = 0;              // 0..1 world units inside the view's edge
    Engine::Vector2 m_ScreenExtents{0.0f};  // run time; zero means not measured yet
};

}  // namespace KavoPlayset::Panning
