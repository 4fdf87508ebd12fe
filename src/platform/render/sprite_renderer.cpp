/*
 * Checks and builds sprites, and turns the one being shown into a four-vertex quad with its
 * texture set on the renderer's own material. The quad is computed when SetSprite runs, so later
 * changes to the sprite's fields don't show until it is set again.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer, "Engine.SpriteRenderer");

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect area, Vector2 pivot,
                                       float pixelsPerUnit, std::string* error) {
    auto fail = [error](const char* why) -> std::shared_ptr<Sprite> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return fail("the texture is missing or empty");
    if (area.Width <= 0 || area.Height <= 0 || area.X < 0 || area.Y < 0 ||
        area.X + area.Width > static_cast<float>(texture->Width()) ||
        area.Y + area.Height > static_cast<float>(texture->Height()))
        return fail("the area lies outside the texture");
    // Written as a negated test so that NaN is refused as well.
    if (!(pixelsPerUnit > 0))
        return fail("pixels per unit must be above 0");
    auto sprite = std::make_shared<Sprite>();
    sprite->Texture = std::move(texture);
    sprite->Area = area;
    sprite->Pivot = pivot;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>();
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_Sprite = std::move(sprite);
    // The old mesh and material stay, but DrawnMesh returns nullptr while there is no sprite.
    if (!m_Sprite)
        return;
    const Sprite& s = *m_Sprite;
    // An area of 200 by 100 pixels at 100 pixels per unit gives a quad of 2 by 1; a pivot of (0.5,
    // 0.5) puts its lower left corner at (-1, -0.5).
    float width = s.Area.Width / s.PixelsPerUnit;
    float height = s.Area.Height / s.PixelsPerUnit;
    float left = -s.Pivot.x * width;
    float bottom = -s.Pivot.y * height;
    float textureWidth = static_cast<float>(s.Texture->Width());
    float textureHeight = static_cast<float>(s.Texture->Height());
    Vector2 uvMin{s.Area.X / textureWidth, s.Area.Y / textureHeight};
    Vector2 uvMax{(s.Area.X + s.Area.Width) / textureWidth, (s.Area.Y + s.Area.Height) / textureHeight};
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(
        {{left, bottom, 0}, {left + width, bottom, 0}, {left + width, bottom + height, 0}, {left, bottom + height, 0}});
    mesh->SetUvs({uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}});
    mesh->SetColors(std::vector<Color32>(4, Color32{255, 255, 255, 255}));
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    m_Mesh = std::move(mesh);
    // Must come before GetMaterial, which would otherwise fill the empty slot with a plain
    // Material. GetMaterial then makes a copy, so setting the texture leaves a material shared
    // with other renderers alone.
    if (!SharedMaterial())
        SetSharedMaterial(std::make_shared<Material>(Shader::Find("Engine/Textured")));
    GetMaterial()->SetMainTexture(s.Texture);
}

}  // namespace Engine
