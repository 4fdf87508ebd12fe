/*
 * Plays sounds by name from the objects under its node. The first lookup walks the tree once and
 * keeps a map from name to node, which every operation then shares. Each operation tries the
 * node's collection first and falls back to its element, because an element adds a collection only
 * when its node holds several variants.
 */
#include "foundation/audio/audio_set.h"

#include "foundation/audio/audio_set_element.h"
#include "foundation/audio/audio_set_element_collection.h"
#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioSet, "KavoAudio.AudioSet");

void AudioSet::Describe(Engine::Schema<AudioSet>&) {}

namespace {

// Walks depth first, a node before its children. An inactive child is skipped with all that lies
// below it, while the starting node is taken whether active or not. A node without an element is
// not indexed, but its children are still searched.
void IndexTree(Engine::Node& node, std::map<std::string, Engine::Ref<Engine::Node>>& index) {
    if (node.GetComponent<AudioSetElement>())
        index.try_emplace(node.Name(), &node);  // the first of a name wins
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (Engine::Node& child = node.Child(i); child.ActiveSelf())
            IndexTree(child, index);
}

}  // namespace

// The map is not rebuilt: an object added, activated or renamed after the first lookup is not
// found under its new name. A node destroyed since then leaves an empty Ref, which reads as an
// unknown name.
Engine::Node* AudioSet::Find(const std::string& name) {
    if (!m_Indexed) {
        IndexTree(GetNode(), m_Index);
        m_Indexed = true;
    }
    auto found = m_Index.find(name);
    return found == m_Index.end() ? nullptr : found->second.Get();
}

AudioSetElementCollection* AudioSet::CollectionByName(const std::string& name) {
    Engine::Node* node = Find(name);
    return node ? node->GetComponent<AudioSetElementCollection>() : nullptr;
}

AudioSetElement* AudioSet::ElementByName(const std::string& name) {
    Engine::Node* node = Find(name);
    return node ? node->GetComponent<AudioSetElement>() : nullptr;
}

AudioPlayer* AudioSet::Play(const std::string& name) {
    if (AudioSetElementCollection* collection = CollectionByName(name))
        return collection->Play();
    AudioSetElement* element = ElementByName(name);
    return element ? element->Play() : nullptr;
}

AudioPlayer* AudioSet::FadeIn(const std::string& name, float duration) {
    if (AudioSetElementCollection* collection = CollectionByName(name))
        return collection->FadeIn(duration);
    AudioSetElement* element = ElementByName(name);
    return element ? element->FadeIn(duration) : nullptr;
}

// On a collection this reaches just the current variant, whereas Stop reaches them all.
void AudioSet::FadeOut(const std::string& name, float duration) {
    if (AudioSetElementCollection* collection = CollectionByName(name))
        collection->FadeOut(duration);
    else if (AudioSetElement* element = ElementByName(name))
        element->FadeOut(duration);
}

void AudioSet::Stop(const std::string& name) {
    if (AudioSetElementCollection* collection = CollectionByName(name))
        collection->Stop();
    else if (AudioSetElement* element = ElementByName(name))
        element->Stop();
}

bool AudioSet::IsPlaying(const std::string& name) {
    if (AudioSetElementCollection* collection = CollectionByName(name))
        return collection->IsPlaying();
    AudioSetElement* element = ElementByName(name);
    return element && element->IsPlaying();
}

}  // namespace KavoAudio
