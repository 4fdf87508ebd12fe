#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {
class AudioClip;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

using AudioClipList = std::vector<std::shared_ptr<Engine::AudioClip>>;

/// The clips bound to one frame, each once.
struct MeshAudioAssetBinding {
    AudioClipList m_AudioClips;
    int m_Frame = 0;  // index within one pass

    const AudioClipList& AudioClips() const { return m_AudioClips; }
    int Frame() const { return m_Frame; }
    static void Describe(Engine::Schema<MeshAudioAssetBinding>& schema);
};

/// Sounds keyed to the frames of an older mesh animation. The stored list is read into a map by frame on first
/// use; every change writes the list again from the map.
class MeshAudioAsset final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MeshAudioAsset>& schema);

    /// False when the clip is already bound to that frame.
    bool AddAudioClip(int frame, std::shared_ptr<Engine::AudioClip> clip);
    /// False when the frame does not hold the clip. A frame left without clips loses its binding.
    bool RemoveAudioClip(int frame, const std::shared_ptr<Engine::AudioClip>& clip);
    /// A copy of the frame's clips in the order they were added; none for a frame without sounds.
    std::optional<AudioClipList> GetAudioClips(int frame) const;
    /// The same without the copy, for playing: nullptr for a frame without sounds.
    const AudioClipList* FindAudioClips(int frame) const;
    /// The bound frames, ascending.
    std::vector<int> GetFrames() const;
    void Clear();

    const std::vector<MeshAudioAssetBinding>& BindingList() const { return m_BindingList; }

private:
    std::map<int, MeshAudioAssetBinding>& Dictionary() const;
    void RebuildList();

    mutable std::optional<std::map<int, MeshAudioAssetBinding>> m_BindingDictionary;
    std::vector<MeshAudioAssetBinding> m_BindingList;
};

}  // namespace KavoEngine
