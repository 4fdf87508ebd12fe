#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

class MeshAsset;
class MeshAudioAsset;

/// An older mesh animation: one whole mesh per frame, played over a duration, with its frames' united bounds
/// and crop and, optionally, sounds keyed to frames.
class MeshAnimationAsset final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MeshAnimationAsset>& schema);

    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 anchor) { m_AnchorPoint = anchor; }
    Engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(Engine::Vector2 size) { m_ContentSize = size; }
    const std::shared_ptr<MeshAudioAsset>& Audio() const { return m_Audio; }
    void SetAudio(std::shared_ptr<MeshAudioAsset> audio) { m_Audio = std::move(audio); }
    const Engine::Bounds& Bounds() const { return m_Bounds; }
    const Engine::Bounds& Crop() const { return m_Crop; }
    /// Seconds for one pass over every frame.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    /// Frame i shows element i; elements may be empty.
    const std::vector<std::shared_ptr<MeshAsset>>& Meshes() const { return m_Meshes; }
    void SetMeshes(std::vector<std::shared_ptr<MeshAsset>> meshes) { m_Meshes = std::move(meshes); }
    /// Set by an animator that holds the asset directly; for reading only.
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }

    /// Seconds per frame; 0 without frames.
    float Interval() const;

    /// The union of the frames' bounds, starting from the all-zero box, so it always holds the origin.
    void RecalculateBounds();
    /// The same over the frames' crops.
    void RecalculateCrop();

private:
    Engine::Vector2 m_AnchorPoint{0.0f};
    Engine::Vector2 m_ContentSize{0.0f};
    std::shared_ptr<MeshAudioAsset> m_Audio;
    Engine::Bounds m_Bounds;
    Engine::Bounds m_Crop;
    float m_Duration = 0;  // seconds
    std::vector<std::shared_ptr<MeshAsset>> m_Meshes;
    std::string m_Path;
};

}  // namespace KavoEngine
