// Creature pieces reacting to taps, to being set into sockets and to the spots they land in.
#include "foundation/touch/touch.h"
#include "pieces_fixture.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/reactions/spot_reactions.h"
#include "playset/pieces/reactions/trigger_rig_reaction.h"
#include "playset/pieces/spots/spot.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/bird/bird_wing.h"
#include "playset/rigs/face/face.h"

using namespace KavoPlayset::Pieces;
using namespace KavoPlayset::Rigs::Behaviours;
using namespace PieceTesting;

namespace {

/// A rig that writes down the reactions it is asked for and starts a face reaction only when it may.
class ReactingRig final : public Engine::Component, public IRigBehaviourMessageDispatcher {
public:
    static void Describe(Engine::Schema<ReactingRig>&) {}
    void DispatchMessage(RigBehaviourMessage& message) override {
        if (auto* face = dynamic_cast<TriggerFaceReactionMessage*>(&message)) {
            // Success is how the sender learns the outcome. A refusal written here is what makes
            // the trigger go on to ask for a body reaction.
            face->Success = AcceptsFaces;
            Sent.push_back(AcceptsFaces ? "face" : "refused face");
        } else if (dynamic_cast<TriggerBodyReactionMessage*>(&message)) {
            Sent.push_back("body");
        }
    }
    bool AcceptsFaces = true;
    std::vector<std::string> Sent;
};

/// A creature piece: a grabbable body with a top socket, and inside it the rig, its face and its trigger.
struct Creature {
    // The order of the members matters: the rig node is created under Body, and the dispatcher is
    // added to the rig node.
    Piece& Body = MakePiece("Owl", "Owl", nullptr, true);
    Engine::Node& Rig = Engine::Node::Create("Rig", &Body.GetNode());
    ReactingRig& Dispatcher = Rig.AddComponent<ReactingRig>();
    TriggerRigReaction* Trigger = nullptr;
    Engine::Camera& Camera = Engine::Node::Create("Camera").AddComponent<Engine::Camera>();

    explicit Creature(bool withFace = true, float probability = 0.2f) {
        Body.GetNode().AddComponent<KavoPlayset::Core::Grabbable>();
        Engine::Node& face = Engine::Node::Create("Face", &Rig);
        // The rig is off while the trigger is added, so pacing and face are set before the trigger
        // is first enabled.
        Rig.SetActive(false);
        Trigger = &Rig.AddComponent<TriggerRigReaction>();
        Trigger->SetPacing(TriggerRigReaction::DEFAULT_BODY_REACTION_INTERVAL, probability);
        if (withFace)
            Trigger->SetFace(&face.AddComponent<KavoPlayset::Rigs::Face>());
        Rig.SetActive(true);
        // Moves the clock on from the step in which the rig was enabled, as attaches in that same
        // step give no reaction.
        Wait(1.0f);
    }
    // Only the fixed clock is moved. No frame runs, so nothing else in the world advances.
    static void Wait(float seconds) { Engine::Time::SetFixedTime(Engine::Time::FixedTimeDouble() + seconds); }
    /// A finger that touches the creature and lets go; a long press is no tap.
    void Touch(bool tap) {
        // A touch that began ten seconds ago is too old to count as a tap when it is released.
        float start = tap ? Engine::Time::Now() : Engine::Time::Now() - 10.0f;
        auto touch = std::make_shared<KavoTouch::Touch>(1, start);
        Body.GetGrabbable()->Grab(&Camera, touch);
        Body.GetGrabbable()->Release(touch);
    }
};

}  // namespace

ENGINE_REGISTER(ReactingRig, "Tests.Pieces.ReactingRig");

// The second tap comes 0.2 seconds after the first and is dropped. The third comes 0.7 seconds
// after it and gets through, so the interval lies between these two.
TEST(TriggerRigReaction, TapsReactAtMostOncePerIntervalAndARefusedFaceFallsBackToTheBody) {
    Creature owl;
    owl.Touch(true);
    Creature::Wait(0.2f);
    owl.Touch(true);
    EXPECT_EQ(owl.Dispatcher.Sent, (std::vector<std::string>{"face"}));

    Creature::Wait(0.5f);
    owl.Dispatcher.AcceptsFaces = false;
    owl.Touch(true);
    // The third tap adds two entries: the face is tried first, and the refusal leads to the body
    // in the same tap.
    EXPECT_EQ(owl.Dispatcher.Sent, (std::vector<std::string>{"face", "refused face", "body"}));
    // The clock has not moved since the tap, so the stored time must equal the present one.
    EXPECT_FLOAT_EQ(owl.Trigger->TimeLastTriggered(), Engine::Time::FixedTime());

    // A drag that ends without a tap sends nothing.
    Creature::Wait(0.5f);
    owl.Touch(false);
    EXPECT_EQ(owl.Dispatcher.Sent.size(), 3u);
}

TEST(TriggerRigReaction, WithoutAFaceATapGivesABodyReaction) {
    Creature owl(false);
    owl.Touch(true);
    // The dispatcher would have accepted a face here, so a lone "body" shows that none was even
    // asked for.
    EXPECT_EQ(owl.Dispatcher.Sent, (std::vector<std::string>{"body"}));

    // A face that has been destroyed is no face.
    Creature lark;
    // Destroyed at once, without a frame in between, so the trigger still refers to the face and
    // has to notice that it is gone.
    Engine::Node::DestroyImmediate(*lark.Trigger->Face());
    lark.Touch(true);
    EXPECT_EQ(lark.Dispatcher.Sent, (std::vector<std::string>{"body"}));
}

TEST(TriggerRigReaction, AboutOneAttachInFiveMakesAFaceButNeverInTheStepOfEnabling) {
    // A fixed seed makes the count below repeatable. A change in how many random numbers are drawn
    // gives another count, though one that should stay within the tolerance.
    Engine::Random::SetSeed(3);
    Creature owl(true, 0.2f);
    auto& perch = MakeSocket("Perch");
    int reactions = 0;
    for (int i = 0; i < 1000; ++i) {
        Creature::Wait(1.0f);  // past the interval, so only the chance decides
        size_t before = owl.Dispatcher.Sent.size();
        perch.Attach(&owl.Body);
        perch.Detach(&owl.Body);
        // An accepted face adds one entry, so the growth equals the number of reactions. Anything
        // sent on detaching would be counted too.
        reactions += static_cast<int>(owl.Dispatcher.Sent.size() - before);
    }
    // 1000 attaches at 0.2 give 200 on average with a standard deviation of about 12.6, so 40
    // allows a little over three deviations.
    EXPECT_NEAR(reactions, 200, 40);

    // With a probability of 1, chance can no longer explain a missing reaction in the checks
    // below.
    owl.Trigger->SetPacing(TriggerRigReaction::DEFAULT_BODY_REACTION_INTERVAL, 1.0f);
    owl.Rig.SetActive(false);
    // There is deliberately no wait after this: the attach has to fall in the same fixed step as
    // the enabling.
    owl.Rig.SetActive(true);
    size_t before = owl.Dispatcher.Sent.size();
    perch.Attach(&owl.Body);
    EXPECT_EQ(owl.Dispatcher.Sent.size(), before);
    // A piece set on the creature counts too, once time has moved on.
    Creature::Wait(1.0f);
    owl.Body.GetSocket()->Attach(&MakePiece("Hat", "Hat"));
    // Exactly one more entry, from a piece attached to the creature's own socket rather than the
    // creature to another.
    EXPECT_EQ(owl.Dispatcher.Sent.size(), before + 1);
}

TEST(TriggerRigReaction, FindInstanceIgnoresTriggersOfPiecesNestedInside) {
    Creature owl;
    EXPECT_EQ(TriggerRigReaction::FindInstance(&owl.Body), owl.Trigger);
    Piece& box = MakePiece("Box", "Box", nullptr, true);
    // The owl now hangs below the box in the tree, so a plain search through the box's children
    // would find the owl's trigger.
    box.GetSocket()->Attach(&owl.Body);
    EXPECT_EQ(TriggerRigReaction::FindInstance(&box), nullptr);
}

TEST(SpotReactions, ABirdFlapsWhileInTheSpotAndACreaturePullsAFaceOnArrival) {
    Creature owl;
    Engine::Node& wings = Engine::Node::Create("Wings", &owl.Rig);
    auto& flapper = wings.AddComponent<KavoPlayset::Rigs::Bird::BirdWingFlapper>();
    auto& flap = wings.AddComponent<FlapWhileAttached>();
    flap.SetFlappers({Engine::Ref<KavoPlayset::Rigs::Bird::BirdWingFlapper>(&flapper)});
    auto& face = wings.AddComponent<FaceReactionOnAttach>();
    face.SetTriggerRigReaction(owl.Trigger);

    Engine::Node& spotNode = Engine::Node::Create("Ground");
    auto& spot = spotNode.AddComponent<KavoPlayset::Spots::Ground::GroundSpot>();
    // The messages are built by hand and given straight to the receivers, so no socket or router
    // takes part.
    KavoPlayset::Spots::AttachedMessage attached(&spot);
    KavoPlayset::Spots::DetachedMessage detached(&spot);

    flap.ReceiveMessage(attached);
    // The target is 1 while the bird is in the spot and goes back to 0 when it leaves.
    EXPECT_EQ(flapper.TargetAmount(), 1.0f);
    flap.ReceiveMessage(detached);
    EXPECT_EQ(flapper.TargetAmount(), 0.0f);
    face.ReceiveMessage(detached);
    EXPECT_TRUE(owl.Dispatcher.Sent.empty());
    face.ReceiveMessage(attached);
    // The owl's attach probability is only 0.2, yet one arrival is expected to give a face, so
    // this path must not depend on that chance.
    EXPECT_EQ(owl.Dispatcher.Sent, (std::vector<std::string>{"face"}));
}
