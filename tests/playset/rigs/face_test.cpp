// Rig faces: expressions swapped on every part at once with a transition between, the order in which a face
// behaviour takes them, their voice-overs, and pupils that move inside their eye shapes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/rigs/behaviours/face_behaviours.h"
#include "playset/rigs/face/face.h"

using namespace Engine;
using namespace KavoPlayset::Rigs;
using KavoPlayset::Rigs::Behaviours::FaceAudioBehaviour;
using KavoPlayset::Rigs::Behaviours::FaceBehaviour;

namespace {

constexpr float EPSILON = 1e-5f;

// The rectangle is centred on the origin, so its bounds reach half the width and half the height
// to each side. The eye test relies on this when it works out how far a pupil can go.
std::shared_ptr<Mesh> Rectangle(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    float w = width / 2, h = height / 2;
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    // The clip is one second of a constant signal in one channel: 44100 samples at 44100 a second.
    // That leaves it still playing when a test looks for its player straight after the start.
    return AudioClip::FromSamples(std::vector<float>(44100, 0.1f), 1, 44100, name);
}

/// An expression with its own mesh for every kind of part.
std::shared_ptr<FaceExpression> Expression(const std::string& name) {
    auto expression = std::make_shared<FaceExpression>();
    expression->SetName(name);
    // Rectangle returns a new mesh at each call, so comparing mesh pointers is enough to tell
    // which expression a part is showing.
    for (FacePartKey key : {FacePartKey::Eye, FacePartKey::Pupil, FacePartKey::Mouth})
        expression->SetMesh(key, Rectangle(1.0f, 1.0f));
    return expression;
}

/// A face with one eye (shape and pupil) and a mouth, and a face behaviour over three expressions.
struct Creature {
    // The initialisers below run in declaration order and use one another: the parts need Root,
    // and Pupil is created under Shape's node, so its local position is measured inside the eye
    // shape. Keep the order when adding members.
    Node& Root = Node::Create("Creature");
    Face& TheFace = Root.AddComponent<Face>();
    FacePart& Shape = MakePart("Shape", FacePartKey::Eye, Root);
    FacePart& Pupil = MakePart("Pupil", FacePartKey::Pupil, Shape.GetNode());
    FacePart& Mouth = MakePart("Mouth", FacePartKey::Mouth, Root);
    Eye& TheEye = Shape.GetNode().AddComponent<Eye>();
    FaceBehaviour& Behaviour = Root.AddComponent<FaceBehaviour>();
    std::vector<std::shared_ptr<FaceExpression>> List{Expression("A"), Expression("B"), Expression("C")};

    Creature() {
        TheEye.SetShape(&Shape);
        TheEye.SetPupil(&Pupil);
        Behaviour.SetFace(&TheFace);
        // This copies the vector, so a later change to List does not reach the behaviour until it
        // is assigned again.
        Behaviour.Expressions() = List;
        Behaviour.SetIgnoreAudio(true);
        TheFace.SetTransition(Expression("Blink"));
    }
    static FacePart& MakePart(const std::string& name, FacePartKey key, Node& parent) {
        Node& node = Node::Create(name, &parent);
        node.AddComponent<MeshRenderer>();
        auto& part = node.AddComponent<FacePart>();
        part.SetKey(key);
        return part;
    }
    // The comparison is by pointer, not by name, and gives -1 for an expression that is not in
    // List, such as one set by hand.
    int IndexOf(const std::shared_ptr<FaceExpression>& expression) const {
        for (size_t i = 0; i < List.size(); ++i)
            if (List[i] == expression)
                return static_cast<int>(i);
        return -1;
    }
    /// The list index the behaviour picks at its next activation.
    int NextPick() {
        // The pick is read while the behaviour is active. Deactivating afterwards ends that
        // showing, so each call is one full round and the next call chooses again.
        Behaviour.Activate();
        int index = IndexOf(Behaviour.Expression());
        Behaviour.Deactivate();
        return index;
    }
};

/// The playing player of the clip, if any.
KavoAudio::AudioPlayer* PlayerOf(const std::shared_ptr<AudioClip>& clip) {
    // A player can still hold a clip after it has stopped, so both the clip and the playing state
    // are checked. The result is null when no player under the manager's node fits.
    for (auto* player :
         KavoAudio::AudioManager::Instance()->GetNode().GetComponentsInChildren<KavoAudio::AudioPlayer>())
        if (player->Source().Clip() == clip && player->IsPlaying())
            return player;
    return nullptr;
}

}  // namespace

TEST(FaceBehaviour, CycleModeWalksTheListAndRandomModeNeverRepeatsOrStartsAtTheFirst) {
    Creature cycling;
    std::vector<int> picks;
    for (int i = 0; i < 4; ++i)
        picks.push_back(cycling.NextPick());
    EXPECT_EQ(picks, (std::vector<int>{0, 1, 2, 0}));

    Creature random;
    random.Behaviour.SetExpressionMode(FaceBehaviour::FaceExpressionMode::Random);
    int previous = random.NextPick();
    // Random mode leaves out the first entry at the first pick, and after that the entry shown
    // last.
    EXPECT_NE(previous, 0);
    std::set<int> seen{previous};
    for (int i = 0; i < 40; ++i) {
        int pick = random.NextPick();
        EXPECT_NE(pick, previous);
        seen.insert(pick);
        previous = pick;
    }
    // Each pick has two candidates. If they are equally likely, missing the third entry would need
    // all 40 picks to fall on the same side, a chance of 1 in 2^40, so no seed is needed here.
    EXPECT_EQ(seen.size(), 3u);

    Creature single;
    single.Behaviour.SetExpressionMode(FaceBehaviour::FaceExpressionMode::Random);
    single.List.resize(1);
    single.Behaviour.Expressions() = single.List;
    // With a single entry both exclusions would leave nothing to choose from, so they give way and
    // the entry is picked again and again.
    EXPECT_EQ(single.NextPick(), 0);
    EXPECT_EQ(single.NextPick(), 0);

    // An expression set before activation is shown in place of one from the list.
    Creature told;
    auto hungry = Expression("Hungry");
    told.Behaviour.SetExpression(hungry);
    told.Behaviour.Activate();
    EXPECT_EQ(told.Behaviour.Expression(), hungry);
    // The index is still 0: an expression set by hand does not use up a place in the list.
    EXPECT_EQ(told.Behaviour.ExpressionIndex(), 0);
}

TEST(FaceBehaviour, TheOldFaceStaysForHalfTheTransitionThenTheTransitionThenTheNewOne) {
    struct Case {
        float duration, elapsed;
        const char* shown;
    };
    // With a duration of 0.2 the switch to the transition comes at 0.1: 0.09 still shows A, 0.15
    // shows Blink, and 0.25 is past the end and shows B. With a duration of 0 the old face stays
    // at the moment of activation, and by the next step B is there without a Blink.
    for (Case c : {Case{0.2f, 0.0f, "A"}, Case{0.2f, 0.09f, "A"}, Case{0.2f, 0.15f, "Blink"}, Case{0.2f, 0.25f, "B"},
                   Case{0.0f, 0.0f, "A"}, Case{0.0f, 0.02f, "B"}}) {
        Creature creature;
        creature.TheFace.SetTransitionDuration(c.duration);
        creature.TheFace.ApplyExpression(creature.List[0], true);
        // Activation takes the entry at this index, so the change under test runs from A, put on
        // the face above, to B.
        creature.Behaviour.SetExpressionIndex(1);
        // The clock is set before the activation because the elapsed time is counted from there;
        // the second SetFixedTime then moves it on by exactly the case's amount.
        Time::SetFixedTime(1.0);
        creature.Behaviour.Activate();
        Time::SetFixedTime(1.0 + c.elapsed);
        creature.Behaviour.UpdateBehaviour();
        EXPECT_EQ(creature.TheFace.Expression()->Name(), c.shown) << c.duration << " " << c.elapsed;
    }
}

TEST(Face, ShowsAnExpressionOnEveryPartAndStampsOnlyRealChanges) {
    Creature creature;
    Face& face = creature.TheFace;
    auto expression = creature.List[1];
    Time::BeginFrame(1.0f);
    face.ApplyExpression(expression, true);
    EXPECT_EQ(face.Expression(), expression);
    EXPECT_EQ(creature.Shape.Mesh(), expression->GetMesh(FacePartKey::Eye));
    EXPECT_EQ(creature.Pupil.Mesh(), expression->GetMesh(FacePartKey::Pupil));
    EXPECT_EQ(creature.Mouth.Mesh(), expression->GetMesh(FacePartKey::Mouth));
    float stamp = face.ExpressionTimestamp();
    EXPECT_FLOAT_EQ(stamp, Time::Now());

    // The clock has to move on before the repeated calls. Otherwise a stamp wrongly renewed would
    // equal the old one and the check below would prove nothing.
    Time::BeginFrame(1.0f);
    face.ApplyExpression(expression, true);         // already shown
    face.ApplyExpression(face.Transition(), true);  // the transition is no change of expression
    EXPECT_EQ(face.Expression(), face.Transition());
    EXPECT_FLOAT_EQ(face.ExpressionTimestamp(), stamp);
    // A null expression leaves the face as it was, here still on the transition, and does not
    // blank the parts.
    face.ApplyExpression(nullptr, true);  // refused
    EXPECT_EQ(face.Expression(), face.Transition());

    // A part whose key the expression has no mesh for shows nothing.
    auto mouthless = Expression("Mouthless");
    mouthless->SetMesh(FacePartKey::Mouth, nullptr);
    face.ApplyExpression(mouthless, true);
    EXPECT_EQ(creature.Mouth.Mesh(), nullptr);
    // The three parts include the pupil, which sits below the eye shape, so the search goes deeper
    // than the face's direct children.
    EXPECT_EQ(face.Parts().size(), 3u);
    EXPECT_EQ(face.Eyes().size(), 1u);
}

TEST(Face, EachVoiceOverSoundsAtItsOwnVolume) {
    Creature creature;
    auto soft = Clip("Soft");
    auto loud = Clip("Loud");
    auto expression = Expression("Chatter");
    AudioClipWithVolume quiet;
    quiet.SetAudioClip(soft);
    quiet.SetVolume(0.2f);
    AudioClipWithVolume full;
    full.SetAudioClip(loud);
    full.SetVolume(1.0f);
    expression->Voiceovers() = {quiet, full};
    auto other = Expression("Other");
    other->Voiceovers() = {quiet, full};
    // The fixed seed makes the draws the same at every run, so hearing both clips within twelve
    // tries does not depend on luck.
    Random::SetSeed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        // The two expressions alternate because applying the one already shown is no change. False
        // as the second argument lets the voice-over sound.
        creature.TheFace.ApplyExpression(i % 2 ? other : expression, false);
        KavoAudio::AudioPlayer* softPlayer = PlayerOf(soft);
        KavoAudio::AudioPlayer* loudPlayer = PlayerOf(loud);
        // Comparing the two null tests for inequality is an exclusive or: exactly one of the clips
        // must be playing.
        ASSERT_NE(softPlayer == nullptr, loudPlayer == nullptr) << "one voice-over at a time";
        KavoAudio::AudioPlayer* player = softPlayer ? softPlayer : loudPlayer;
        EXPECT_NEAR(player->Volume(), softPlayer ? 0.2f : 1.0f, EPSILON);
        heard.insert(player->Source().Clip()->Name());
        // Without this stop the player would still be found on the next pass, and two clips could
        // seem to sound together.
        player->Stop();
    }
    EXPECT_EQ(heard.size(), 2u);

    // A newly added entry that was never stored plays at full volume; a stored one keeps its own.
    AudioClipWithVolume added;
    added.OnAfterDeserialize();
    EXPECT_FLOAT_EQ(added.Volume(), 1.0f);
    AudioClipWithVolume stored;
    // Being serialised once marks the entry as stored, so the 0.3 set below survives the
    // deserialising, where the fresh entry above went to 1. The 1.5 in between shows the volume
    // held to an upper limit of 1.
    stored.OnBeforeSerialize();
    stored.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(stored.Volume(), 1.0f);
    stored.SetVolume(0.3f);
    stored.OnAfterDeserialize();
    EXPECT_FLOAT_EQ(stored.Volume(), 0.3f);
    // An expression without voice-overs hands back an empty entry with a null clip, so callers can
    // ask without checking the list first.
    EXPECT_EQ(FaceExpression().GetRandomVoiceover().AudioClip(), nullptr);
}

TEST(Eye, ThePupilMovesItsResponsesShareTowardTheEdgeOfTheShapeInTheLookDirection) {
    Creature creature;
    creature.Shape.SetMesh(Rectangle(2.0f, 1.0f));
    // The pupil is taller than wide on purpose: its half-height of 0.4 would leave only 0.1 of
    // room upwards, so the 0.25 expected below shows that the half-width is used.
    creature.Pupil.SetMesh(Rectangle(0.5f, 0.8f));
    struct Case {
        Vector2 look;
        float response;
        Vector2 placed;
    };
    // Across there is 1 - 0.25 of room; up and down 0.5 - 0.25, the pupil's half-width counting both ways.
    for (Case c : {Case{{1, 0}, 1.0f, {0.75f, 0}}, Case{{0, -1}, 1.0f, {0, -0.25f}}, Case{{1, 0}, 0.5f, {0.375f, 0}},
                   Case{{0.6f, 0.8f}, 0.0f, {0, 0}}}) {
        // Each case starts from the middle, so that no result depends on where the previous case
        // left the pupil.
        creature.Pupil.SetLocalPosition({0, 0});
        creature.TheEye.SetPupilResponse(c.response);
        creature.TheEye.ApplyLookVector(c.look);
        EXPECT_NEAR(creature.Pupil.LocalPosition().x, c.placed.x, EPSILON) << c.look.x << " " << c.response;
        EXPECT_NEAR(creature.Pupil.LocalPosition().y, c.placed.y, EPSILON) << c.look.y << " " << c.response;
    }
    // The look is a world direction: a face turned a quarter to the left sees a look to the right as downwards.
    creature.Root.SetEulerAngles({0, 0, 90});
    creature.Pupil.SetLocalPosition({0, 0});
    creature.TheEye.SetPupilResponse(1.0f);
    creature.TheEye.ApplyLookVector({1, 0});
    // In a frame turned by 90 degrees the world direction (1, 0) becomes (0, -1), where the room
    // is 0.5 - 0.25. A look taken as local would have moved the pupil 0.75 along x instead.
    EXPECT_NEAR(creature.Pupil.LocalPosition().y, -0.25f, EPSILON);
    EXPECT_NEAR(creature.Pupil.GetNode().LocalPosition().z, 0.0f, EPSILON);
}

TEST(FaceAudioBehaviour, PlaysTheShownExpressionsVoiceOverOnceAndLoopedAsItSays) {
    Creature creature;
    auto clip = Clip("Hum");
    auto expression = Expression("Humming");
    AudioClipWithVolume voiceover;
    voiceover.SetAudioClip(clip);
    voiceover.SetVolume(1.0f);
    expression->Voiceovers() = {voiceover};
    expression->SetIsLoop(true);
    auto& audio = creature.Root.AddComponent<FaceAudioBehaviour>();
    audio.SetFaceBehaviour(&creature.Behaviour);

    audio.Activate();  // the face behaviour has chosen nothing yet
    EXPECT_EQ(audio.AudioPlayer(), nullptr);
    creature.Behaviour.SetExpression(expression);
    // The face behaviour goes first: the audio behaviour plays what that one is showing, and the
    // activation above found nothing and made no player.
    creature.Behaviour.Activate();
    audio.Activate();
    KavoAudio::AudioPlayer* player = audio.AudioPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Source().Loop());
    audio.Activate();
    // A second activation keeps the same player, so the voice-over is not started twice over
    // itself.
    EXPECT_EQ(audio.AudioPlayer(), player);
    audio.Deactivate();
    EXPECT_EQ(audio.AudioPlayer(), nullptr);
    // The clip loops and would not end by itself, so deactivating has to stop the sound as well as
    // let go of the player.
    EXPECT_EQ(PlayerOf(clip), nullptr);
}
