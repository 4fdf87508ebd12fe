#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/render/renderer.h"

namespace Engine {

class Texture2D;

/// A picture cut from a texture: the part of it in pixels, the point of that part which sits at the node
/// (0 to 1 across and up), and how many pixels make one world unit.
struct Sprite {
    std::shared_ptr<Texture2D> Texture;
    Rect Area;
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100.0f;

    /// A sprite of the texture; none, with the reason, for a texture that is missing or empty, an area outside it
    /// or a scale that is not above 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect area, Vector2 pivot,
                                          float pixelsPerUnit, std::string* error = nullptr);
};

/// Draws one sprite as a textured quad, with the "Engine/Textured" material unless given another.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    /// Shows the sprite (none shows nothing).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Mesh* DrawnMesh() const override { return m_Sprite ? m_Mesh.get() : nullptr; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
