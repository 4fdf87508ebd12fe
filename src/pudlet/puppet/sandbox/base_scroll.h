#pragma once

#include "platform/math/types.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

/// A strip that scrolls sideways under a still camera, wrapped into (-width, 0].
class BaseScroll : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseScroll>& schema);

    Engine::Ref<Engine::Camera> Camera;

    virtual float Width();
    virtual void SetWidth(float width) { m_Width = width; }
    float Scroll() const { return m_Scroll; }
    /// Wraps the value; moves the strip when it changed.
    void SetScroll(float value);
    virtual void ApplyScroll();
    /// The scroll that brings a world point to the view's centre.
    float WorldPointToScroll(Engine::Vector2 point);
    float ScreenPointToScroll(Engine::Vector2 screen);
    static float ClampedScroll(float value, float width);
    /// The camera's view in world units, measured once.
    const Engine::Rect& CameraRect();
    Engine::Node& Transform() const { return GetNode(); }

private:
    float m_Width = 0;
    float m_Scroll = 0;
    Engine::Rect m_CameraRect{};
};

}  // namespace Pudlet::PuppetWorld
