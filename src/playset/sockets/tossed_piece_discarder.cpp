/*
 * Answers whether a piece has left the camera's view, by its body's position for the sides and by
 * its foot for the top. Both tests share one rectangle in world units, measured on first need;
 * this class only reports and moves or removes nothing.
 */
#include "playset/sockets/tossed_piece_discarder.h"

#include "platform/render/camera.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(TossedPieceDiscarder, "KavoPlayset.Sockets.TossedPieceDiscarder");

void TossedPieceDiscarder::Describe(Engine::Schema<TossedPieceDiscarder>& schema) {
    schema.Field("Camera", &TossedPieceDiscarder::m_Camera);
    schema.Field("ScreenRectPadding", &TossedPieceDiscarder::m_ScreenRectPadding);
}

Engine::Camera* TossedPieceDiscarder::GetCamera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

Engine::Rect TossedPieceDiscarder::CalculateScreenRect(Engine::Camera* camera) const {
    Engine::Rect rect;
    if (camera) {
        Engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
        Engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
        rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The width grows by twice the padding because the left edge has already moved out by one. A
    // view from -4 to 4 with padding 0.5 becomes X -4.5 and width 9, so the right edge is 4.5.
    rect.X -= m_ScreenRectPadding;
    rect.Width += 2.0f * m_ScreenRectPadding;
    return rect;
}

Engine::Rect TossedPieceDiscarder::ScreenRect() {
    // Zero width and height mean not measured yet. Once a size is kept, later camera moves or
    // padding changes no longer affect it.
    if (m_ScreenRect.Width == 0.0f && m_ScreenRect.Height == 0.0f)
        m_ScreenRect = CalculateScreenRect(GetCamera());
    return m_ScreenRect;
}

bool TossedPieceDiscarder::IsOffscreenSide(ISocketable* piece) {
    Core::Moveable* body = piece ? piece->GetMoveable() : nullptr;
    if (!body)
        return false;
    Engine::Rect rect = ScreenRect();
    float x = body->Position().x;
    // The piece's extent is ignored, and a position exactly on an edge still counts as inside.
    return x > rect.Max().x || x < rect.Min().x;
}

bool TossedPieceDiscarder::IsOffscreenTop(ISocketable* piece) {
    // A piece without a foot anchor is never above the view.
    auto* foot = dynamic_cast<Core::FootAnchor*>(
        Core::AlignableUtil::GetAnchor(piece, Engine::TypeRegistry::Find<Core::FootAnchor>()));
    return foot && foot->Position().y > ScreenRect().Max().y;
}

}  // namespace KavoPlayset::Sockets
