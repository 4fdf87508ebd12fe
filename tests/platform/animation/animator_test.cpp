/*
 * Runs an Animator over a two-state controller and checks blending, triggers, clip events, the
 * timed return and what happens while it is disabled. The clips hold the child node "Tip" at a
 * fixed x, so its position tells which state is playing. The first test steps the animator by hand
 * for exact times; the second runs whole world frames, where the enabled flag counts.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

struct Spawner : Component {
    // The clip event reaches the method through this registered name, so it must match the one
    // given to AddEvent.
    static void Describe(Schema<Spawner>& schema) { schema.Operation("SpawnBottle", &Spawner::SpawnBottle); }
    void SpawnBottle() { ++Spawned; }
    int Spawned = 0;
};

}  // namespace

ENGINE_REGISTER(Spawner, "Testing.Spawner");

namespace {

// The binding goes by node name: the animator's node needs a child called "Tip". As the curve is
// flat, x is the same at any time within the length.
std::shared_ptr<AnimationClip> Hold(float x, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddBinding({"Tip", AnimatedProperty::PositionX, AnimationCurve::Constant(0, length, x)});
    return clip;
}

/// An idle blended by "IdleBlend" between x = 0 and x = 10, and a one-second new-bottle motion that calls
/// SpawnBottle halfway and then goes back to idle.
std::shared_ptr<AnimatorController> ArmController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"IdleBlend", AnimatorParameterType::Float, 0},
                              {"NewBottle", AnimatorParameterType::Trigger, 0}};
    AnimatorState idle;
    idle.Name = "Idle";
    idle.BlendParameter = "IdleBlend";
    idle.Blend = {{0, Hold(0, 1)}, {1, Hold(10, 1)}};
    AnimatorState refill;
    refill.Name = "NewBottle";
    refill.Clip = Hold(-5, 1);
    refill.Clip->SetLoop(false);
    refill.Clip->AddEvent({0.5f, "SpawnBottle", Data()});
    controller->States = {idle, refill};
    controller->DefaultState = "Idle";
    AnimatorTransition toRefill;
    toRefill.To = "NewBottle";
    toRefill.Conditions = {{"NewBottle", ConditionMode::If, 0}};
    AnimatorTransition back;
    back.From = "NewBottle";
    back.To = "Idle";
    // The clip lasts one second, so exit time 1 is its end. The way back has no condition and
    // depends on time alone.
    back.HasExitTime = true;
    back.ExitTime = 1;
    controller->Transitions = {toRefill, back};
    return controller;
}

}  // namespace

TEST(Animator, BlendsTriggersCallsAndReturns) {
    Node& arm = Node::Create("Arm");
    Node& tip = Node::Create("Tip", &arm);
    Spawner& spawner = arm.AddComponent<Spawner>();
    Animator& animator = arm.AddComponent<Animator>();
    animator.SetController(ArmController());

    animator.SetFloat("IdleBlend", 0.25f);
    animator.Step(0.1f);
    // A quarter of the way between the clips: 0 + 0.25 x 10 = 2.5.
    EXPECT_FLOAT_EQ(tip.LocalPosition().x, 2.5f);

    animator.SetTrigger("NewBottle");
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "NewBottle");
    // There is no cross-fade here: the step that uses up the trigger already writes the new
    // state's -5.
    EXPECT_FLOAT_EQ(tip.LocalPosition().x, -5);
    EXPECT_FALSE(animator.GetBool("NewBottle"));  // used up
    for (int i = 0; i < 5; ++i)
        animator.Step(0.1f);
    // Five more steps of 0.1 bring the motion to its event at 0.5. Six further steps pass the end,
    // and the count must still be 1 then.
    EXPECT_EQ(spawner.Spawned, 1);
    for (int i = 0; i < 6; ++i)
        animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(spawner.Spawned, 1);
}

TEST(Animator, WhileDisabledItWritesNothingAndKeepsTriggers) {
    Node& arm = Node::Create("Arm");
    Node& tip = Node::Create("Tip", &arm);
    Animator& animator = arm.AddComponent<Animator>();
    animator.SetController(ArmController());
    animator.SetEnabled(false);
    animator.SetTrigger("NewBottle");
    // Neither state would write 3 here: idle gives 0 at its default blend and the refill gives -5.
    // An unchanged 3 therefore shows that nothing was written.
    tip.SetLocalPosition({3, 0, 0});
    World::Get().Frame(1.0f / 30);
    World::Get().Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(tip.LocalPosition().x, 3);
    animator.SetEnabled(true);
    // The trigger is not set again, so reaching the state shows that it was kept. Two frames of
    // 1/30 s stay well short of the clip's event, which matters as this arm has no Spawner.
    World::Get().Frame(1.0f / 30);
    World::Get().Frame(1.0f / 30);
    EXPECT_EQ(animator.CurrentStateName(), "NewBottle");
    EXPECT_FLOAT_EQ(tip.LocalPosition().x, -5);
}
