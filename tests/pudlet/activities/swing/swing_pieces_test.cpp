// The pieces the seat knocks about: the pinecone, the squirrel and the balloon, and the eyes' group.
#include <gtest/gtest.h>

#include "platform/physics/rigidbody_2d.h"
#include "pudlet/activities/swing/swing_balloon.h"
#include "pudlet/activities/swing/swing_eyes.h"
#include "pudlet/activities/swing/swing_fence.h"
#include "pudlet/activities/swing/swing_seed.h"
#include "pudlet/activities/swing/swing_squirrel.h"
#include "swing_fixture.h"

using namespace Engine;
using namespace Pudlet::Swing;
using FoundationTesting::Frame;
using SwingTesting::LoadSwingScene;

namespace {

const char* PIECES = R"(,
    {"name": "Backdrop", "components": [{"type": "Pudlet.Swing.SwingBackground", "fields": {"Bounds": [0, 1, 5, 11, 5.5, 0]}}]},
    {"name": "Fence", "components": [{"type": "Pudlet.Swing.SwingFence", "fields": {"Bounds": [0, -1.3, 0.5, 11, 0.6, 0]}}]},
    {"name": "Pinecone", "position": [3, 2, 0], "components": [{"type": "Engine.Rigidbody2D"}, {"type": "Pudlet.Swing.SwingSeed"}]},
    {"name": "Squirrel", "position": [-3, -1, 0], "components": [{"type": "Engine.Rigidbody2D"}, {"type": "Pudlet.Swing.SwingSquirrel"}]},
    {"name": "Balloon", "components": [{"type": "Pudlet.Swing.SwingBalloon", "fields": {"Colors": [{}, {}, {}]}}]},
    {"name": "Eyes", "components": [{"type": "Pudlet.Swing.SwingEyes"}]})";

}  // namespace

// Put back at its spot, a knocked pinecone or squirrel stands still: no velocity and no spin left to drift on.
TEST(SwingPieces, PuttingBackStopsAllMotion) {
    SwingTesting::SwingScene swing = LoadSwingScene(PIECES, false);
    Frame();
    SwingSeed& seed = *swing.root->Find("Pinecone")->GetComponent<SwingSeed>();
    SwingSquirrel& squirrel = *swing.root->Find("Squirrel")->GetComponent<SwingSquirrel>();
    EXPECT_EQ(seed.State(), SwingSeedState::Idle);
    EXPECT_EQ(seed.RespawnPosition, Vector3(3, 2, 0));
    for (Node* node : {&seed.GetNode(), &squirrel.GetNode()}) {
        Rigidbody2D& body = *node->GetComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Dynamic);
        body.SetVelocity({4, 5});
        body.SetAngularVelocity(90);
        node->SetPosition({6, 6, 0});
    }
    seed.Respawn();
    squirrel.Respawn();
    for (Node* node : {&seed.GetNode(), &squirrel.GetNode()}) {
        Rigidbody2D& body = *node->GetComponent<Rigidbody2D>();
        EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic) << node->Name();
        EXPECT_EQ(body.Velocity(), Vector2(0.0f)) << node->Name();
        EXPECT_EQ(body.AngularVelocity(), 0) << node->Name();
    }
    EXPECT_EQ(seed.GetNode().Position(), Vector3(3, 2, 0));
    Vector3 before = seed.GetNode().Position();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(seed.GetNode().Position(), before);
}

// The squirrel sits alternately right and left of its spot, and is flung the way it sits.
TEST(SwingPieces, TheSquirrelAlternatesSidesAndFallsFaster) {
    SwingTesting::SwingScene swing = LoadSwingScene(PIECES, false);
    Frame();
    SwingSquirrel& squirrel = *swing.root->Find("Squirrel")->GetComponent<SwingSquirrel>();
    EXPECT_EQ(squirrel.Direction, 1);
    for (int direction : {-1, 1, -1}) {
        squirrel.Respawn();
        EXPECT_EQ(squirrel.Direction, direction);
        float side = squirrel.GetNode().Position().x - squirrel.RespawnPosition.x;
        EXPECT_GE(side * static_cast<float>(direction), 0.3f);
        EXPECT_LE(side * static_cast<float>(direction), 0.9f);
    }
    EXPECT_EQ(SwingSquirrel::HitImpulse(-1, 4), Vector2(-4, 5));

    Rigidbody2D& body = *squirrel.GetNode().GetComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.SetVelocity({1, -2});
    squirrel.StepFlight();
    EXPECT_NEAR(body.Velocity().y, -2.1f, 1e-5f);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-5f);
    // Head first along the path: the body's up points back along the flight.
    float expected = (std::atan2(-2.1f, 1.0f) * 180 / 3.14159265f - 90) * 3.14159265f / 180;
    float actual = squirrel.GetNode().LocalEulerAngles().z * 3.14159265f / 180;
    EXPECT_NEAR(std::cos(actual), std::cos(expected), 1e-3f);
    EXPECT_NEAR(std::sin(actual), std::sin(expected), 1e-3f);
    body.SetVelocity({1, 2});
    squirrel.StepFlight();
    EXPECT_NEAR(body.Velocity().y, 2, 1e-5f);  // rising is not sped up
}

// Each rise takes the next colour (the first balloon has colour 1) and starts behind the fence's middle; below
// the fence top it cannot be popped.
TEST(SwingPieces, ABalloonRisesInTurnFromBehindTheFence) {
    SwingTesting::SwingScene swing = LoadSwingScene(PIECES, false);
    Frame();
    SwingBalloon& balloon = *swing.root->Find("Balloon")->GetComponent<SwingBalloon>();
    EXPECT_EQ(balloon.Color, 1);
    EXPECT_EQ(balloon.State(), SwingBalloonState::Respawn);
    Vector3 at = balloon.GetNode().Position();
    EXPECT_FLOAT_EQ(at.y, -1.3f);
    EXPECT_FLOAT_EQ(at.z, 0.56f);
    EXPECT_LE(std::abs(at.x), 0.25f * 11 + 1e-4f);
    balloon.Respawn(2);
    EXPECT_EQ(balloon.Color, 2);
    balloon.Respawn(2);
    EXPECT_EQ(balloon.Color, 0);
    EXPECT_FALSE(balloon.CanPop());
}

TEST(SwingPieces, AnEmptyGroupOfEyesIsInEveryState) {
    SwingTesting::SwingScene swing = LoadSwingScene(PIECES, false);
    SwingEyes& eyes = *swing.root->Find("Eyes")->GetComponent<SwingEyes>();
    EXPECT_TRUE(eyes.IsStateOfAllEyes(SwingEyeState::Hidden));
    EXPECT_TRUE(eyes.IsStateOfAllEyes(SwingEyeState::Visible));
}
