// Frame counting of the face and the body's authored motion.
#include <gtest/gtest.h>

#include <cmath>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "platform/core/time.h"
#include "pudlet/puppet/bezier_path.h"
#include "pudlet/puppet/body_animation.h"
#include "pudlet/puppet/body_animator.h"
#include "pudlet/puppet/body_part_handle.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"
#include "pudlet/puppet/face/face_part_animator.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/puppet_fixture.h"

using namespace Pudlet::BabyPuppet;
using Engine::Vector2;
using PuppetTesting::PuppetTest;

namespace {

// The frames are default-constructed and hold no mesh or sound, so what the tests can rely on is
// their count and the rate.
std::shared_ptr<KavoMesh::MeshAnimation> Animation(int frames, int fps) {
    auto animation = std::make_shared<KavoMesh::MeshAnimation>();
    animation->SetFramesPerSecond(fps);
    animation->SetFrames(std::make_shared<std::vector<KavoMesh::MeshAnimationFrame>>(static_cast<size_t>(frames)));
    return animation;
}

// The left eye gets an In animation and nothing else, and it is the one face part the fixture's
// scene has. With no Out animation the expression has nothing to wait for when it is replaced.
std::shared_ptr<FaceExpression> Expression(std::shared_ptr<KavoMesh::MeshAnimation> in) {
    auto expression = std::make_shared<FaceExpression>();
    FacePartAnimation eye;
    eye.SetMeshAnimation(FacePartAnimationKey::In, std::move(in));
    expression->SetFacePartAnimation(FacePartKey::EyeLeft, eye);
    return expression;
}

/// Tells which expression notices arrive.
class FaceJournal final : public Engine::Component, public IFaceAnimatorObserver {
public:
    static void Describe(Engine::Schema<FaceJournal>&) {}
    std::vector<std::string> Calls;
    void OnFaceExpressionWillPlayOut(FaceExpression&) override { Calls.push_back("out"); }
    void OnFaceExpressionWillPlayIn(FaceExpression&) override { Calls.push_back("in"); }
    void OnFaceExpressionDidFinishIn(FaceExpression&) override { Calls.push_back("done"); }
};

}  // namespace

ENGINE_REGISTER(FaceJournal, "Tests.FaceJournal");

// The expected count is the target rate over the animation's rate as a whole number, at least 1.
// 60 over 24 is 2.5 and gives 2; 30 over 60 is 0.5 and is raised to 1. A rate of 0 also gives 1
// instead of a division by zero.
TEST(FaceFrames, UpdatesPerFrameFollowTheTargetAndNeverVanish) {
    struct Case {
        int target, fps, expected;
    };
    const Case cases[] = {{60, 24, 2},
                          {60, 12, 5},
                          {60, 30, 2},
                          {60, 20, 3},
                          {60, 60, 1},
                          // No target set (-1, as in the puppet world) counts as 60; a frame always takes an update.
                          {-1, 12, 5},
                          {0, 24, 2},
                          {30, 60, 1},
                          {60, 0, 1}};
    for (const Case& c : cases) {
        // The target rate is global, so it has to be set before the count is asked for, and it
        // outlives the case. The last case leaves it at 60.
        Engine::Time::SetTargetFrameRate(c.target);
        EXPECT_EQ(UpdatesPerAnimationFrame(c.fps), c.expected) << c.target << "/" << c.fps;
    }
}

TEST_F(PuppetTest, AnExpressionPlaysInOverCountedUpdatesAndTheSameOneIsIgnored) {
    Engine::Node& root = Load();
    FaceAnimator& face = *Puppet().GetFaceAnimator();
    auto& journal = root.AddComponent<FaceJournal>();
    face.AddObserver(&journal);
    // The scene's face behaviours are Idle and OnPoke, so this name matches neither of them and
    // the expressions under test are the ones set by hand below.
    Puppet().SetFaceBehaviour("Nobody");
    auto first = Expression(Animation(10, 24));
    // The same pointer is kept in first because the later check needs to set the identical
    // expression again.
    face.SetExpression(first);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"in"})) << "nothing to play out the first time";
    FacePartAnimator& eye = *face.GetAnimator(FacePartKey::EyeLeft);
    EXPECT_EQ(eye.State(), FacePartAnimatorState::PlayingIn);
    EXPECT_FLOAT_EQ(eye.Progress(), 0.0f);
    int calls = 0;
    // The limit of 100 turns a part that never finishes into a failed count below instead of an
    // endless loop.
    while (eye.State() == FacePartAnimatorState::PlayingIn && calls < 100) {
        face.ApplyUpdate();
        ++calls;
        EXPECT_TRUE(std::isfinite(eye.Progress()));
    }
    // At a target of 60, an animation of 24 frames per second holds a frame for 2 updates, so 10
    // frames take 10 * 2 = 20.
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(journal.Calls.back(), "done");
    size_t before = journal.Calls.size();
    // The expression has already finished playing in, yet setting it again must neither restart it
    // nor notify the observer.
    face.SetExpression(first);
    EXPECT_EQ(journal.Calls.size(), before);

    // The next plays out first (no out animation: at once), then in.
    face.SetExpression(Expression(Animation(2, 30)));
    // Both notices must arrive inside SetExpression, since no update runs between the call and
    // this check.
    EXPECT_EQ(journal.Calls.size(), before + 2);
    EXPECT_EQ(journal.Calls[before], "out");
    EXPECT_EQ(journal.Calls[before + 1], "in");
}

TEST_F(PuppetTest, ProgressStaysFiniteWithNoFrameRateTarget) {
    Load();
    // SetUp has set 60, so this must come after it to take effect, and before the expression
    // starts so that its pace is worked out without a target.
    Engine::Time::SetTargetFrameRate(-1);
    FaceAnimator& face = *Puppet().GetFaceAnimator();
    face.SetExpression(Expression(Animation(4, 12)));
    FacePartAnimator& eye = *face.GetAnimator(FacePartKey::EyeLeft);
    // With no target the rate counts as 60, and 60 / 12 = 5 updates per frame.
    EXPECT_EQ(eye.FramesBetweenJump(), 5);
    // The whole animation lasts 4 * 5 = 20 updates, so ten of them stop halfway and progress has
    // to stay below 1.
    for (int i = 0; i < 10; ++i) {
        face.ApplyUpdate();
        EXPECT_TRUE(std::isfinite(eye.Progress()));
        EXPECT_GE(eye.Progress(), 0.0f);
        EXPECT_LT(eye.Progress(), 1.0f);
    }
}

TEST_F(PuppetTest, BodyAnimationsStepBlendAndEndEvenWithNoDuration) {
    Load();
    BodyAnimator& animator = *Puppet().GetBodyAnimator();
    auto animation = std::make_shared<BodyAnimation>();
    BodyAnimationCurve swivel = BodyAnimationCurve::Create(BodyPartKey::ArmLeft, BodyPartMotionKey::Swivel);
    swivel.Curve = Engine::AnimationCurve::Linear(0.5f, 0.0f, 1.5f, 1.0f);
    // The key range belongs to the curve that was there before, so it is read again after Curve is
    // replaced.
    swivel.RefreshKeyRange();
    animation->AddCurve(swivel);
    animation->Duration = 2;
    animator.SetAnimation(animation);
    animator.Play();
    // Two seconds at 60 updates per second make 120 steps, each 1/120 of the progress.
    EXPECT_FLOAT_EQ(animator.StepSize(), 1.0f / 120.0f);
    // 120 steps reach the end. The ten extra ones show that progress without looping stays at
    // exactly 1 and does not run past it.
    for (int i = 0; i < 130; ++i)
        animator.Step();
    EXPECT_EQ(animator.Progress(), 1.0f);

    // A zero duration runs straight to the end rather than to infinity.
    animation->Duration = 0;
    // Progress stands at 1 from the run above, so it is rewound first; otherwise the next check
    // would pass without a step.
    animator.Jump(0);
    animator.Step();
    EXPECT_EQ(animator.Progress(), 1.0f);
    animation->IsLoop = true;
    animator.Step();
    EXPECT_TRUE(std::isfinite(animator.Progress()));
    // While looping, progress past the end wraps round, so 1.02 becomes 0.02, but 0 itself maps to
    // 1, the end of the loop.
    EXPECT_NEAR(animator.ClampedProgress(1.02f), 0.02f, 1e-6f);
    EXPECT_EQ(animator.ClampedProgress(0.0f), 1.0f);

    // Blending moves only the rest; without it the part turns by the change as well.
    BodyPart& arm = Part(BodyPartKey::ArmLeft);  // range 60
    BodyPartAnimator& partAnimator = *animator.GetAnimator(BodyPartKey::ArmLeft);
    // An amount is a share of the angular range, so 0.2 puts the rest at 0.2 * 60 = 12 degrees,
    // and 0.5 below puts it at 30.
    partAnimator.ApplySwivel(0.2f, true);
    float turned = arm.LocalRotation();
    partAnimator.ApplySwivel(0.5f, true);
    EXPECT_FLOAT_EQ(arm.LocalRestingRotation(), 30.0f);
    // The rest has moved from 12 to 30 degrees, but a blended swivel leaves the current rotation
    // alone.
    EXPECT_FLOAT_EQ(arm.LocalRotation(), turned);
    partAnimator.ApplySwivel(0.2f, false);
    // The rest goes back from 30 to 12 degrees, and without blending the part turns by the same
    // change, -18.
    EXPECT_NEAR(arm.LocalRotation(), turned - 18.0f, 1e-4f);
    animator.ResetRestingState();
    EXPECT_EQ(arm.LocalRestingRotation(), 0.0f);
    // Resetting the rest also drops the animation, so a new one has to be set before playing
    // again.
    EXPECT_EQ(animator.Animation(), nullptr);
}

TEST(BodyAnimationCurves, AmountsFollowTheKeyRange) {
    BodyAnimationCurve flat = BodyAnimationCurve::Create(BodyPartKey::Torso, BodyPartMotionKey::Stretch);
    flat.MinKeyAmount = -0.4f;
    flat.MaxKeyAmount = 0.8f;
    // A curve still as Create made it gives the middle of the two amounts whatever the progress:
    // (-0.4 + 0.8) / 2 = 0.2.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.3f), 0.2f);
    BodyAnimationCurve ramp = flat;
    ramp.Curve = Engine::AnimationCurve::Linear(0.5f, 2.0f, 1.5f, 6.0f);
    ramp.RefreshKeyRange();
    // Progress 0 to 1 is stretched over the time between the first and last key, here 0.5 to 1.5.
    EXPECT_FLOAT_EQ(ramp.LocalTime(0), 0.5f);
    EXPECT_FLOAT_EQ(ramp.LocalTime(1), 1.5f);
    // The lowest key value, 2, maps to MinKeyAmount and the highest, 6, to MaxKeyAmount, so the
    // curve's own units drop out.
    EXPECT_FLOAT_EQ(ramp.Evaluate(0), -0.4f);
    EXPECT_FLOAT_EQ(ramp.Evaluate(1), 0.8f);
}

TEST_F(PuppetTest, BodyPartsDampClampAndHitAsTheirSettingsSay) {
    Load();
    BodyPart& arm = Part(BodyPartKey::ArmLeft);
    arm.SetAngularDamping(0.2f);
    arm.SetAngularVelocity(0.1f);
    arm.ApplyDamping();
    // One application keeps 1 - 0.2 of the velocity: 0.1 * 0.8 = 0.08.
    EXPECT_NEAR(arm.AngularVelocity(), 0.08f, 1e-7f);
    arm.SetAngularDamping(1.5f);
    arm.ApplyDamping();
    // A damping of 1.5 would leave a factor of -0.5 and reverse the motion; the velocity must stop
    // at exactly zero instead.
    EXPECT_EQ(arm.AngularVelocity(), 0.0f);
    arm.SetAngularRange(0);
    arm.SetAngularVelocity(1.0f);
    // A part with no range to turn in takes no velocity at all.
    EXPECT_EQ(arm.AngularVelocity(), 0.0f);

    Torso& torso = *Puppet().GetTorso();  // base length 1.6, range 0.2
    torso.SetLocalRadius(-1);
    // The current radius has a floor of 0.01, far below the resting band checked next, so the two
    // follow different limits.
    EXPECT_NEAR(torso.LocalRadius(), 0.01f, 1e-6f);
    torso.SetLocalRestingRadius(2.5f);
    // The resting radius stays within the base length plus or minus the range, so 2.5 is cut to
    // 1.6 + 0.2 = 1.8 and 0.5 is raised to 1.4.
    EXPECT_FLOAT_EQ(torso.LocalRestingRadius(), 1.8f);
    torso.SetLocalRestingRadius(0.5f);
    EXPECT_FLOAT_EQ(torso.LocalRestingRadius(), 1.4f);

    BodyPartHandle& handle = *arm.Handles().front();  // radius 0.3
    Vector2 centre = Vector2(handle.Position());
    // A point exactly on the radius still counts as a hit.
    EXPECT_TRUE(handle.HitTest(centre + Vector2(0.3f, 0)));
    EXPECT_FALSE(handle.HitTest(centre + Vector2(0.31f, 0)));
}

TEST(BezierPaths, PassThroughTheirPointsWithSmoothHandles) {
    BezierPath single;
    single.Interpolate({{2, 3}}, 0.5f);
    // A lone point still makes one curve, so evaluating it at 0.7 or elsewhere has something to
    // work on and returns that point.
    EXPECT_EQ(single.CurveCount(), 1);
    EXPECT_EQ(single.CalculateBezierPoint(0.7f), Vector2(2, 3));
    BezierPath three;
    three.Interpolate({{0, 0}, {1, 1}, {3, 0}}, 0.5f);
    EXPECT_EQ(three.CurveCount(), 2);
    // Two cubic curves share their middle point, which makes 2 * 3 + 1 = 7. Index 3 is that point,
    // (1, 1), with its handles at 2 and 4.
    ASSERT_EQ(three.ControlPoints().size(), 7u);
    Vector2 before = three.ControlPoints()[2], after = three.ControlPoints()[4];
    Vector2 chord = Vector2(3, 0) - Vector2(0, 0);
    EXPECT_NEAR(before.y - 1.0f, 0.0f, 1e-6f) << "handles lie parallel to p2 - p0";
    EXPECT_NEAR(after.y - 1.0f, 0.0f, 1e-6f);
    // A positive dot product means the handle after the point lies further along the path than the
    // one before it, so the curve does not double back.
    EXPECT_GT(glm::dot(after - before, chord), 0.0f);
    EXPECT_EQ(three.CalculateBezierPoint(0.0f), Vector2(0, 0));
    EXPECT_EQ(three.CalculateBezierPoint(1.0f), Vector2(3, 0));
    // With two curves, 0.5 falls on the join between them, where the path must hit the middle
    // point exactly.
    EXPECT_EQ(three.CalculateBezierPoint(0.5f), Vector2(1, 1));
}

TEST_F(PuppetTest, TheLookPointClosesAShareOfTheWayEachFrameOnItsPlane) {
    Load();
    LookController& look = *Puppet().GetLookController();  // response 0.25, plane 4 in front
    Face& face = *Puppet().GetFace();
    Frames(1);
    // Starting on the face's own position makes the offset zero, so the shares below can be
    // measured from there.
    look.LookImmediate(face.Transform().Position());
    look.LookAt(Engine::Vector3(face.Position() + Vector2(4, 0), 9.0f));
    // The z of 9 that was passed in is replaced by the look plane's, 4 units from the face toward
    // the camera.
    EXPECT_NEAR(look.LookPointTarget.z, face.Transform().Position().z - 4.0f, 1e-5f);
    // A response of 0.25 closes a quarter of what is left: 0.25, then 0.25 + 0.75 / 4 = 0.4375,
    // then 0.4375 + 0.5625 / 4 = 0.578125.
    const float expected[] = {0.25f, 0.4375f, 0.578125f};
    for (float share : expected) {
        look.ApplyUpdate();
        EXPECT_NEAR((face.LookPoint().x - face.Position().x) / 4.0f, share, 1e-4f);
    }
    // The eye's socket slid toward the look point, and the eye followed it in x and y, keeping its own depth.
    FacePart& eye = *face.GetPart(FacePartKey::EyeLeft);
    EXPECT_NEAR(eye.Transform().Position().x, eye.Socket()->Position().x, 1e-4f);
    // The scene puts the eye at a depth of -0.2 and its socket at 0.6, so copying the socket's z
    // would show here.
    EXPECT_NEAR(eye.Transform().LocalPosition().z, -0.2f, 1e-6f);
}
