/*
 * Keeps clips by frame in two forms: the list, which the schema describes, and a map for lookups
 * and edits. Dictionary builds the map from the list when it is first needed, even from const
 * methods, and from then on the map leads. Edits change the map first and then call RebuildList.
 */
#include "animation/mesh_sets/mesh_audio_asset.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshAudioAssetBinding, "KavoEngine.MeshAudioAssetBinding");
ENGINE_REGISTER(MeshAudioAsset, "KavoEngine.MeshAudioAsset");

void MeshAudioAssetBinding::Describe(Engine::Schema<MeshAudioAssetBinding>& schema) {
    schema.Field("m_AudioClips", &MeshAudioAssetBinding::m_AudioClips);
    schema.Field("m_Frame", &MeshAudioAssetBinding::m_Frame);
}

void MeshAudioAsset::Describe(Engine::Schema<MeshAudioAsset>& schema) {
    schema.Field("m_BindingList", &MeshAudioAsset::m_BindingList);
}

std::map<int, MeshAudioAssetBinding>& MeshAudioAsset::Dictionary() const {
    if (!m_BindingDictionary) {
        m_BindingDictionary.emplace();
        // A later binding for the same frame replaces an earlier one.
        for (const MeshAudioAssetBinding& binding : m_BindingList)
            (*m_BindingDictionary)[binding.m_Frame] = binding;
    }
    return *m_BindingDictionary;
}

void MeshAudioAsset::RebuildList() {
    m_BindingList.clear();
    // The map must exist before this is called: the list has just been emptied, so a map built
    // here would be empty too. Both callers fetch Dictionary first.
    for (const auto& [frame, binding] : Dictionary())
        m_BindingList.push_back(binding);
}

bool MeshAudioAsset::AddAudioClip(int frame, std::shared_ptr<Engine::AudioClip> clip) {
    // Creates the binding when the frame has none. A new binding holds no clips, so the duplicate
    // test below cannot leave an empty one behind.
    MeshAudioAssetBinding& binding = Dictionary()[frame];
    binding.m_Frame = frame;
    AudioClipList& clips = binding.m_AudioClips;
    if (std::find(clips.begin(), clips.end(), clip) != clips.end())
        return false;
    clips.push_back(std::move(clip));
    RebuildList();
    return true;
}

bool MeshAudioAsset::RemoveAudioClip(int frame, const std::shared_ptr<Engine::AudioClip>& clip) {
    auto& dictionary = Dictionary();
    auto found = dictionary.find(frame);
    if (found == dictionary.end())
        return false;
    AudioClipList& clips = found->second.m_AudioClips;
    auto at = std::find(clips.begin(), clips.end(), clip);
    if (at == clips.end())
        return false;
    clips.erase(at);
    // Erasing the entry also ends the life of the list that clips refers to, so it must not be
    // used after this.
    if (clips.empty())
        dictionary.erase(found);
    RebuildList();
    return true;
}

const AudioClipList* MeshAudioAsset::FindAudioClips(int frame) const {
    const auto& dictionary = Dictionary();
    auto found = dictionary.find(frame);
    // The pointer leads into the map and holds only until the frame's binding is removed or Clear
    // is called.
    return found == dictionary.end() ? nullptr : &found->second.m_AudioClips;
}

std::optional<AudioClipList> MeshAudioAsset::GetAudioClips(int frame) const {
    const AudioClipList* clips = FindAudioClips(frame);
    if (!clips)
        return std::nullopt;
    return *clips;
}

std::vector<int> MeshAudioAsset::GetFrames() const {
    std::vector<int> frames;
    for (const auto& [frame, binding] : Dictionary())
        frames.push_back(frame);
    return frames;
}

void MeshAudioAsset::Clear() {
    // The map has to go as well as the list; if it stayed, Dictionary would keep serving the old
    // bindings.
    m_BindingDictionary.reset();
    m_BindingList.clear();
}

}  // namespace KavoEngine
