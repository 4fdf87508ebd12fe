// Finger pulls: a dragged arm takes the torso along and springs back, a tap pokes, a disabled controller lets go.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/touch/touch_dispatcher.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part_handle.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet_fixture.h"

using namespace Pudlet::BabyPuppet;
using Engine::PointerEvent;
using Engine::Vector2;
using PuppetTesting::PuppetJournal;
using PuppetTesting::PuppetTest;

namespace {
// The rotation is signed and zero at rest, so its sign tells on which side of the rest a part
// stands.
float Degrees(const BodyPart& part) {
    return part.LocalRotation();
}
}  // namespace

TEST_F(PuppetTest, ADraggedArmTakesTheTorsoAlongThenSpringsBackWithAnOvershoot) {
    Engine::Node& root = Load();
    auto& journal = root.AddComponent<PuppetJournal>();
    Puppet().AddObserver(&journal);
    BodyPart& arm = Part(BodyPartKey::ArmLeft);
    BodyPart& torso = Part(BodyPartKey::Torso);
    Frames(2);
    Vector2 handle = Vector2(arm.Handles().front()->Position());
    // The tip is noted before the finger goes down, as the measure for how far the pull moves it.
    Vector2 restTip = arm.EndPoint();
    PuppetTest::Pointer(PointerEvent::Kind::Down, handle);
    Frames(2);
    // Out to the side and up, beyond the distance limit.
    for (int i = 1; i <= 20; ++i) {
        // The last move is (1.6, 1.2) from the handle, a distance of 2, well past the controller's
        // limit of 0.6.
        PuppetTest::Pointer(PointerEvent::Kind::Move, handle + Vector2(0.08f * i, 0.06f * i));
        Frames(1);
    }
    // The finger holds still here, so the arm can come close to balance before the checks.
    Frames(40);
    EXPECT_TRUE(arm.Handles().front()->IsGrabbed());
    EXPECT_GT(Degrees(arm), 10.0f) << "the arm turns toward the finger";
    EXPECT_GT(glm::length(arm.EndPoint() - restTip), 0.2f);
    EXPECT_NE(Degrees(torso), 0.0f) << "the pull along the arm reaches the torso";
    // The pivot stays on its socket: no gap at the shoulder.
    EXPECT_LT(glm::length(arm.Position() - arm.Socket()->Position()), 1e-4f);

    // The finger lifts where the last move left it, so the release itself adds no pull.
    PuppetTest::Pointer(PointerEvent::Kind::Up, handle + Vector2(1.6f, 1.2f));
    Frames(1);
    EXPECT_FALSE(arm.Handles().front()->IsGrabbed());
    // The angle just after release is the size of the first swing; the overshoot on the other side
    // has to stay smaller.
    float peak = Degrees(arm);
    int crossings = 0;
    float previous = peak;
    float overshoot = 0;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        float now = Degrees(arm);
        // A change of sign counts as a crossing only if the arm moved more than half a degree in
        // that frame. Tiny swings about the rest would otherwise be counted long after it has
        // settled.
        if ((now > 0) != (previous > 0) && std::abs(now - previous) > 0.5f)
            ++crossings;
        // The drag turned the arm to positive angles, so a negative one is past the rest, and the
        // largest of those is kept.
        if (now < 0)
            overshoot = std::max(overshoot, -now);
        previous = now;
        // The pivot must stay on its socket through the whole swing, while the torso that carries
        // the socket is moving too.
        EXPECT_LT(glm::length(arm.Position() - arm.Socket()->Position()), 1e-4f);
    }
    EXPECT_GE(crossings, 1) << "it swings past its rest";
    EXPECT_LE(crossings, 4) << "and settles within a few swings";
    EXPECT_GT(overshoot, 1.0f);
    EXPECT_LT(overshoot, peak);
    EXPECT_NEAR(Degrees(arm), 0.0f, 0.5f);
    EXPECT_NEAR(Degrees(torso), 0.0f, 0.5f);
    EXPECT_TRUE(journal.Calls.empty()) << "a long drag is no poke";
}

TEST_F(PuppetTest, ATapOnAHandlePokesOnceAndLetsGo) {
    Engine::Node& root = Load();
    auto& journal = root.AddComponent<PuppetJournal>();
    Puppet().AddObserver(&journal);
    Frames(2);
    BodyPartHandle& handle = *Part(BodyPartKey::ArmRight).Handles().front();
    Vector2 at = Vector2(handle.Position());
    PuppetTest::Pointer(PointerEvent::Kind::Down, at);
    // Down and up arrive with no frame between them, so a tap shorter than a frame must still
    // register as a poke, and only one.
    PuppetTest::Pointer(PointerEvent::Kind::Up, at);
    Frames(3);
    EXPECT_EQ(journal.Calls, std::vector<std::string>{"poke"});
    EXPECT_FALSE(handle.IsGrabbed());
    // Touches that miss every handle are left to others.
    PuppetTest::Pointer(PointerEvent::Kind::Down, {4, 4}, 2);
    // The point (4, 4) is on screen but far outside the radius of the handles, so the journal must
    // still hold just the first poke.
    PuppetTest::Pointer(PointerEvent::Kind::Up, {4, 4}, 2);
    Frames(3);
    EXPECT_EQ(journal.Calls.size(), 1u);
}

TEST_F(PuppetTest, DisablingThePullControllerLetsGoOfHeldHandlesWithoutAPoke) {
    Engine::Node& root = Load();
    auto& journal = root.AddComponent<PuppetJournal>();
    Puppet().AddObserver(&journal);
    Frames(2);
    BodyPartHandle& handle = *Part(BodyPartKey::ArmLeft).Handles().front();
    Vector2 at = Vector2(handle.Position());
    PuppetTest::Pointer(PointerEvent::Kind::Down, at);
    Frames(2);
    // Without a real grab the release below would prove nothing, so the test stops here if the
    // handle is free.
    ASSERT_TRUE(handle.IsGrabbed());
    PullController& pull = *Puppet().GetPullController();
    pull.SetEnabled(false);
    // Letting go happens inside SetEnabled; no frame is run before this check.
    EXPECT_FALSE(handle.IsGrabbed());
    EXPECT_EQ(pull.HeldTouchCount(), 0u);
    // The finger was still down when the controller was disabled. Its lift at the same spot looks
    // like the end of a tap and must not be taken for one.
    PuppetTest::Pointer(PointerEvent::Kind::Up, at);
    Frames(2);
    EXPECT_TRUE(journal.Calls.empty());
    // Back on, the handle takes a new finger.
    pull.SetEnabled(true);
    // A different finger id makes this a new touch, unrelated to the one that was dropped.
    PuppetTest::Pointer(PointerEvent::Kind::Down, at, 3);
    Frames(2);
    EXPECT_TRUE(handle.IsGrabbed());
}

TEST_F(PuppetTest, DisablingWithNoDispatcherLeftIsQuiet) {
    Load();
    Frames(1);
    Engine::Node::DestroyImmediate(KavoTouch::TouchDispatcher::ExistingInstance()->GetNode());
    // This also shows that asking for the existing dispatcher does not create a new one, which the
    // next step depends on.
    ASSERT_EQ(KavoTouch::TouchDispatcher::ExistingInstance(), nullptr);
    Puppet().GetPullController()->SetEnabled(false);
    EXPECT_FALSE(Puppet().GetPullController()->IsActiveAndEnabled());
}

TEST_F(PuppetTest, FingerTargetsAreEasedAndLimited) {
    Load();
    PullController& pull = *Puppet().GetPullController();  // distance limit 0.6
    Vector2 grab{1, 1};
    EXPECT_EQ(pull.FingerTarget(grab, grab), grab);
    // A finger 1.2 away is at twice the limit, so the target stops 0.6 from the grab point, at 1 +
    // 0.6 = 1.6.
    Vector2 far = pull.FingerTarget(grab, grab + Vector2(1.2f, 0));
    EXPECT_NEAR(far.x, 1.6f, 1e-5f);
    EXPECT_NEAR(far.y, 1.0f, 1e-5f);
    Vector2 half = pull.FingerTarget(grab, grab + Vector2(0, 0.3f));
    // The easing is a quarter sine wave: 0.3 is half the limit, and 0.6 * sin(45 degrees) is about
    // 0.424. Within the limit the target thus runs ahead of the finger, then levels off.
    EXPECT_NEAR(half.y - 1.0f, 0.6f * std::sin(0.5f * 3.14159265f / 2.0f), 1e-5f);
}

TEST_F(PuppetTest, LimbPullsRefuseTheTorsoAndFixedParts) {
    Load();
    BodyPart& torso = Part(BodyPartKey::Torso);
    PullBodyPartController& limbs = *Puppet().GetPullBodyPartController();
    // The target lies to the side of the tip, so a pull that was accepted would show up as angular
    // velocity.
    limbs.PullPartTowardPoint(torso, torso.EndPoint() + Vector2(1, 0), 1.0f);
    EXPECT_EQ(torso.AngularVelocity(), 0.0f);
    BodyPart& arm = Part(BodyPartKey::ArmLeft);
    // The arm is a limb and would be pulled, so it is the zero range alone that refuses here.
    arm.SetAngularRange(0);
    limbs.PullPartTowardPoint(arm, arm.EndPoint() + Vector2(1, 0), 1.0f);
    EXPECT_EQ(arm.AngularVelocity(), 0.0f);
}

TEST_F(PuppetTest, AnEasedPullSpreadsItsStepsOverFrames) {
    Load();
    Frames(1);
    PullTorsoController& torsoPull = *Puppet().GetPullTorsoController();
    Torso& torso = *Puppet().GetTorso();
    // With no stiffness there is no spring force to add velocity of its own.
    torso.SetAngularStiffness(0);
    torso.SetAngularDamping(1);  // each frame shows only that frame's impulse
    Vector2 target = torso.EndPoint() + Vector2(1, 0);
    torsoPull.PullTowardPoint(target, 0.02f, 15);
    float first = torso.AngularVelocity();
    EXPECT_LT(first, 0.0f) << "the first step runs at once (a pull to the right turns clockwise)";
    // The step that ran inside PullTowardPoint is counted already; the loop adds those of later
    // frames.
    int steps = 1;
    // Twenty frames outlast the 15 steps, so a pull that failed to end would push the count over
    // the upper bound.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        if (torso.AngularVelocity() != 0.0f)
            ++steps;
    }
    EXPECT_GE(steps, 14);
    EXPECT_LE(steps, 16);
}

TEST_F(PuppetTest, TenFingersPullingForTenThousandFramesLeaveEverythingFiniteAndFree) {
    Load();
    // The reaching behaviour works on the puppet at the same time as the fingers do.
    Puppet().SetBodyBehaviour("Reach");
    // A fixed seed makes the random touches the same on each run, so a failure can be repeated.
    Engine::Random::SetSeed(11);
    Frames(1);
    std::vector<Vector2> fingers(10);
    std::vector<bool> down(10, false);
    auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    for (int frame = 0; frame < 10000; ++frame) {
        for (int f = 0; f < 10; ++f) {
            float roll = Engine::Random::Value();
            // A free finger goes down with a chance of 5 percent per frame and a held one lifts
            // with 4 percent, so a hold lasts about 25 frames on average.
            if (!down[f] && roll < 0.05f) {
                const auto& handles = Puppet().GetPullController()->Handles();
                BodyPartHandle* handle =
                    handles[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(handles.size())))];
                // The touch lands within 0.2 of the handle's centre, inside the smallest radius of
                // 0.3. Several fingers may pick the same handle.
                fingers[f] = Vector2(handle->Position()) + Engine::Random::InsideUnitCircle() * 0.2f;
                // The finger keeps its id, f + 1, from down to up, so its moves and lift belong to
                // the same touch.
                PuppetTest::Pointer(PointerEvent::Kind::Down, fingers[f], f + 1);
                down[f] = true;
            } else if (down[f] && roll < 0.04f) {
                PuppetTest::Pointer(PointerEvent::Kind::Up, fingers[f], f + 1);
                down[f] = false;
            } else if (down[f]) {
                // The random walk is kept within the screen, which reaches 8.875 units to the
                // sides and 5 up and down.
                fingers[f] = glm::clamp(fingers[f] + Engine::Random::InsideUnitCircle() * 0.4f, Vector2(-8, -4.5f),
                                        Vector2(8, 4.5f));
                PuppetTest::Pointer(PointerEvent::Kind::Move, fingers[f], f + 1);
            }
        }
        Frames(1);
        if (frame % 100 == 0)
            for (BodyPart* part : Puppet().BodyParts()) {
                ASSERT_TRUE(finite(part->EndPoint())) << frame;
                ASSERT_TRUE(std::isfinite(part->AngularVelocity())) << frame;
                // The limit is many times the puppet's size. It catches a simulation that is
                // running away while its numbers are still finite.
                ASSERT_LT(glm::length(part->EndPoint()), 50.0f) << frame;
            }
    }
    // Fingers still down after the loop are lifted, or the checks for free handles would fail on
    // touches that are really held.
    for (int f = 0; f < 10; ++f)
        if (down[f])
            PuppetTest::Pointer(PointerEvent::Kind::Up, fingers[f], f + 1);
    Frames(3);
    EXPECT_EQ(Puppet().GetPullController()->HeldTouchCount(), 0u);
    for (BodyPartHandle* handle : Puppet().GetPullController()->Handles())
        EXPECT_FALSE(handle->IsGrabbed());
    for (BodyPart* part : Puppet().BodyParts()) {
        Engine::Vector3 p = part->Transform().Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // The torso has no socket in the scene, so this covers the arms and the head.
        if (part->Socket()) {
            EXPECT_LT(glm::length(part->Position() - part->Socket()->Position()), 1e-4f);
        }
    }
}

TEST_F(PuppetTest, WithoutACameraTouchesPassThePuppetBy) {
    Engine::Node& root = Load();
    Engine::Node::DestroyImmediate(*root.Find("MainCamera"));
    // The touch is built by hand and given straight to the controller, which shows its own answer:
    // false means it does not claim the touch.
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    EXPECT_FALSE(Puppet().GetPullController()->OnTouchBegan(touch));
}
