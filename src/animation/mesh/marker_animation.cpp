/*
 * Stores the transform of a marked point for each frame of an animation and derives rotation,
 * mirroring and timing from it. Mirroring is not stored as a flag but read from the skew, and that
 * decides which angle a frame's rotation is built from.
 */
#include "animation/mesh/marker_animation.h"

#include <cmath>

#include "animation/mesh/mesh_animation.h"
#include "platform/math/math.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoMesh::MarkerAnimationFlip, {{"None", KavoMesh::MarkerAnimationFlip::None},
                                            {"Horizontal", KavoMesh::MarkerAnimationFlip::Horizontal},
                                            {"Vertical", KavoMesh::MarkerAnimationFlip::Vertical}});

namespace KavoMesh {

ENGINE_REGISTER(MarkerAnimationFrame, "KavoMesh.MarkerAnimationFrame");
ENGINE_REGISTER(MarkerAnimation, "KavoMesh.MarkerAnimation");

void MarkerAnimationFrame::Describe(Engine::Schema<MarkerAnimationFrame>& schema) {
    schema.Field("Active", &MarkerAnimationFrame::Active);
    schema.Field("Position", &MarkerAnimationFrame::Position);
    schema.Field("Rotation", &MarkerAnimationFrame::Rotation);
    schema.Field("Scale", &MarkerAnimationFrame::Scale);
    schema.Field("Skew", &MarkerAnimationFrame::Skew);
}

void MarkerAnimation::Describe(Engine::Schema<MarkerAnimation>& schema) {
    schema.Field("m_Flip", &MarkerAnimation::m_Flip);
    schema.Field("m_Frames", &MarkerAnimation::m_Frames);
    schema.Field("m_FramesPerSecond", &MarkerAnimation::m_FramesPerSecond);
    schema.Field("m_PixelsPerMeter", &MarkerAnimation::m_PixelsPerMeter);
    schema.Field("m_Version", &MarkerAnimation::m_Version);
}

bool MarkerAnimationFrame::IsFlipped() const {
    if (Skew == Engine::Vector2(0.0f))
        return false;
    // Adds the sizes of both skews in half turns. Skews of (-150, 30) give 180 / 180 = 1, so
    // mirrored; (180, 180) gives 2, a full turn, so not mirrored.
    float turns = (std::fabs(Skew.x) + std::fabs(Skew.y)) / 180.0f;
    return Engine::Math::RoundToInt(turns) == 1;
}

Engine::Vector3 MarkerAnimationFrame::GetEulerAngles() const {
    // A mirrored frame is turned over by half a turn about x and takes its z angle from the skew;
    // Rotation is then ignored. Skews of (-150, 30) give (180, 0, 30).
    return IsFlipped() ? Engine::Vector3(180, 0, Skew.y) : Engine::Vector3(0, 0, Rotation);
}

Engine::Quaternion MarkerAnimationFrame::GetRotation() const {
    return Engine::Math::Euler(GetEulerAngles());
}

void MarkerAnimation::SetFrames(std::vector<MarkerAnimationFrame> frames) {
    // Frames are compared by value. The version stays as it is, so a caller that wants a new one
    // calls ResetVersion afterwards.
    if (frames != m_Frames)
        m_Frames = std::move(frames);
}

float MarkerAnimation::Duration() const {
    // The casts keep the fraction: 30 frames at 24 a second last 1.25 seconds. The rate starts at
    // 0 and must be set before this gives a finite length.
    return static_cast<float>(m_Frames.size()) / static_cast<float>(m_FramesPerSecond);
}

float MarkerAnimation::MetersPerPixel() const {
    return 1.0f / static_cast<float>(m_PixelsPerMeter);
}

MarkerAnimationFrame MarkerAnimation::FrameAt(int index) const {
    // The negative test comes first, because the cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= m_Frames.size())
        return {};
    return m_Frames[static_cast<size_t>(index)];
}

void MarkerAnimation::ResetVersion() {
    m_Version = Name() + "_" + std::to_string(m_Frames.size()) + "_" + std::to_string(LocalMillisecondsSinceYearOne());
}

}  // namespace KavoMesh
