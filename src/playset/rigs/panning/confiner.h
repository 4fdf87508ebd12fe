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

    /// The pan margins; the confiner's own margins stand in while none is set.
    PanBounds* Bounds() const { return m_Bounds.Get(); }
    void SetBounds(PanBounds* bounds);
    /// Gives the camera's parallax position and the focal length; the confiner's own values stand in while
    /// none is set.
    Parallax::ParallaxProjector* Projector() const { return m_Projector.Get(); }
    void SetProjector(Parallax::ParallaxProjector* projector);

    /// The camera's parallax x range.
    float MarginLeft() const;
    float MarginRight() const;
    void SetMargins(float left, float right);
    /// The camera's place in parallax space.
    Engine::Vector2 ParallaxPosition() const;
    void SetParallaxPosition(Engine::Vector2 position) { m_ParallaxPosition = position; }
    float FocalLength() const;
    void SetFocalLength(float focalLength) { m_FocalLength = focalLength; }
    float BoundaryInset() const { return m_BoundaryInset; }
    void SetBoundaryInset(float inset) { m_BoundaryInset = inset; }
    void SetScreenExtents(Engine::Vector2 extents) { m_ScreenExtents = extents; }

private:
    float ProjectToDepth(float distance, float depth) const;

    Engine::Ref<PanBounds> m_Bounds;
    Engine::Ref<Parallax::ParallaxProjector> m_Projector;
    float m_MarginLeft = 0;   // world x of the camera's leftmost pan position
    float m_MarginRight = 0;  // world x of its rightmost
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Vector2 m_ParallaxPosition{0.0f};
    float m_FocalLength = 1;                // distance of the projection plane, in parallax depth units
    float m_BoundaryInset = 0;              // 0..1 world units inside the view's edge
    Engine::Vector2 m_ScreenExtents{0.0f};  // run time; zero means not measured yet
};

}  // namespace KavoPlayset::Panning
