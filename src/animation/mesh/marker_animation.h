#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoMesh {

enum class MarkerAnimationFlip { None = 0, Horizontal = 1, Vertical = 2 };

/// Where a marked point of an animation is in one frame.
struct MarkerAnimationFrame {
    bool Active = false;
    Engine::Vector2 Position{0.0f};
    float Rotation = 0;  // degrees about z
    Engine::Vector2 Scale{0.0f};
    Engine::Vector2 Skew{0.0f};  // degrees; about half a turn in all means mirrored

    Engine::Vector2 GetPosition() const { return Position; }
    Engine::Vector2 GetScale() const { return Scale; }
    bool IsFlipped() const;
    Engine::Vector3 GetEulerAngles() const;
    Engine::Quaternion GetRotation() const;

    bool operator==(const MarkerAnimationFrame&) const = default;
    static void Describe(Engine::Schema<MarkerAnimationFrame>& schema);
};

/// One transform a frame for a point that moves with an animation.
class MarkerAnimation final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MarkerAnimation>& schema);

    MarkerAnimationFlip Flip() const { return m_Flip; }
    void SetFlip(MarkerAnimationFlip flip) { m_Flip = flip; }
    int FramesPerSecond() const { return m_FramesPerSecond; }
    void SetFramesPerSecond(int fps) { m_FramesPerSecond = fps; }
    int PixelsPerMeter() const { return m_PixelsPerMeter; }
    void SetPixelsPerMeter(int pixels) { m_PixelsPerMeter = pixels; }
    const std::string& Version() const { return m_Version; }
    void SetVersion(std::string version) { m_Version = std::move(version); }
    const std::vector<MarkerAnimationFrame>& Frames() const { return m_Frames; }
    /// Stored only when the frames differ.
    void SetFrames(std::vector<MarkerAnimationFrame> frames);

    float Duration() const;
    float MetersPerPixel() const;
    /// A copy of a frame, or the all-zero frame outside the range.
    MarkerAnimationFrame FrameAt(int index) const;
    void ResetVersion();

private:
    MarkerAnimationFlip m_Flip = MarkerAnimationFlip::None;
    std::vector<MarkerAnimationFrame> m_Frames;
    int m_FramesPerSecond = 0;
    int m_PixelsPerMeter = 0;
    std::string m_Version;
};

}  // namespace KavoMesh
