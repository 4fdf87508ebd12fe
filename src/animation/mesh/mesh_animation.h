#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/lazy_asset.h"
#include "platform/math/types.h"

namespace Engine {
class AudioClip;
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

/// A frame's mesh, decoded when the frame is first shown and freed again once no layer shows it and newer frames
/// have pushed it out of the recently decoded ones.
using LazyMesh = Engine::LazyAsset<Engine::Mesh>;

/// One frame of an animation: a mesh for each layer, and the clips that sound when it is reached.
struct MeshAnimationFrame {
    std::vector<std::shared_ptr<Engine::AudioClip>> m_AudioClips;
    std::vector<LazyMesh> m_Meshes;

    /// The mesh of a layer, or none.
    std::shared_ptr<Engine::Mesh> GetMesh(int layerIndex) const;
    static void Describe(Engine::Schema<MeshAnimationFrame>& schema);
};

/// One layer of an animation: its mesh in each frame.
struct MeshAnimationLayer {
    std::vector<LazyMesh> m_Meshes;

    std::shared_ptr<Engine::Mesh> GetMesh(int frameIndex) const;
    static void Describe(Engine::Schema<MeshAnimationLayer>& schema);
};

using FrameArray = std::shared_ptr<std::vector<MeshAnimationFrame>>;
using LayerArray = std::shared_ptr<std::vector<MeshAnimationLayer>>;

/// Pre-tessellated vector art over time: every frame gives one mesh per layer. Made by the packer, read by
/// animators; the version tells animators when to rebuild. Loading one reads only its frame list: each mesh is
/// decoded when an animator first shows it.
class MeshAnimation final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MeshAnimation>& schema);

    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 point) { m_AnchorPoint = point; }
    Engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(Engine::Vector2 size) { m_ContentSize = size; }
    int FramesPerSecond() const { return m_FramesPerSecond; }
    void SetFramesPerSecond(int fps) { m_FramesPerSecond = fps; }
    int PixelsPerMeter() const { return m_PixelsPerMeter; }
    void SetPixelsPerMeter(int pixels) { m_PixelsPerMeter = pixels; }
    /// None differs from empty.
    const std::optional<std::string>& Version() const { return m_Version; }
    void SetVersion(std::optional<std::string> version);

    const FrameArray& Frames() const { return m_Frames; }
    /// Another array clears the version, so that every animator rebuilds.
    void SetFrames(FrameArray frames);
    const LayerArray& Layers() const { return m_Layers; }
    void SetLayers(LayerArray layers);
    size_t FrameCount() const { return m_Frames ? m_Frames->size() : 0; }
    size_t LayerCount() const { return m_Layers ? m_Layers->size() : 0; }

    /// Reading locks the path; a write after that fails.
    const std::string& AssetBundlePath();
    void SetAssetBundlePath(std::string path);

    /// Seconds: frames over frames per second.
    float Duration() const;
    float MetersPerPixel() const;

    const MeshAnimationFrame* GetFrame(int frameIndex) const;
    const MeshAnimationLayer* GetLayer(int layerIndex) const;
    std::shared_ptr<Engine::Mesh> GetMesh(int frameIndex, int layerIndex) const;
    static std::shared_ptr<Engine::Mesh> GetMesh(const MeshAnimation* animation, int frameIndex, int layerIndex);

    /// Stamps a new version from the name, the counts and the local time.
    void ResetVersion();

private:
    Engine::Vector2 m_AnchorPoint{0.0f};
    std::string m_AssetBundlePath;
    bool m_AssetBundlePathLocked = false;
    Engine::Vector2 m_ContentSize{0.0f};
    FrameArray m_Frames;
    int m_FramesPerSecond = 0;
    LayerArray m_Layers;
    int m_PixelsPerMeter = 0;
    std::optional<std::string> m_Version;
};

/// An empty kind of data asset.
class MeshAnimationAtlas final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MeshAnimationAtlas>& schema) {}
};

/// Milliseconds of local time since the start of year 1, as version stamps count them.
int64_t LocalMillisecondsSinceYearOne();

}  // namespace KavoMesh
