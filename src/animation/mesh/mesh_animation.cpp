/*
 * Holds an animation's meshes, reachable by frame or by layer, along with its timing, scale,
 * version and bundle path. Lookups answer null for an index out of range, so they can be chained
 * without checks. Replacing the frames or layers drops the version, so a new one has to be made
 * after the content is in place.
 */
#include "animation/mesh/mesh_animation.h"

#include <chrono>
#include <ctime>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/render/mesh.h"
#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimationFrame, "KavoMesh.MeshAnimationFrame");
ENGINE_REGISTER(MeshAnimationLayer, "KavoMesh.MeshAnimationLayer");
ENGINE_REGISTER(MeshAnimation, "KavoMesh.MeshAnimation");
ENGINE_REGISTER(MeshAnimationAtlas, "KavoMesh.MeshAnimationAtlas");

namespace {

std::shared_ptr<Engine::Mesh> At(const std::vector<LazyMesh>& array, int index) {
    if (index < 0 || static_cast<size_t>(index) >= array.size())
        return nullptr;
    // Only the entry asked for is resolved; the other lazy meshes of the array are left alone.
    return array[static_cast<size_t>(index)].Get();
}

// The result points into the shared array, so it must not be kept beyond a change to that array or
// its release, for instance when SetFrames swaps it.
template <class T>
const T* At(const std::shared_ptr<std::vector<T>>& array, int index) {
    if (!array || index < 0 || static_cast<size_t>(index) >= array->size())
        return nullptr;
    return &(*array)[static_cast<size_t>(index)];
}

}  // namespace

void MeshAnimationFrame::Describe(Engine::Schema<MeshAnimationFrame>& schema) {
    schema.Field("m_AudioClips", &MeshAnimationFrame::m_AudioClips);
    schema.Field("m_Meshes", &MeshAnimationFrame::m_Meshes);
}

void MeshAnimationLayer::Describe(Engine::Schema<MeshAnimationLayer>& schema) {
    schema.Field("m_Meshes", &MeshAnimationLayer::m_Meshes);
}

void MeshAnimation::Describe(Engine::Schema<MeshAnimation>& schema) {
    schema.Field("m_AnchorPoint", &MeshAnimation::m_AnchorPoint);
    schema.Field("m_AssetBundlePath", &MeshAnimation::m_AssetBundlePath);
    schema.Field("m_AssetBundlePathLocked", &MeshAnimation::m_AssetBundlePathLocked);
    schema.Field("m_ContentSize", &MeshAnimation::m_ContentSize);
    schema.Field("m_Frames", &MeshAnimation::m_Frames);
    schema.Field("m_FramesPerSecond", &MeshAnimation::m_FramesPerSecond);
    schema.Field("m_Layers", &MeshAnimation::m_Layers);
    schema.Field("m_PixelsPerMeter", &MeshAnimation::m_PixelsPerMeter);
    schema.Field("m_Version", &MeshAnimation::m_Version);
}

std::shared_ptr<Engine::Mesh> MeshAnimationFrame::GetMesh(int layerIndex) const {
    // A frame's meshes are indexed by layer, while a layer's meshes are indexed by frame.
    return At(m_Meshes, layerIndex);
}

std::shared_ptr<Engine::Mesh> MeshAnimationLayer::GetMesh(int frameIndex) const {
    return At(m_Meshes, frameIndex);
}

void MeshAnimation::SetVersion(std::optional<std::string> version) {
    if (version != m_Version)
        m_Version = std::move(version);
}

void MeshAnimation::SetFrames(FrameArray frames) {
    // Compares the shared arrays by pointer. A different array with equal frames still replaces
    // the old one and clears the version, while edits made inside the same array go unnoticed.
    if (frames == m_Frames)
        return;
    m_Frames = std::move(frames);
    m_Version.reset();
}

void MeshAnimation::SetLayers(LayerArray layers) {
    if (layers == m_Layers)
        return;
    m_Layers = std::move(layers);
    m_Version.reset();
}

const std::string& MeshAnimation::AssetBundlePath() {
    // Reading the path locks it, so nobody can hold a path that changes later. This is why the
    // getter is not const.
    m_AssetBundlePathLocked = true;
    return m_AssetBundlePath;
}

void MeshAnimation::SetAssetBundlePath(std::string path) {
    // The path can be set once, and only before its first read; even setting the same path again
    // throws. The lock is a described field like the path itself.
    if (m_AssetBundlePathLocked)
        throw Engine::InvalidOperation("AssetBundlePath is locked.");
    m_AssetBundlePath = std::move(path);
    m_AssetBundlePathLocked = true;
}

float MeshAnimation::Duration() const {
    // Needs a frame rate other than 0, which has to be set for a finite result; 36 frames at 24 a
    // second last 1.5 seconds.
    return static_cast<float>(FrameCount()) / static_cast<float>(m_FramesPerSecond);
}

float MeshAnimation::MetersPerPixel() const {
    return 1.0f / static_cast<float>(m_PixelsPerMeter);
}

const MeshAnimationFrame* MeshAnimation::GetFrame(int frameIndex) const {
    return At(m_Frames, frameIndex);
}

const MeshAnimationLayer* MeshAnimation::GetLayer(int layerIndex) const {
    return At(m_Layers, layerIndex);
}

std::shared_ptr<Engine::Mesh> MeshAnimation::GetMesh(int frameIndex, int layerIndex) const {
    // Goes through the frames alone, so the layer array plays no part in this lookup.
    const MeshAnimationFrame* frame = GetFrame(frameIndex);
    return frame ? frame->GetMesh(layerIndex) : nullptr;
}

// Takes a null animation too, which saves callers with an optional animation their own test.
std::shared_ptr<Engine::Mesh> MeshAnimation::GetMesh(const MeshAnimation* animation, int frameIndex, int layerIndex) {
    return animation ? animation->GetMesh(frameIndex, layerIndex) : nullptr;
}

int64_t LocalMillisecondsSinceYearOne() {
    // Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
    constexpr int64_t DAYS_TO_UNIX_EPOCH = 719162;
    constexpr int64_t MS_PER_DAY = 86400000;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes daylight saving time: one hour east gives
    // 3600 * 1000 = 3600000 ms.
    int64_t offsetMs = static_cast<int64_t>(local.tm_gmtoff) * 1000;
    int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // The sum needs 64 bits: the days before 1970 alone make 62135596800000 ms. Being local time,
    // it can step back when the clocks do.
    return DAYS_TO_UNIX_EPOCH * MS_PER_DAY + unixMs + offsetMs;
}

void MeshAnimation::ResetVersion() {
    // Layers come before frames: an animation named Walk with 2 layers and 24 frames gets
    // Walk_2_24_ followed by the milliseconds. The time tells apart versions whose counts are the
    // same.
    SetVersion(Name() + "_" + std::to_string(LayerCount()) + "_" + std::to_string(FrameCount()) + "_" +
               std::to_string(LocalMillisecondsSinceYearOne()));
}

}  // namespace KavoMesh
