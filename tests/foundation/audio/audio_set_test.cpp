/*
 * Plays generated clips through the audio components and checks which voices, clips and volumes
 * result. An element owns a bounded group of players parented to its node and reuses them rather
 * than returning them to a pool. A set finds elements by node name and leaves the choice among
 * several variants to a collection. Clips are assigned in code once the nodes exist, and Frame
 * then advances playback and fades. The last test covers cues looked up by animation frame.
 */
#include <gtest/gtest.h>

#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set.h"
#include "foundation/audio/audio_set_element.h"
#include "foundation/audio/audio_set_element_collection.h"
#include "foundation/scene_fixture.h"

using namespace Engine;
using namespace KavoAudio;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

constexpr int RATE = 44100;  // samples per second

// Makes a mono clip of constant samples, seconds times RATE of them cut to a whole number, so 10
// seconds give 441000.
std::shared_ptr<AudioClip> Clip(float seconds, std::string name = "clip") {
    return AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * RATE), 0.1f), 1, RATE,
                                  std::move(name));
}

AudioSetElement& Element(Node& node, std::shared_ptr<AudioClip> clip, int channels = 1) {
    auto& element = node.AddComponent<AudioSetElement>();
    element.SetPlaybackClip(std::move(clip));
    element.SetMaxChannels(channels);
    return element;
}

}  // namespace

TEST(AudioSetElement, KeepsAtMostItsChannelsAndCutsTheOldest) {
    AudioManager::Instance();
    Node& node = Node::Create("Splash");
    AudioSetElement& element = Element(node, Clip(10.0f), 3);
    std::vector<AudioPlayer*> voices;
    // With three channels, plays 0 to 2 open new voices. Play 3 takes over voice 0, the oldest,
    // and play 4 takes voice 1, so an earlier pointer may now carry a later sound.
    for (int i = 0; i < 5; ++i)
        voices.push_back(element.Play());
    EXPECT_EQ(element.VoiceCount(), 3u);
    EXPECT_EQ(voices[3], voices[0]);
    EXPECT_EQ(voices[4], voices[1]);
    EXPECT_TRUE(voices[0]->DontPool());
    EXPECT_EQ(voices[0]->GetNode().Parent(), &node);

    // Zero and negative channel counts act as one: the second Play gives the same player instead
    // of failing or adding a voice.
    for (int channels : {1, 0, -2}) {
        Node& single = Node::Create("Single");
        AudioSetElement& one = Element(single, Clip(10.0f), channels);
        AudioPlayer* a = one.Play();
        EXPECT_EQ(one.Play(), a) << channels;
        EXPECT_TRUE(a->IsPlaying());
        EXPECT_EQ(one.VoiceCount(), 1u);
    }
}

TEST(AudioSetElement, AnEndedVoiceIsReusedAndListedOnce) {
    AudioManager::Instance();
    Node& node = Node::Create("Pop");
    AudioSetElement& element = Element(node, Clip(0.05f), 2);
    AudioPlayer* first = element.Play();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(element.IsPlaying());
    EXPECT_EQ(first->GetNode().Parent(), &node);  // never pooled
    element.SetPlaybackClip(Clip(10.0f));
    EXPECT_EQ(element.Play(), first);
    EXPECT_EQ(element.VoiceCount(), 1u);
    // The reused voice is still busy with the long clip, so this call has to open the second
    // channel.
    EXPECT_NE(element.Play(), first);
    EXPECT_EQ(element.VoiceCount(), 2u);
    element.Stop();
    EXPECT_FALSE(element.IsPlaying());
}

TEST(AudioSetElement, NothingPlaysWithoutAClipAndFadeInThenGivesNone) {
    AudioManager::Instance();
    Node& node = Node::Create("Silent");
    AudioSetElement& element = node.AddComponent<AudioSetElement>();
    EXPECT_EQ(element.Play(), nullptr);
    // FadeIn has no player to ramp when there is no clip, so callers must check its result for
    // null as well.
    EXPECT_EQ(element.FadeIn(0.5f), nullptr);
    EXPECT_EQ(element.VoiceCount(), 0u);
}

TEST(AudioSetElement, FadeInOfASourceTypeRisesToTheElementsOwnVolume) {
    Node& bank = LoadScene(R"({"nodes": [{"name": "Bank", "children": [
        {"name": "Template", "components": [{"type": "Engine.AudioSource", "fields": {"PlayOnWake": false}}]},
        {"name": "Hum", "components": [{"type": "KavoAudio.AudioSetElement", "fields": {
            "Type": "AudioSource", "AudioSource": {"ref": "Bank/Template", "type": "Engine.AudioSource"},
            "UseSourceClip": true, "UseSourceVolume": true, "Volume": 0.8}}]}]}]})",
                           "Bank");
    AudioSource& source = *bank.Find("Template")->GetComponent<AudioSource>();
    source.SetClip(Clip(10.0f));
    source.SetVolume(0.3f);
    AudioSetElement& element = *bank.Find("Hum")->GetComponent<AudioSetElement>();
    EXPECT_FLOAT_EQ(element.PlaybackVolume(), 0.3f);
    // The fade starts at 0 and ends at the element's Volume of 0.8, not at the 0.3 that
    // PlaybackVolume reports from the source.
    AudioPlayer* player = element.FadeIn(0.5f);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Volume(), 0.0f);
    EXPECT_NE(&player->Source(), &source);  // a copy of the template plays
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FLOAT_EQ(player->Volume(), 0.8f);
    // At sixty frames a second this fade takes six frames; the seventh leaves room for the voice
    // to stop.
    element.FadeOut(0.1f);
    for (int i = 0; i < 7; ++i)
        Frame();
    EXPECT_FALSE(element.IsPlaying());
}

TEST(AudioSet, FindsSoundsByNameAndCollectionsChooseVariants) {
    Node& bank = LoadScene(R"({"nodes": [{"name": "Bank", "components": [{"type": "KavoAudio.AudioSet"}],
        "children": [
        {"name": "Giggle", "components": [{"type": "KavoAudio.AudioSetElement"}, {"type": "KavoAudio.AudioSetElement"},
            {"type": "KavoAudio.AudioSetElement"}]},
        {"name": "Group", "children": [{"name": "Boop", "components": [{"type": "KavoAudio.AudioSetElement"}]}]},
        {"name": "Boop", "components": [{"type": "KavoAudio.AudioSetElement"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "KavoAudio.AudioSetElement"}]}]}]})",
                           "Bank");
    AudioManager::Instance();
    AudioSet& set = *bank.GetComponent<AudioSet>();
    std::vector<AudioSetElement*> giggles = bank.Find("Giggle")->GetComponents<AudioSetElement>();
    for (size_t i = 0; i < giggles.size(); ++i)
        giggles[i]->SetPlaybackClip(Clip(10.0f, "giggle" + std::to_string(i)));
    // Two nodes share the name Boop. The one inside Group comes first in depth-first order though
    // it lies deeper, and Play picks it.
    bank.Find("Group/Boop")->GetComponent<AudioSetElement>()->SetPlaybackClip(Clip(10.0f, "first boop"));
    bank.Find("Boop")->GetComponent<AudioSetElement>()->SetPlaybackClip(Clip(10.0f, "second boop"));

    AudioSetElementCollection* collection = set.CollectionByName("Giggle");
    ASSERT_NE(collection, nullptr);  // added because the object holds several variants
    std::vector<std::string> cycle;
    // Four plays over three variants: the collection's starting mode changes variant from play to
    // play and is back at the first on the fourth.
    for (int i = 0; i < 4; ++i)
        cycle.push_back(set.Play("Giggle")->Source().Clip()->Name());
    EXPECT_EQ(cycle[3], cycle[0]);
    EXPECT_NE(cycle[0], cycle[1]);
    EXPECT_NE(cycle[1], cycle[2]);

    collection->SetMode(AudioSetElementCollection::Modes::RandomOnEnable);
    std::string chosen = set.Play("Giggle")->Source().Clip()->Name();
    // RandomOnEnable holds its choice between plays. Nothing enables the collection anew in this
    // loop, so the same variant must come back.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(set.Play("Giggle")->Source().Clip()->Name(), chosen);
    EXPECT_TRUE(set.IsPlaying("Giggle"));
    set.Stop("Giggle");
    EXPECT_FALSE(set.IsPlaying("Giggle"));

    EXPECT_EQ(set.Play("Boop")->Source().Clip()->Name(), "first boop");
    bank.Find("Hidden")->SetActive(true);
    EXPECT_EQ(set.Play("Hidden"), nullptr);
    EXPECT_EQ(set.Play("Nobody"), nullptr);
    EXPECT_FALSE(set.IsPlaying("Nobody"));
}

TEST(AudioAnimation, CuesByFrameAndClampedSettings) {
    AudioAnimation animation;
    // The frame count has to come before SetElements, which builds the lookup table for the frame
    // count known at that moment.
    animation.SetFrameCount(10);
    AudioAnimationElement early{Clip(0.1f), 2, "", false, 1.0f, 1.0f};
    AudioAnimationElement late{Clip(0.1f), 12, "", false, 1.0f, 1.0f};
    AudioAnimationElement alsoEarly{Clip(0.1f, "second"), 2, "", true, 1.5f, 0.5f};
    animation.SetElements({early, late, alsoEarly});
    // Cues on one frame keep the order they were given in. Ten frames run from 0 to 9, so the cue
    // on 12 is dropped, and asking for a frame out of range gives an empty list.
    EXPECT_EQ(animation.ElementsAt(2).size(), 2u);
    EXPECT_EQ(animation.ElementsAt(2)[1].AudioClip->Name(), "second");
    EXPECT_TRUE(animation.ElementsAt(12).empty());
    EXPECT_TRUE(animation.ElementsAt(-1).empty());
    animation.SetElements({late});
    EXPECT_TRUE(animation.ElementsAt(12).empty());
    animation.SetFrameCount(20);
    EXPECT_TRUE(animation.ElementsAt(12).empty());  // the table was built for 10 frames and stays
    animation.SetElements({late});
    EXPECT_EQ(animation.ElementsAt(12).size(), 1u);

    struct Case {
        int set, stored;
    };
    // The rate is held within 1 to 60: 0 becomes 1, 90 becomes 60 and 24 passes unchanged.
    for (Case c : {Case{0, 1}, Case{90, 60}, Case{24, 24}}) {
        animation.SetFramesPerSecond(c.set);
        EXPECT_EQ(animation.FramesPerSecond(), c.stored);
    }
    animation.SetFrameCount(0);
    EXPECT_EQ(animation.FrameCount(), 1);

    AudioManager::Instance();
    Node& observer = Node::Create("Observer");
    AudioPlayer* player = PlayAudioCue(alsoEarly, observer);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Source().Loop());
    EXPECT_FLOAT_EQ(player->Source().Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(player->Source().Volume(), 0.5f);
    EXPECT_EQ(player->GetNode().Parent(), &observer);
    AudioAnimationElement silent;
    EXPECT_EQ(PlayAudioCue(silent, observer), nullptr);
}
