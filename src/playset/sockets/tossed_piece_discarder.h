#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}

namespace KavoPlayset::Sockets {

class ISocketable;

/// The screen rectangle for the air socket's tests of pieces that flew off a side or over the top.
class TossedPieceDiscarder final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TossedPieceDiscarder>& schema);

    /// The camera's view, widened by the padding on the left and right; measured once, then kept.
    Engine::Rect ScreenRect();
    bool IsOffscreenSide(ISocketable* piece);
    /// The piece's foot is above the top of the view.
    bool IsOffscreenTop(ISocketable* piece);

    Engine::Camera* GetCamera();
    void SetScreenRectPadding(float padding) { m_ScreenRectPadding = padding; }

private:
    Engine::Rect CalculateScreenRect(Engine::Camera* camera) const;

    Engine::Ref<Engine::Camera> m_Camera;
    float m_ScreenRectPadding = 0;  // 0..1 world units on each side
    Engine::Rect m_ScreenRect;
};

}  // namespace KavoPlayset::Sockets
