// The puppet's steering surface: moods, behaviour registries and their observers.
#include <gtest/gtest.h>

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_behaviour.h"
#include "pudlet/puppet/puppet_behaviour_controller.h"
#include "pudlet/puppet/puppet_fixture.h"

using namespace Pudlet::BabyPuppet;
using PuppetTesting::PuppetJournal;
using PuppetTesting::PuppetTest;

// Loads a puppet scene and calls the puppet directly to check its moods, panic level, behaviour
// registries, observers and target points. Each fixture test runs Load before it touches Puppet(),
// and runs Frames where a result belongs to an update and not to the call itself. The final test
// needs no scene, because it asks a static function which parts a baby has.
ENGINE_REGISTER(PuppetJournal, "Tests.PuppetJournal");

TEST_F(PuppetTest, MoodOperationsStayWithinTheFiveMoods) {
    Load();
    struct Case {
        MoodKey from;
        MoodChange change;
        MoodKey expected;
    };
    // Steps stop at either end of the scale, while Flip mirrors around Neutral: Low becomes High,
    // VeryLow becomes VeryHigh and Neutral stays put.
    const Case cases[] = {
        {MoodKey::Neutral, MoodChange::None, MoodKey::Neutral},
        {MoodKey::VeryHigh, MoodChange::StepUp, MoodKey::VeryHigh},
        {MoodKey::VeryLow, MoodChange::StepDown, MoodKey::VeryLow},
        {MoodKey::Low, MoodChange::StepUp, MoodKey::Neutral},
        {MoodKey::VeryLow, MoodChange::Flip, MoodKey::VeryHigh},
        {MoodKey::Low, MoodChange::Flip, MoodKey::High},
        {MoodKey::Neutral, MoodChange::Flip, MoodKey::Neutral},
    };
    for (const Case& c : cases) {
        // Writing the field directly gives each case its own start, whatever the case before it
        // left behind.
        Puppet().Mood = c.from;
        Puppet().ApplyMoodChange(c.change);
        EXPECT_EQ(Puppet().Mood, c.expected) << static_cast<int>(c.from) << " " << static_cast<int>(c.change);
    }
    // SetMood takes a plain number and clamps it, so 7 ends on the top mood and -3 on the bottom
    // one.
    Puppet().SetMood(7);
    EXPECT_EQ(Puppet().Mood, MoodKey::VeryHigh);
    Puppet().SetMood(-3);
    EXPECT_EQ(Puppet().Mood, MoodKey::VeryLow);
    // The fixed seed makes the 200 rounds draw the same moods on each run.
    Engine::Random::SetSeed(7);
    for (int i = 0; i < 200; ++i) {
        MoodKey before = Puppet().Mood;
        Puppet().SetRandomMood();
        // The random mood has to leave out the current one. A plain draw from five would repeat it
        // about once in five tries, which 200 rounds would almost surely show.
        EXPECT_NE(Puppet().Mood, before);
        Puppet().SetRandomPolarMood();
        // The polar draw may land on the mood already set, so only membership of the two extremes
        // is checked.
        EXPECT_TRUE(Puppet().Mood == MoodKey::VeryLow || Puppet().Mood == MoodKey::VeryHigh);
    }
}

TEST_F(PuppetTest, PanicLevelIsClampedAtTheNextUpdate) {
    Load();
    Puppet().PanicLevel = 1.7f;
    // Assigning PanicLevel stores the raw value, and the clamp to the range 0 to 1 happens in the
    // update, so a frame has to pass before the check.
    Frames(1);
    EXPECT_EQ(Puppet().PanicLevel, 1.0f);
    Puppet().PanicLevel = -0.2f;
    Frames(1);
    EXPECT_EQ(Puppet().PanicLevel, 0.0f);
}

TEST_F(PuppetTest, RegistriesStartOnTheirFirstBehaviourAndRestartOnReselection) {
    Engine::Node& root = Load();
    ASSERT_NE(Puppet().BodyBehaviour(), nullptr);
    EXPECT_EQ(Puppet().BodyBehaviour()->GetNode().Name(), "Idle");
    // Selection shows in the node tree too: the chosen behaviour's node is active and the others
    // checked here are inactive.
    EXPECT_FALSE(root.Find("Puppet/BodyBehaviours/Reach")->ActiveSelf());
    EXPECT_EQ(Puppet().FaceBehaviour()->GetNode().Name(), "Idle");

    Puppet().SetBodyBehaviour("Reach");
    EXPECT_EQ(Puppet().BodyBehaviour()->GetNode().Name(), "Reach");
    EXPECT_FALSE(root.Find("Puppet/BodyBehaviours/Idle")->ActiveSelf());
    // An unknown name is ignored and the current behaviour stays, so no null selection follows
    // from a misspelt name.
    Puppet().SetBodyBehaviour("Nobody");
    EXPECT_EQ(Puppet().BodyBehaviour()->GetNode().Name(), "Reach");

    // Exact types only: FaceBehaviour does not pick the follow behaviour derived from it.
    Puppet().SetFaceBehaviour<FaceBehaviour>();
    EXPECT_EQ(Puppet().FaceBehaviour()->GetNode().Name(), "OnPoke");
    Puppet().SetBodyBehaviour<AvoidBodyBehaviour>();
    EXPECT_EQ(Puppet().BodyBehaviour()->GetNode().Name(), "Avoid");

    // Time has to build up first, or the zero expected after reselection would prove nothing.
    Frames(30);
    PuppetBehaviour* poke = Puppet().FaceBehaviour();
    EXPECT_GT(poke->TimeSinceEnabled(), 0.4f);
    // OnPoke is already selected. Selecting it again must restart its clock instead of returning
    // early.
    Puppet().SetFaceBehaviour("OnPoke");
    EXPECT_EQ(poke->TimeSinceEnabled(), 0.0f);
    // Idle lost its selection before the 30 frames ran, and a deselected behaviour gathers no
    // time.
    EXPECT_EQ(Puppet().GetBodyBehaviourController()->GetBehaviour("Idle")->TimeSinceEnabled(), 0.0f);

    // Behaviours of the wrong kind are refused, and nothing changes.
    auto* faceRegistry = Puppet().GetFaceBehaviourController();
    auto* idleBody = Puppet().GetBodyBehaviourController()->GetBehaviour("Idle");
    // The call compiles with a body behaviour, so the face registry has to check the kind at run
    // time. It must throw before it alters its selection, which the next check confirms.
    EXPECT_THROW(faceRegistry->EnableBehaviour(*idleBody), Engine::InvalidOperation);
    EXPECT_EQ(Puppet().FaceBehaviour(), poke);
}

TEST_F(PuppetTest, AnEditorSetRegistryReplacesTheFoundOneUnlessItIsThatOne) {
    // Set to the very registry below the puppet: it must survive its first use.
    Load(
        R"(, "FaceBehaviours": {"ref": "Root/Puppet/FaceBehaviours", "type": "Pudlet.BabyPuppet.FaceBehaviourController"})");
    // This first use settles which registry the puppet keeps. The pointer is held so that a later
    // swap or loss can be noticed after some frames.
    auto* registry = Puppet().GetFaceBehaviourController();
    ASSERT_NE(registry, nullptr);
    Frames(2);
    EXPECT_NE(Puppet().GetFaceBehaviourController(), nullptr);
    EXPECT_EQ(Puppet().GetFaceBehaviourController(), registry);
    EXPECT_EQ(Puppet().FaceBehaviour()->GetNode().Name(), "Idle");
}

TEST_F(PuppetTest, AnEditorSetRegistryElsewhereTakesOverAndTheFoundOneGoes) {
    // The second argument puts OtherBody beside the puppet under Root. Its only behaviour is named
    // Dance, which tells this registry apart from the one under the puppet.
    Engine::Node& root =
        Load(R"(, "BodyBehaviours": {"ref": "Root/OtherBody", "type": "Pudlet.BabyPuppet.BodyBehaviourController"})",
             R"(, {"name": "OtherBody", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}],
              "children": [{"name": "Dance", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]}]})");
    EXPECT_EQ(Puppet().BodyBehaviour()->GetNode().Name(), "Dance");
    // The replaced registry's node is looked for only after a frame has passed. By then OtherBody
    // has also moved from Root to below the puppet.
    Frames(1);
    EXPECT_EQ(root.Find("Puppet/BodyBehaviours"), nullptr);
    EXPECT_NE(root.Find("Puppet/OtherBody"), nullptr);
}

TEST_F(PuppetTest, ObserversHearOfPokesOverASnapshot) {
    Engine::Node& root = Load();
    auto& first = root.AddComponent<PuppetJournal>();
    auto& second = root.AddComponent<PuppetJournal>();
    auto& late = root.AddComponent<PuppetJournal>();
    Puppet().AddObserver(&first);
    // Adding the same observer twice must count once, otherwise the first poke would reach it
    // twice.
    Puppet().AddObserver(&first);
    Puppet().AddObserver(&second);
    // This hook changes the observer list while a notification is still walking over it, which is
    // why the walk needs a snapshot.
    first.OnPoke = [&]() {
        Puppet().RemoveObserver(&first);
        Puppet().AddObserver(&late);
    };
    auto poke = [&]() {
        Puppet().NotifyObservers([&](IPuppetObserver& observer) { observer.OnPokePuppet(Puppet()); });
    };
    // The first poke reaches first and second, although first removes itself midway; late joins
    // too late to hear it. The second poke reaches second and late, which gives the totals 1, 2
    // and 1.
    poke();
    poke();
    EXPECT_EQ(first.Calls.size(), 1u);
    EXPECT_EQ(second.Calls.size(), 2u);
    EXPECT_EQ(late.Calls.size(), 1u);
}

TEST_F(PuppetTest, TargetPointsAreHeldWithinReachOfTheTorsoTip) {
    Engine::Node& root = Load();
    auto* behaviour = Puppet().BodyBehaviour();
    // No frame runs after this, so the tip stays valid as the reference for both distances below.
    Engine::Vector2 tip = Puppet().GetTorso()->EndPoint();
    // With no target the behaviours aim at the face.
    EXPECT_EQ(behaviour->TargetPoint(), Puppet().GetFace()->Position());
    Engine::Node& target = Engine::Node::Create("Target", &root);
    Puppet().SetTarget(&target);
    // Nine units to the side is out of reach, so the point is pulled back to 3 from the tip. The
    // next position, 2 above the tip, is within reach and comes through unchanged.
    target.SetPosition({tip.x + 9, tip.y, 0});
    EXPECT_NEAR(glm::length(behaviour->TargetPoint() - tip), 3.0f, 1e-4f);
    target.SetPosition({tip.x, tip.y + 2, 0});
    EXPECT_NEAR(behaviour->TargetPoint().y, tip.y + 2, 1e-5f);
}

// PuppetSandbox compares each loaded face with this same function, so a change to these answers
// has to agree with the packed babies.
TEST(PuppetFaceParts, EachBabyHasItsOwnParts) {
    EXPECT_FALSE(Puppet::PuppetHasFacePart(BabyName::Pomrik, FacePartKey::WhiskerLeft));
    EXPECT_TRUE(Puppet::PuppetHasFacePart(BabyName::Pomrik, FacePartKey::Hair));
    EXPECT_TRUE(Puppet::PuppetHasFacePart(BabyName::Flinny, FacePartKey::Hair));
    EXPECT_FALSE(Puppet::PuppetHasFacePart(BabyName::Flinny, FacePartKey::Nose));
    EXPECT_FALSE(Puppet::PuppetHasFacePart(BabyName::Wubbin, FacePartKey::Hair));
    EXPECT_TRUE(Puppet::PuppetHasFacePart(BabyName::Tazzle, FacePartKey::WhiskerRight));
}
