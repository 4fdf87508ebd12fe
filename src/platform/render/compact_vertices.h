#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/color32.h"

namespace Engine {

/// Flat art as a decoded mesh keeps it, in five bytes a vertex instead of sixteen: x and y in 16 bits across the
/// mesh's own box, and the colour as an entry of a palette of at most 256. Packed art is all flat, has a few dozen
/// colours a mesh and is held by the hundred, so this is most of what its meshes take. Drawing reads this form
/// as it is; a mesh turns back into its plain lists only when something asks for them.
struct CompactVertices {
    /// The widest box kept in 16 bits: a step of at most 1/8192 unit, finer than the rasterizer's own grid at a
    /// hundred pixels a unit. Wider meshes (a few backdrops) stay plain.
    static constexpr float MAX_SIDE = 8.0f;
    static constexpr size_t MAX_PALETTE = 256;
    static constexpr int STEPS = 32767;  // steps either side of the box's centre

    Vector2 Origin{0.0f};  // the centre of the box, where a point of 0, 0 lies
    Vector2 Step{0.0f};    // one step of x and one of y
    std::vector<std::array<int16_t, 2>> Points;
    std::vector<Color32> Palette;  // empty when the mesh has no colours
    std::vector<uint8_t> Shades;   // each vertex's palette entry, when there is a palette

    size_t size() const { return Points.size(); }
    bool HasColors() const { return !Palette.empty(); }
    Vector3 Position(size_t i) const {
        return {Origin.x + Step.x * static_cast<float>(Points[i][0]),
                Origin.y + Step.y * static_cast<float>(Points[i][1]), 0.0f};
    }
    Color32 ColorAt(size_t i) const { return Palette.empty() ? Color32{} : Palette[Shades[i]]; }
    /// How far a position may lie from the point it was made from, along x and along y.
    Vector2 MaxError() const { return Step * 0.5f; }

    /// The compact form of the vertices and their colours (one each, or none), or none when a vertex leaves the
    /// plane z = 0, the box is wider than MAX_SIDE or there are more than MAX_PALETTE colours.
    static std::unique_ptr<CompactVertices> From(std::span<const Vector3> positions, std::span<const Color32> colors);
};

}  // namespace Engine
