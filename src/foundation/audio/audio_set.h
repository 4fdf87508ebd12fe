#pragma once

#include <map>
#include <string>

#include "foundation/audio/audio_player.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

class AudioSetElement;
class AudioSetElementCollection;

/// A sound bank: the objects below it that carry sound variants are its sounds, named by their object names.
class AudioSet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioSet>& schema);

    /// Each goes to the named object's collection, else to its first variant; unknown names play nothing.
    AudioPlayer* Play(const std::string& name);
    AudioPlayer* FadeIn(const std::string& name, float duration);
    void FadeOut(const std::string& name, float duration);
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name);

    AudioSetElementCollection* CollectionByName(const std::string& name);
    AudioSetElement* ElementByName(const std::string& name);

private:
    /// The named object; the index is built at the first lookup from the active objects of that moment.
    Engine::Node* Find(const std::string& name);

    std::map<std::string, Engine::Ref<Engine::Node>> m_Index;
    bool m_Indexed = false;
};

}  // namespace KavoAudio
