// The two toys that act by themselves: the bomb's countdown and pop, and the cannon's alternating shots.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/bomb_top.h"
#include "pudlet/activities/playtime/bomb_toy.h"
#include "pudlet/activities/playtime/cannon_ball.h"
#include "pudlet/activities/playtime/cannon_particle_system.h"
#include "pudlet/activities/playtime/cannon_toy.h"
#include "shell/projects/project_layer_mask.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::Play::BombState;
using Pudlet::Play::BombToy;
using Pudlet::Play::CannonBall;
using Pudlet::Play::CannonState;
using Pudlet::Play::CannonToy;

namespace {

// The bomb as a body with a second body, the top, tied to it by two joints. The slider lets the
// top move only along the vertical, between 0.01 and 0.4, and the spring pulls it toward a
// distance that starts at 0 and that the toy changes to raise it. Both joints find the bomb by its
// path under Playtime/ToyPool, so a new name here needs the same change in those references.
std::string BombJson() {
    return R"({"name": "Bomb", "tag": "Toy", "components": [{"type": "Engine.Rigidbody2D"},
        {"type": "Pudlet.Utils.RigidbodyDrag2D"}, {"type": "Pudlet.Play.BombToy"}],
        "children": [
            {"name": "Shape", "layer": 14, "components": [{"type": "Engine.CircleCollider2D", "fields": {"Radius": 0.25}},
                                                          {"type": "Pudlet.Play.ToyShape"}]},
            {"name": "Bottom", "components": [{"type": "Pudlet.Play.BombBottom"}]},
            {"name": "Middle", "position": [0, 0.2, 0], "components": [{"type": "Pudlet.Play.BombMiddle"}]},
            {"name": "Top", "components": [
                {"type": "Engine.Rigidbody2D", "fields": {"Mass": 0.15}},
                {"type": "Engine.BoxCollider2D", "fields": {"Size": [0.28, 0.14], "Offset": [0, 0.28]}},
                {"type": "Engine.SliderJoint2D", "fields": {"ConnectedBody": {"ref": "Playtime/ToyPool/Bomb", "type": "Engine.Rigidbody2D"},
                    "Angle": 90, "UseLimits": true, "LowerTranslation": 0.01, "UpperTranslation": 0.4}},
                {"type": "Engine.SpringJoint2D", "fields": {"ConnectedBody": {"ref": "Playtime/ToyPool/Bomb", "type": "Engine.Rigidbody2D"},
                    "Distance": 0, "Frequency": 5, "DampingRatio": 0.35}},
                {"type": "Pudlet.Play.BombTop"}]},
            {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]})";
}

// One ball, thrown to the left for a direction of -1 and to the right for 1. It starts kinematic,
// so gravity does not move it, and on layer 15, which the cannon test lets pass through the
// cannon's own shape on layer 16.
std::string BallJson(const char* name, int direction) {
    // The name goes into the JSON unescaped and must match the LeftBall and RightBall paths that
    // the cannon refers to.
    return std::string(R"({"name": ")") + name + R"(", "layer": 15, "components": [
        {"type": "Engine.Rigidbody2D", "fields": {"BodyType": "Kinematic", "Mass": 1}},
        {"type": "Engine.CircleCollider2D", "fields": {"Radius": 0.08}},
        {"type": "Pudlet.Play.CannonBall", "fields": {"Direction": )" +
           std::to_string(direction) + R"(}}],
        "children": [{"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]})";
}

// The cannon with its two balls, the trigger at its mouth and the burst. The trigger is 0.9 wide
// and the shape 0.62, so it reaches 0.45 from the middle against 0.31: a ball that has left the
// trigger is already clear of the shape and can go back to colliding. The burst neither plays on
// wake nor loops, so it shows nothing until a ball sets it off.
std::string CannonJson() {
    return R"({"name": "Cannon", "tag": "Toy", "components": [{"type": "Engine.Rigidbody2D", "fields": {"Mass": 1.2}},
        {"type": "Pudlet.Utils.RigidbodyDrag2D"}, {"type": "Pudlet.Play.CannonToy", "fields": {
            "LeftBall": {"ref": "Playtime/ToyPool/Cannon/LeftBall", "type": "Pudlet.Play.CannonBall"},
            "RightBall": {"ref": "Playtime/ToyPool/Cannon/RightBall", "type": "Pudlet.Play.CannonBall"}}}],
        "children": [
            {"name": "Shape", "layer": 16, "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [0.62, 0.42]}},
                                                          {"type": "Pudlet.Play.ToyShape"}]},
            {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]},
            {"name": "Exit", "layer": 14, "components": [
                {"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [0.9, 0.36]}},
                {"type": "Pudlet.Play.CannonExit"}]},
            )" +
           BallJson("LeftBall", -1) + ", " + BallJson("RightBall", 1) + R"(,
            {"name": "Burst", "components": [{"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false, "Looping": false}},
                                             {"type": "Pudlet.Play.CannonParticleSystem"}]}]})";
}

// Measured from world positions, because the top is moved out of the bomb to stand beside it and
// its local position no longer relates to the bomb.
float TopHeight(BombToy& bomb) {
    return bomb.Top()->GetNode().Position().y - bomb.GetNode().Position().y;
}

}  // namespace

TEST(BombToy, PopsTwoPointSixSecondsAfterItIsPutDownAndStopsWhenPickedUp) {
    PlayScene play = LoadPlayScene(BombJson());
    auto* bomb = dynamic_cast<BombToy*>(FreeToy(play, {1, -1.0f}));
    ASSERT_NE(bomb, nullptr);
    // Gives the toy time to start up and move its top out to the bomb's own parent before that is
    // checked.
    Frames(2);
    EXPECT_EQ(bomb->State(), BombState::Off);
    EXPECT_EQ(bomb->Top()->GetNode().Parent(), bomb->GetNode().Parent()) << "the top is a body beside the bomb";

    // Calls the drag handler directly, so putting the bomb down needs no finger or pointer events.
    bomb->OnDragEnded2D(*bomb->Drag());
    EXPECT_EQ(bomb->State(), BombState::On);
    // 2.5 seconds and then 0.2 more fall on either side of the pop at 2.6, which pins down its
    // time without counting exact frames.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), 0.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), BombToy::DistanceOn);
    // The spring distance jumps at once, but the top is a physical body and needs a moment to rise
    // and stop swinging.
    Seconds(0.6f);
    EXPECT_NEAR(TopHeight(*bomb), 0.3f, 0.06f) << "the top stands up on its spring";
    // The middle is stretched to the height of the top, so it fills the gap between the two parts
    // as the top moves.
    EXPECT_NEAR(play.root->Find("Toys/Bomb/Middle")->LocalScale().y, TopHeight(*bomb), 0.02f);
    // Now 5.5 seconds after it was put down. The top is checked again at 8, when it is fully down,
    // and at 10.5, when it has popped a second time without being touched.
    Seconds(2.2f);
    EXPECT_LT(bomb->Top()->SpringJoint()->Distance(), BombToy::DistanceOn) << "sinking back";
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), 0.0f);
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), BombToy::DistanceOn) << "and again";

    // Picked up mid-countdown: off, lights and top reset; put down, it starts from the beginning.
    bomb->OnDragBegan2D(*bomb->Drag());
    EXPECT_EQ(bomb->State(), BombState::Off);
    // Read with no frame in between, so picking the bomb up must reset the spring at once and not
    // let it sink slowly.
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), 0.0f);
    // Nearly twice the countdown, so a timer still running after the pick-up would show itself as
    // a pop.
    Seconds(5);
    EXPECT_FLOAT_EQ(bomb->Top()->SpringJoint()->Distance(), 0.0f);

    // As the top is no longer a child of the bomb, destroying the bomb's node would not take it
    // along. The Ref shows whether the toy cleared it away too.
    Engine::Ref<Pudlet::Play::BombTop> top = bomb->Top();
    play.container->RemoveToy(bomb);
    Frames(1);
    EXPECT_FALSE(top) << "the top goes with the bomb";
}

TEST(CannonToy, FiresLeftThenRightTwoSecondsAfterEachBurst) {
    // As the playset's 2D settings have it: what lies on "IgnoreCannon" passes through "Cannon".
    Engine::Physics2D::IgnoreLayerCollision(15, 16);
    PlayScene play = LoadPlayScene(CannonJson());
    auto* cannon = dynamic_cast<CannonToy*>(FreeToy(play, {0, -1.0f}));
    ASSERT_NE(cannon, nullptr);
    Frames(30);
    CannonBall* left = cannon->LeftBall();
    CannonBall* right = cannon->RightBall();
    // The balls are still inactive at this point, so the search for their renderers is told to
    // include inactive nodes.
    for (CannonBall* ball : {left, right})
        GiveDrawing(*ball->GetNode().GetComponentInChildren<Engine::MeshRenderer>(true), 0.08f, 0.08f);
    EXPECT_EQ(cannon->State, CannonState::Off);
    EXPECT_FALSE(left->GetNode().ActiveSelf());
    // Off the firing state a ball waits on the layer that ignores the cannon, otherwise it would
    // strike the shape it sits inside when shot.
    EXPECT_EQ(left->GetNode().Layer(), Pudlet::LayerMask::NameToLayer("IgnoreCannon"));

    cannon->OnDragEnded2D(*cannon->Drag());
    Frames(3);
    EXPECT_EQ(cannon->CurrentBall.Get(), left) << "the left ball first";
    EXPECT_TRUE(left->GetNode().ActiveInHierarchy());
    // By now the ball has crossed the mouth, so its speed and its change of layer can be checked
    // together.
    Frames(10);
    EXPECT_LT(left->Body()->Velocity().x, -3.0f) << "it flies to the left";
    EXPECT_EQ(left->GetNode().Layer(), Pudlet::LayerMask::NameToLayer("Toy")) << "once out of the mouth";

    // Burst by hand: the left colour, and the right ball 2 s later.
    cannon->ExplodeBall(*left);
    EXPECT_FALSE(left->GetNode().ActiveSelf());
    Engine::ParticleSystem* burst = cannon->ParticleSystem()->System();
    // Compared as whole bytes, which keeps rounding in the float colour from failing the test.
    EXPECT_EQ(Engine::Color32::From(burst->StartColor()), (Engine::Color32{255, 140, 71, 255}));
    cannon->ExplodeBall(*left);  // an inactive ball bursts no more
    // 1.9 seconds and then 0.2 more enclose the two-second wait, counted from the burst and not
    // from the shot before it.
    Seconds(1.9f);
    EXPECT_FALSE(right->GetNode().ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(right->GetNode().ActiveInHierarchy());
    EXPECT_EQ(cannon->CurrentBall.Get(), right);
    Frames(10);
    EXPECT_GT(right->Body()->Velocity().x, 3.0f);

    // Off the right edge, it bursts as soon as it lands out of sight, in its own colour, well before 3 s.
    int frames = 0;
    // The right ball is left to burst by itself. The limit of 300 frames ends the loop if it never
    // does, and the check below then fails, since it allows less than 120 frames, or two seconds.
    while (right->GetNode().ActiveSelf() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 120);
    // Both balls share one particle system, so the changed colour also shows that this second
    // burst was set up for the right ball.
    EXPECT_EQ(Engine::Color32::From(burst->StartColor()), (Engine::Color32{237, 96, 86, 255}));

    // Taken before the removal, as the plain pointers could not tell afterwards whether their
    // objects still exist.
    Engine::Ref<CannonBall> ball = left;
    Engine::Ref<Pudlet::Play::CannonParticleSystem> particles = cannon->ParticleSystem();
    play.container->RemoveToy(cannon);
    Frames(1);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(particles) << "the balls and the burst go with the cannon";
}
