#include "platform/render/compact_vertices.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The steps from the origin to a coordinate, rounded to the nearest; `perStep` is the steps a unit. Rounding by
/// hand keeps the loop free of library calls.
int16_t Steps(float value, float origin, float perStep) {
    float steps = std::clamp((value - origin) * perStep, -float(CompactVertices::STEPS), float(CompactVertices::STEPS));
    return static_cast<int16_t>(steps < 0 ? steps - 0.5f : steps + 0.5f);
}

/// The palette entries of the colours, or false when there are more than the palette holds. Art repeats one colour
/// over many vertices in a row, so the last entry found is tried first.
bool BuildPalette(std::span<const Color32> colors, std::vector<Color32>& palette, std::vector<uint8_t>& shades) {
    shades.resize(colors.size());
    size_t last = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
        if (palette.empty() || !(palette[last] == colors[i])) {
            auto found = std::find(palette.begin(), palette.end(), colors[i]);
            if (found == palette.end()) {
                if (palette.size() == CompactVertices::MAX_PALETTE)
                    return false;
                found = palette.insert(palette.end(), colors[i]);
            }
            last = static_cast<size_t>(found - palette.begin());
        }
        shades[i] = static_cast<uint8_t>(last);
    }
    return true;
}

}  // namespace

std::unique_ptr<CompactVertices> CompactVertices::From(std::span<const Vector3> positions,
                                                       std::span<const Color32> colors) {
    if (positions.empty() || (!colors.empty() && colors.size() != positions.size()))
        return nullptr;
    Vector2 lo(positions[0].x, positions[0].y);
    Vector2 hi = lo;
    for (const Vector3& p : positions) {
        // A point off the plane, or not a finite number, keeps the mesh plain.
        if (p.z != 0.0f || !(std::isfinite(p.x) && std::isfinite(p.y)))
            return nullptr;
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    Vector2 side = hi - lo;
    if (side.x > MAX_SIDE || side.y > MAX_SIDE)
        return nullptr;

    auto compact = std::make_unique<CompactVertices>();
    if (!colors.empty() && !BuildPalette(colors, compact->Palette, compact->Shades))
        return nullptr;
    compact->Origin = (lo + hi) * 0.5f;
    compact->Step = side * (0.5f / static_cast<float>(STEPS));
    // A side of 0 has every point on the origin.
    Vector2 perStep(compact->Step.x > 0 ? 1 / compact->Step.x : 0, compact->Step.y > 0 ? 1 / compact->Step.y : 0);
    compact->Points.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        compact->Points[i] = {Steps(positions[i].x, compact->Origin.x, perStep.x),
                              Steps(positions[i].y, compact->Origin.y, perStep.y)};
    return compact;
}

}  // namespace Engine
