// The playset's sound layer: the music mixer by distance and speed, its master fades, and the sounds that
// enabling, sockets and moving bodies set off.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "foundation/audio/audio_player.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/rigs/audio/audio_on_enable.h"
#include "playset/rigs/audio/audio_proximity_point.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/audio/motion_controlled_audio.h"
#include "playset/rigs/audio/music_manager.h"
#include "playset/rigs/audio/music_on_enable.h"
#include "playset/rigs/audio/socket_audio.h"
#include "playset/rigs/behaviours/proximity_audio_behaviour.h"
#include "playset/sockets/socket_fixture.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Audio;
using EffectsTesting::Frame;
using EffectsTesting::Frames;
using EffectsTesting::MakeSound;

namespace {

/// A proximity point that stands apart from any component, as rig behaviours forward to one.
class TestPoint final : public Component, public IAudioProximityPoint {
public:
    // Holds the body, rolloff distance, volume and curve that all the overrides below hand on. A
    // test changes what the manager hears by setting this member, not the component itself.
    AudioProximityPoint Point;

    Core::Moveable* GetMoveable() const override { return Point.GetMoveable(); }
    float AudioRolloffDistance() const override { return Point.AudioRolloffDistance(); }
    float Volume() const override { return Point.Volume(); }
    void SetVolume(float volume) override { Point.SetVolume(volume); }
    const AnimationCurve& RolloffCurve() const override { return Point.RolloffCurve(); }
};

// Builds a node with a body and a point and wires the two by hand. The node owns both components,
// so the returned reference is good only while that node lives.
TestPoint& MakePoint(Vector2 position, Vector2 velocity = {0.0f, 0.0f}) {
    Node& node = Node::Create("Point");
    auto& body = node.AddComponent<Core::Moveable>();
    body.SetPosition(position);
    body.SetVelocity(velocity);
    auto& point = node.AddComponent<TestPoint>();
    // The point does not look for the body on its own node. Without this link GetMoveable would
    // give null, and the manager would keep the point registered without mixing it.
    point.Point.SetMoveable(&body);
    return point;
}

// Gives each test its own manager. The gate is static and so outlives any one manager, which is
// why it is opened here instead of relying on how an earlier test left it.
MusicManager& MakeManager(float masterVolume = 1.0f) {
    auto& manager = Node::Create("Music").AddComponent<MusicManager>();
    manager.SetMasterVolume(masterVolume);
    MusicManager::SetIsEnabled(true);
    return manager;
}

}  // namespace

TEST(MusicManager, MixesTowardTheRolloffOfTheBodysXUnderTheMasterVolume) {
    MusicManager& manager = MakeManager();
    EXPECT_EQ(MusicManager::Instance(), &manager);
    // The targets fit an ease-in-out curve over a distance of 12: x = 3 is a quarter of the way, 3
    // * 0.0625 - 2 * 0.015625 = 0.15625, and 1 - 0.15625 = 0.84375. x = -12 and x = -30 both give
    // 0, so the sign is dropped and the curve holds its end value.
    struct Case {
        float x;
        float master;
        float target;
        float settled;
    };
    for (Case c : {Case{6.0f, 1.0f, 0.5f, 0.5f}, Case{-12.0f, 1.0f, 0.0f, 0.0f}, Case{-30.0f, 1.0f, 0.0f, 0.0f},
                   Case{0.0f, 0.3f, 1.0f, 0.3f}, Case{3.0f, 1.0f, 0.84375f, 0.84375f}}) {
        manager.SetMasterVolume(c.master);
        // The body sits one unit up on purpose. If y counted, the distance for x = 6 would be
        // about 6.08 and the volume would miss 0.5 by far more than the tolerance.
        TestPoint& point = MakePoint({c.x, 1.0f});
        KavoAudio::AudioPlayer* player = manager.PlayMusic(&MakeSound("Song", 0.9f), &point);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Volume(), 0.0f);  // registered sounds start silent and fade in
        Frame();
        // The master volume is a ceiling, not a factor. With x = 0 and a master of 0.3 the first
        // step is min(0.3, 0.5 * 1.0) = 0.3, where a product would give 0.15. With x = 6 and a
        // master of 1 it is 0.25.
        EXPECT_NEAR(player->Volume(), std::min(c.master, 0.5f * c.target), 1e-6f) << c.x;  // half way a frame
        Frames(40);
        EXPECT_NEAR(player->Volume(), c.settled, 1e-4f) << c.x;
        // Each case must take its point out again, because the check after the loop expects the
        // manager's list to be empty.
        manager.StopMusic(&point);
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_TRUE(manager.AudioProximityPoints().empty());

    // A rolloff distance of 0 reads the curve past its end, even at x = 0: silent, never 0 / 0.
    manager.SetMasterVolume(1.0f);
    TestPoint& centre = MakePoint({0.0f, 0.0f});
    centre.Point.SetAudioRolloffDistance(0.0f);
    KavoAudio::AudioPlayer* hum = manager.PlayMusic(&MakeSound("Hum"), &centre);
    // Several frames pass because one silent frame proves little: the volume starts at 0 anyway,
    // and a target above 0 would have lifted it by now.
    Frames(5);
    EXPECT_EQ(hum->Volume(), 0.0f);
}

TEST(MusicManager, PitchRisesWithTheBodysSpeedPastHalfAUnitPerFrame) {
    MusicManager& manager = MakeManager();
    struct Case {
        float speed;
        float target;
    };
    // The cases cover a speed under the threshold, one on the slope and one far above it. A
    // straight line from 1 at speed 0.5 through 1.75 at speed 1.0 would reach 4.75 at speed 3.0,
    // so the expected 2.5 pins the upper limit.
    for (Case c : {Case{0.4f, 1.0f}, Case{1.0f, 1.75f}, Case{3.0f, 2.5f}}) {
        // The velocity points along y, so x stays 0 and the volume rolloff plays no part in this
        // test.
        TestPoint& point = MakePoint({0.0f, 0.0f}, {0.0f, c.speed});
        KavoAudio::AudioPlayer* player = manager.PlayMusic(&MakeSound("Song"), &point);
        Frame();
        // Pitch starts at 1 and covers half of the remaining way in a frame, as volume does: a
        // target of 1.75 reads 1.375 after the first frame, and 2.5 reads 1.75.
        EXPECT_NEAR(player->Source().Pitch(), 1.0f + 0.5f * (c.target - 1.0f), 1e-5f);
        Frames(40);
        EXPECT_NEAR(player->Source().Pitch(), c.target, 1e-4f);
    }
}

TEST(MusicManager, ClosedGateRefusesAndAnInactivePlayerLeavesTheMixStillPlaying) {
    MusicManager& manager = MakeManager();
    TestPoint& point = MakePoint({0.0f, 0.0f});
    // MakeManager has just opened the gate, so it has to be closed after that call. A refused
    // request gives null and must leave no entry behind.
    MusicManager::SetIsEnabled(false);
    EXPECT_EQ(manager.PlayMusic(&MakeSound("Song"), &point), nullptr);
    EXPECT_TRUE(manager.AudioProximityPoints().empty());

    MusicManager::SetIsEnabled(true);
    KavoAudio::AudioPlayer* first = manager.PlayMusic(&MakeSound("First"), &point);
    // Playing on a point that is already registered replaces its entry. The first player is
    // neither stopped nor mixed any more, so it plays on at whatever volume it had.
    KavoAudio::AudioPlayer* second = manager.PlayMusic(&MakeSound("Second"), &point);
    ASSERT_EQ(manager.AudioProximityPoints().size(), 1u);  // one player per point; the first is forgotten
    EXPECT_EQ(manager.AudioProximityPoints()[0].second.Get(), second);
    Frame();
    EXPECT_TRUE(first->IsPlaying());

    // A point without a body stays registered and unmixed.
    TestPoint& loose = MakePoint({0.0f, 0.0f});
    // Clearing the body leaves a registered point with no position or speed to read. The manager
    // has to skip such an entry, and its player stays at the starting volume of 0.
    loose.Point.SetMoveable(nullptr);
    KavoAudio::AudioPlayer* quiet = manager.PlayMusic(&MakeSound("Loose"), &loose);
    Frames(3);
    EXPECT_EQ(quiet->Volume(), 0.0f);
    EXPECT_EQ(manager.AudioProximityPoints().size(), 2u);

    // The bodiless point is taken out by hand, since its player is still active and would
    // otherwise keep the list from becoming empty below.
    manager.RemoveProximityPoint(&loose);
    // Only four frames have been mixed, so by halving the volume is near 0.94 and still climbing
    // toward 1. One more mixed frame would change it, which is what makes the equality checks
    // below meaningful.
    float held = second->Volume();
    second->GetNode().SetActive(false);
    Frame();  // dropped unmixed
    EXPECT_TRUE(manager.AudioProximityPoints().empty());
    EXPECT_EQ(second->Volume(), held);
    // Waking the player does not bring it back into the mix. Its entry went when the manager found
    // it inactive, and a new PlayMusic would be needed to register it again.
    second->GetNode().SetActive(true);
    Frames(3);
    EXPECT_EQ(second->Volume(), held);  // no longer mixed
}

TEST(MusicManager, EveryInactiveOrDestroyedPlayerLeavesInOnePass) {
    MusicManager& manager = MakeManager();
    std::vector<KavoAudio::AudioPlayer*> players;
    // Each player gets a point of its own, because a shared point would keep just the last player.
    for (const char* name : {"A", "B", "C", "D"})
        players.push_back(manager.PlayMusic(&MakeSound(name), &MakePoint({0.0f, 0.0f})));
    Frame();
    float held = players[1]->Volume();
    // The three players that go are neighbours in the list. A walk that erased an entry and then
    // stepped on would skip the one after it, so adjacent entries are the telling case.
    players[0]->GetNode().SetActive(false);
    players[1]->GetNode().SetActive(false);
    Node::Destroy(players[2]->GetNode());
    Frame();  // the destroyed one is freed at the end of this frame
    Frame();
    ASSERT_EQ(manager.AudioProximityPoints().size(), 1u);
    EXPECT_EQ(manager.AudioProximityPoints()[0].second.Get(), players[3]);
    // B stood at 0.5 after the first frame. Had the pass skipped over it when A was removed, B
    // would have been mixed once more to 0.75 before leaving.
    EXPECT_EQ(players[1]->Volume(), held);
}

TEST(MusicManager, FadesLandExactlyAndOverlappingFadesEachRunToTheirEnd) {
    MusicManager& manager = MakeManager(0.0f);
    manager.FadeIn();  // a start fade of 0 seconds is full volume at once
    EXPECT_EQ(manager.MasterVolume(), 1.0f);
    // One more frame shows that the zero-length fade has ended and writes nothing further over the
    // master volume.
    Frame();
    EXPECT_EQ(manager.MasterVolume(), 1.0f);
    manager.SetMasterVolume(0.0f);

    // Run as a routine of the manager, this fade takes 120 steps: a frame of 1/60 second is 1/120
    // of its two seconds. It stands at 31/120, about 0.26, when the fade-out begins.
    manager.StartRoutine(manager.FadeMasterVolume(0.0f, 1.0f, 2.0f));
    EXPECT_NEAR(manager.MasterVolume(), 1.0f / 120.0f, 1e-6f);  // the first step runs at once
    Frames(30);
    // Starting the fade-out does not cancel the running fade-in. Both write the master volume
    // every frame, and the loop below can see 0 only if the fade-out writes after the fade-in.
    manager.FadeOut();
    int frames = 0;
    // The comparison is exact, so the fade-out must land on 0 itself and not merely come near it.
    // The cap of 200 frames turns an endless wait into a failed check.
    while (manager.MasterVolume() != 0.0f && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 40);  // the fade-out lands on 0 while the slow fade-in still writes
    Frames(1);
    // With the fade-out over, the fade-in is the one writer left, and the volume jumps from 0 to
    // its progress. That passes 0.4 from step 49 of 120 onward.
    EXPECT_GT(manager.MasterVolume(), 0.4f);
    Frames(100);
    EXPECT_EQ(manager.MasterVolume(), 1.0f);  // the fade that ended last decides
}

TEST(AudioOnEnable, SilentAtLoadThenOnceForEachReEnablingWithTheGateOpen) {
    Node& sound = MakeSound("Pop");
    Node& node = Node::Create("Lamp");
    auto& audio = node.AddComponent<AudioOnEnable>();
    audio.SetAudio(&sound);
    AudioOnEnable::SetIsEnabled(true);
    EXPECT_EQ(audio.AudioPlayer(), nullptr);  // the first enabling is silent

    audio.SetEnabled(false);
    // Disabling arms the component and a play disarms it. This flag is what tells a re-enabling
    // apart from the very first enabling.
    EXPECT_TRUE(audio.IsArmed());
    audio.SetEnabled(true);
    ASSERT_NE(audio.AudioPlayer(), nullptr);
    EXPECT_FALSE(audio.IsArmed());
    Frame();
    EXPECT_TRUE(audio.AudioPlayer()->IsPlaying());

    // With the gate closed it stays armed, so the next enabling with the gate open plays.
    audio.SetStopOnDisable(true);
    audio.SetEnabled(false);
    EXPECT_FALSE(audio.AudioPlayer()->IsPlaying());
    AudioOnEnable::SetIsEnabled(false);
    // The player from the earlier enabling is still held, so it is cleared here. Otherwise the
    // null check below could not show that the closed gate kept a new sound from starting.
    audio.SetAudioPlayer(nullptr);
    audio.SetEnabled(true);
    EXPECT_EQ(audio.AudioPlayer(), nullptr);
    EXPECT_TRUE(audio.IsArmed());
    AudioOnEnable::SetIsEnabled(true);
    // The sound belongs to the act of enabling, so after the gate opens the component is switched
    // off and on again to give it that moment.
    audio.SetEnabled(false);
    audio.SetEnabled(true);
    EXPECT_NE(audio.AudioPlayer(), nullptr);
}

TEST(SocketAudio, AttachAndDetachSoundFallOffBeyondTheRolloffDistance) {
    SocketAudio::SetIsEnabled(true);
    // The socket lies 8 units from the default rolloff origin. The expected excess of 3 means that
    // the default rolloff distance is 5.
    Sockets::Socket& socket = SocketTesting::MakeSocket("Spot", nullptr, {8.0f, 0.0f});
    Node& attach = MakeSound("Clink", 0.5f);
    Node& detach = MakeSound("Clunk", 0.8f);
    // The node hangs under the socket's node, and no socket is ever set by hand: the component
    // finds it through its parent. The node stays inactive until both sounds are set, so its first
    // enabling sees a complete setup.
    Node& node = Node::Create("Sounds", &socket.GetNode());
    node.SetActive(false);
    auto& audio = node.AddComponent<SocketAudio>();
    audio.SetAttachAudio(&attach);
    audio.SetDetachAudio(&detach);
    node.SetActive(true);
    audio.SetEnabled(false);
    audio.SetEnabled(true);  // subscribed once, however often enabled
    EXPECT_EQ(audio.GetSocket(), &socket);

    SocketTesting::TestPiece& piece = SocketTesting::MakePiece("Cup");
    socket.Attach(&piece);
    // A sound gets its AudioPlayer when it is first played, so finding one here shows that
    // attaching played the sound.
    auto* clink = attach.GetComponent<KavoAudio::AudioPlayer>();
    ASSERT_NE(clink, nullptr);
    // The excess is squared and 1 is added: 3 * 3 + 1 = 10, and 0.5 / 10 = 0.05. The added 1 makes
    // the divisor exactly 1 at the edge of the distance, so the volume has no jump there.
    EXPECT_NEAR(clink->Volume(), 0.05f, 1e-6f);  // 3 units beyond: / (9 + 1)

    // Moving the origin to x = 10 leaves the socket only 2 units away, inside the distance of 5,
    // so the detach sound keeps its full 0.8.
    audio.SetRolloffOrigin({10.0f, 0.0f});
    socket.Detach(&piece);
    auto* clunk = detach.GetComponent<KavoAudio::AudioPlayer>();
    ASSERT_NE(clunk, nullptr);
    EXPECT_NEAR(clunk->Volume(), 0.8f, 1e-6f);  // within the distance

    // Every play starts from the authored volume: the falloff never compounds.
    audio.SetRolloffOrigin({0.0f, 0.0f});
    // If the falloff were applied to the last played volume, the first repeat would already give
    // 0.05 / 10 = 0.005 instead of 0.05.
    for (int i = 0; i < 3; ++i) {
        socket.Attach(&piece);
        EXPECT_NEAR(clink->Volume(), 0.05f, 1e-6f) << i;
        socket.Detach(&piece);
    }

    SocketAudio::SetIsEnabled(false);
    // The sound may still be running from the loop above. It is stopped first, so that silence
    // after the next attach can only mean that the closed gate held it back.
    attach.GetComponent<Engine::AudioSource>()->Stop();
    socket.Attach(&piece);
    Frame();
    EXPECT_FALSE(clink->IsPlaying());
}

TEST(AudioUtil, AnOwnSourcePlaysUnderTheAudioManagerUntilItsHomeGoes) {
    Node& home = Node::Create("Room");
    Node& sound = MakeSound("Chime", 0.6f);
    sound.SetParent(&home);
    KavoAudio::AudioPlayer* player = AudioUtil::PlayAudio(&sound);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(sound.Parent(), &KavoAudio::AudioManager::Instance()->Transform());
    // The volume is changed between two plays to show that the second play puts back the authored
    // 0.6 while reusing the same player.
    player->SetVolume(0.1f);
    ASSERT_EQ(AudioUtil::PlayAudio(&sound), player);
    EXPECT_FLOAT_EQ(player->Volume(), 0.6f);

    // A Ref reads false once its node is destroyed, so it can be tested after the sound is gone,
    // when the plain reference no longer may be used.
    Ref<Node> moved = &sound;
    Frame();
    EXPECT_TRUE(moved);  // still at home
    // The sound is no longer a child of its home, so destroying the home does not take it along as
    // part of the tree. It must still follow, and two frames are given for that.
    Node::Destroy(home);
    Frames(2);
    EXPECT_FALSE(moved);
}

TEST(ControlledAudio, VolumeAndPitchFollowTheBodysSpeed) {
    Node& sound = MakeSound("Hum", 0.6f);
    Node& node = Node::Create("Car");
    auto& body = node.AddComponent<Core::Moveable>();
    auto& audio = node.AddComponent<MotionControlledAudio>();
    audio.SetAudio(&sound);
    audio.SetPitchRange(1.0f, 2.0f);
    Frame();  // no body yet: nothing starts
    EXPECT_EQ(sound.GetComponent<KavoAudio::AudioPlayer>(), nullptr);

    audio.SetMoveable(&body);
    Frame();
    KavoAudio::AudioPlayer* player = audio.AudioPlayer();
    ASSERT_NE(player, nullptr);
    // The authored 0.6 is kept apart as the base volume. The player's own volume is rewritten as
    // the speed changes, so it could not serve as the reference.
    EXPECT_EQ(audio.BaseVolume(), 0.6f);
    EXPECT_TRUE(player->Source().Loop());
    EXPECT_EQ(player->Volume(), 0.0f);  // at rest the target is the minimum volume

    // A speed of 1.5 is enough to reach the top of both ranges: the volume becomes the base 0.6
    // and the pitch the upper 2.0. The sixty frames are there because both are eased.
    body.SetVelocity({0.0f, 1.5f});
    Frames(60);
    EXPECT_NEAR(player->Volume(), 0.6f, 1e-4f);
    EXPECT_NEAR(player->Source().Pitch(), 2.0f, 1e-4f);

    // Two units past the falloff distance: a fifth of the volume.
    audio.SetVolumeFalloff(1.0f, {-3.0f, 0.0f});
    Frames(60);
    EXPECT_NEAR(player->Volume(), 0.12f, 1e-4f);

    body.SetVelocity({0.0f, 0.0f});
    Frames(60);
    EXPECT_NEAR(player->Volume(), 0.0f, 1e-4f);
    EXPECT_TRUE(player->IsPlaying());  // never stopped by the component
}

TEST(ControlledAudio, TheRotationKindHearsTheRimSpeedAndAnEmptyRangeReadsTheMinimum) {
    Node& sound = MakeSound("Whirr");
    Node& node = Node::Create("Wheel");
    auto& wheel = node.AddComponent<Core::Rotatable>();
    auto& audio = node.AddComponent<RotationControlledAudio>();
    audio.SetAudio(&sound);
    audio.SetRotatable(&wheel);
    wheel.SetLinearVelocity({2.0f, 0.0f});
    Frames(60);
    KavoAudio::AudioPlayer* player = audio.AudioPlayer();
    EXPECT_NEAR(player->Volume(), 1.0f, 1e-4f);

    // Equal bounds would make the usual (speed - low) / (high - low) a division by zero. Although
    // the wheel's speed of 2 lies above both bounds, the component settles on the minimum volume,
    // 0.25.
    audio.SetSpeedRange(0.5f, 0.5f);
    audio.SetVolumeRange(0.25f, 1.0f);
    Frames(60);
    EXPECT_NEAR(player->Volume(), 0.25f, 1e-4f);
}

TEST(MusicOnEnable, WaitsForTheGateAndPausesOrStopsWhenDisabled) {
    MusicManager& manager = MakeManager();
    MusicManager::SetIsEnabled(false);
    Node& sound = MakeSound("Theme");
    Node& node = Node::Create("Radio");
    // The node is kept inactive while it is set up, so that enabling happens once, with sound,
    // body, curve and volume all in place.
    node.SetActive(false);
    auto& body = node.AddComponent<Core::Moveable>();
    auto& music = node.AddComponent<MusicOnEnable>();
    music.SetAudio(&sound);
    music.SetMoveable(&body);
    music.SetAudioRolloffDistance(12.0f);
    music.SetRolloffCurve(AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f));
    // Volumes above 1 are cut to 1 when they are set, so the mix further down settles at 1 and not
    // at 2.
    music.SetVolume(2.0f);
    EXPECT_EQ(music.Volume(), 1.0f);
    node.SetActive(true);
    Frames(3);
    EXPECT_EQ(music.AudioPlayer(), nullptr);

    // Nothing is enabled again here. The component has been waiting since its node became active
    // and starts by itself within a frame of the gate opening.
    MusicManager::SetIsEnabled(true);
    Frame();
    KavoAudio::AudioPlayer* player = music.AudioPlayer();
    ASSERT_NE(player, nullptr);
    Frames(30);
    EXPECT_NEAR(player->Volume(), 1.0f, 1e-3f);

    // Pausing keeps both the player and the manager's entry, so enabling again resumes the same
    // player instead of starting a second one.
    music.SetPauseOnDisable(true);
    music.SetEnabled(false);
    EXPECT_TRUE(player->Source().IsPaused());
    EXPECT_EQ(manager.AudioProximityPoints().size(), 1u);
    music.SetEnabled(true);
    Frame();
    EXPECT_EQ(music.AudioPlayer(), player);
    EXPECT_TRUE(player->IsPlaying());

    // Without the pause option, disabling gives up the player and takes the point out of the
    // manager at once. The player itself is checked a frame later.
    music.SetPauseOnDisable(false);
    music.SetEnabled(false);
    EXPECT_EQ(music.AudioPlayer(), nullptr);
    EXPECT_TRUE(manager.AudioProximityPoints().empty());
    Frame();
    EXPECT_FALSE(player->IsPlaying());

    // Disabled again before the gate opens: it never plays.
    MusicManager::SetIsEnabled(false);
    music.SetEnabled(true);
    // Disabling has to end the wait for the gate as well. A wait left running would start the
    // music once the gate opens, with the component switched off.
    music.SetEnabled(false);
    MusicManager::SetIsEnabled(true);
    Frames(2);
    EXPECT_EQ(music.AudioPlayer(), nullptr);
}

TEST(ProximityAudioBehaviour, PlaysItsClipOnceWhileCurrentMixedByItsBodyAndStopsOnDeactivation) {
    MusicManager& manager = MakeManager();
    // This point is never registered. It is made for its body alone, which the behaviour borrows,
    // and the manager's entry names the behaviour itself as the point.
    TestPoint& point = MakePoint({0.0f, 0.0f});
    Node& node = Node::Create("Humming");
    auto& behaviour = node.AddComponent<Rigs::Behaviours::ProximityAudioBehaviour>();
    behaviour.ProximityAudio().SetMoveable(point.GetMoveable());
    // Only the clip is taken from this sound object. With no sound object set, the behaviour plays
    // the clip through a player that the audio manager lends it.
    auto clip = MakeSound("Hum").GetComponent<AudioSource>()->Clip();
    behaviour.SetAudioClip(clip);
    behaviour.SetIsLoop(true);

    behaviour.Activate();
    KavoAudio::AudioPlayer* player = behaviour.AudioPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Source().Loop());
    EXPECT_EQ(player->Source().Clip(), clip);
    ASSERT_EQ(manager.AudioProximityPoints().size(), 1u);
    EXPECT_EQ(manager.AudioProximityPoints()[0].first.Get(), &behaviour);
    // Behaviours can be activated repeatedly while current. A second player here would replace the
    // first in the manager's entry and leave the first sounding with nobody to stop it.
    behaviour.Activate();  // still playing: no second sound
    EXPECT_EQ(behaviour.AudioPlayer(), player);
    EXPECT_EQ(manager.AudioProximityPoints().size(), 1u);

    behaviour.Deactivate();
    EXPECT_EQ(behaviour.AudioPlayer(), nullptr);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(manager.AudioProximityPoints().empty());
    behaviour.Deactivate();  // nothing held: nothing to stop
}

TEST(ProximityAudioBehaviour, ASoundObjectIsPlayedAndMixedByTheMusicManagerItself) {
    MusicManager& manager = MakeManager();
    TestPoint& point = MakePoint({1.0f, 0.0f});
    Node& node = Node::Create("Purring");
    auto& behaviour = node.AddComponent<Rigs::Behaviours::ProximityAudioBehaviour>();
    behaviour.ProximityAudio().SetMoveable(point.GetMoveable());
    behaviour.SetAudioGameObject(&MakeSound("Purr"));
    // Both a sound object and a clip are set, and the object wins: the clip that plays is named
    // Purr, not Unused.
    behaviour.SetAudioClip(MakeSound("Unused").GetComponent<AudioSource>()->Clip());
    behaviour.Activate();
    ASSERT_NE(behaviour.AudioPlayer(), nullptr);
    EXPECT_EQ(behaviour.AudioPlayer()->Source().Clip()->Name(), "Purr");
    EXPECT_EQ(manager.AudioProximityPoints().size(), 1u);
    node.SetActive(false);  // disabling stops it too
    EXPECT_EQ(behaviour.AudioPlayer(), nullptr);
    EXPECT_TRUE(manager.AudioProximityPoints().empty());
}

TEST(ProximityAudioBehaviour, AnEndedSoundIsForgottenSoItsNextCallerKeepsIt) {
    MusicManager& manager = MakeManager();
    TestPoint& point = MakePoint({0.0f, 0.0f});
    Node& node = Node::Create("Chirping");
    auto& behaviour = node.AddComponent<Rigs::Behaviours::ProximityAudioBehaviour>();
    behaviour.ProximityAudio().SetMoveable(point.GetMoveable());
    behaviour.SetAudioClip(MakeSound("Chirp", 1.0f, 0.05f).GetComponent<AudioSource>()->Clip());
    behaviour.Activate();
    KavoAudio::AudioPlayer* player = behaviour.AudioPlayer();
    ASSERT_NE(player, nullptr);
    // Looping is not switched on, so the clip runs out by itself. The loop waits for the behaviour
    // to let go of its player, for at most 30 frames.
    for (int i = 0; i < 30 && behaviour.AudioPlayer(); ++i)
        Frame();
    EXPECT_EQ(behaviour.AudioPlayer(), nullptr);
    EXPECT_TRUE(manager.AudioProximityPoints().empty());

    // The pool lends the same voice to someone else; deactivating the behaviour leaves it alone.
    auto other = MakeSound("Other").GetComponent<AudioSource>()->Clip();
    KavoAudio::AudioPlayer* borrowed = KavoAudio::AudioManager::Instance()->Play(other);
    // Getting the same player back is the precondition for the next check. With a different voice,
    // deactivating could not disturb it and the test would prove nothing.
    ASSERT_EQ(borrowed, player);
    behaviour.Deactivate();
    EXPECT_TRUE(borrowed->IsPlaying());
}

TEST(ProximityAudioBehaviour, StoppingASoundObjectLeavesItWithItsOwner) {
    MusicManager& manager = MakeManager();
    TestPoint& point = MakePoint({1.0f, 0.0f});
    Node& node = Node::Create("Purring");
    auto& behaviour = node.AddComponent<Rigs::Behaviours::ProximityAudioBehaviour>();
    behaviour.ProximityAudio().SetMoveable(point.GetMoveable());
    Node& purr = MakeSound("Purr", 0.7f);
    behaviour.SetAudioGameObject(&purr);
    behaviour.Activate();
    KavoAudio::AudioPlayer* player = behaviour.AudioPlayer();
    ASSERT_NE(player, nullptr);
    // The parent is read after activation, so this compares against where playing placed the
    // sound. Stopping must not move it from there.
    Node* parent = purr.Parent();
    behaviour.Deactivate();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(manager.AudioProximityPoints().empty());
    EXPECT_EQ(purr.Parent(), parent);
    EXPECT_EQ(player->Source().Clip()->Name(), "Purr");  // not reset into the pool
}
