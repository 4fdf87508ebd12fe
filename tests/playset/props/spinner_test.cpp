// Wheels turned by a circling finger and by pieces that pass them, under friction and a speed limit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/touch/touch_area.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "playset/motion/rotatable.h"
#include "playset/pieces/props/spinners.h"
#include "playset/props/props_fixture.h"
#include "support/log_capture.h"

using namespace KavoPlayset::Spots::Common;
using namespace PropTesting;

namespace {

// Radians in one degree. Angular velocity is in radians per frame and Degrees() in degrees, so
// multiply to get radians and divide to get back.
constexpr float DEGREES = 0.017453292f;

/// A wheel of arm length 1 at the origin with its driver, air socket and hand socket, and no friction.
struct Wheel {
    Engine::Node& Root = Engine::Node::Create("Fan");
    Engine::Node& Node = Engine::Node::Create("Wheel", &Root);
    KavoPlayset::Core::Rotatable& Rotatable = Node.AddComponent<KavoPlayset::Core::Rotatable>();
    KavoPlayset::Sockets::Socket& Air = MakeSocket("Air");
    KavoPlayset::Sockets::Socket& Hand = MakeSocket("Hand");
    SpinnerDriver* Driver = nullptr;

    // The end point at (0, 1) gives the arm its length of 1. The wheel's parts are put in place
    // before the driver is added to Root, which is off until the sockets and friction are set.
    // Zero friction lets a test see the turning alone.
    explicit Wheel(bool withCamera = false) {
        MakeSpotManager();
        Rotatable.SetLocalEndPoint({0.0f, 1.0f});
        Node.AddComponent<KavoPlayset::Core::Grabbable>();
        if (withCamera)
            Node.AddComponent<KavoTouch::TouchArea>().SetCamera(&MakeCamera());
        Node.AddComponent<Spinner>();
        Root.SetActive(false);
        Driver = &Root.AddComponent<SpinnerDriver>();
        Driver->SetSockets(&Air, &Hand);
        Driver->SetFriction(0.0f);
        Root.SetActive(true);
    }
    static Engine::Camera& MakeCamera() {
        Engine::Device::SetScreenSize(Engine::Vector2Int{100, 100});
        Engine::Node& node = Engine::Node::Create("Camera");
        node.SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = node.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(5.0f);
        camera.SetAspect(1.0f);
        return camera;
    }
    /// A piece in the socket that has just moved from `from` to `to`.
    void Pass(KavoPlayset::Sockets::Socket& socket, Engine::Vector2 from, Engine::Vector2 to) {
        TestPiece& piece = MakePiece("Piece" + std::to_string(socket.Count()), false, false);
        socket.Attach(&piece);
        piece.GetMoveable()->SetPosition(to);
        // A velocity is the move made in one frame, so it tells the driver where the piece came
        // from; the piece itself is never placed at `from`.
        piece.GetMoveable()->SetVelocity(to - from);
    }
};

}  // namespace

TEST(Spinner, PassingPiecesTurnItByTheAngleTheySweepFadingOutAtTwiceTheArm) {
    struct Case {
        float X;
        int Sign;  // of the turn
    };
    // The pieces fall, so on the left they sweep counter-clockwise, which is positive, and on the
    // right clockwise. Straight above the hub the angle does not change. At 2.5 they are beyond
    // twice the arm length of 1 and have no effect.
    for (Case c : {Case{-0.5f, 1}, Case{0.5f, -1}, Case{0.0f, 0}, Case{-2.5f, 0}, Case{2.5f, 0}}) {
        Wheel wheel;
        wheel.Pass(wheel.Air, {c.X, 0.6f}, {c.X, 0.5f});
        Step();
        float velocity = wheel.Rotatable.AngularVelocity();
        // Velocities within 1e-7 of zero count as no turn, so rounding is not taken for a
        // direction.
        EXPECT_EQ(velocity > 1e-7f ? 1 : (velocity < -1e-7f ? -1 : 0), c.Sign) << c.X;
    }
    // A dragged piece counts as a falling one does.
    Wheel hand;
    hand.Pass(hand.Hand, {-0.5f, 0.6f}, {-0.5f, 0.5f});
    Step();
    EXPECT_GT(hand.Rotatable.AngularVelocity(), 0.0f);
}

TEST(Spinner, TheSweepIsScaledByTheFrameTime) {
    Wheel wheel;
    // Frame is called directly instead of Step, which sets the frame time without running the
    // driver. A quarter turn in a frame of 1/60 second gives 1.5708 / 60, about 0.026, and twice
    // that at 1/30.
    Engine::World::Get().Frame(1.0f / 60.0f);
    float fast = wheel.Driver->SweepTorque({1.0f, 0.0f}, {0.0f, 1.0f});
    Engine::World::Get().Frame(1.0f / 30.0f);
    float slow = wheel.Driver->SweepTorque({1.0f, 0.0f}, {0.0f, 1.0f});
    EXPECT_NEAR(fast, 0.5f * 3.14159265f / 60.0f, 1e-5f);  // a counter-clockwise quarter turn is positive
    // Strength falls evenly from full at distance 1 to nothing at 2, so at 1.5 it is (2 - 1.5) / 1
    // = 0.5.
    EXPECT_NEAR(slow, 2.0f * fast, 1e-5f);
    // Halfway between the arm and twice it, half strength.
    EXPECT_NEAR(wheel.Driver->SweepTorque({1.5f, 0.0f}, {0.0f, 1.5f}), 0.5f * slow, 1e-5f);
}

TEST(Spinner, FrictionAndTheSpeedLimitSlowIt) {
    Wheel wheel;
    // One radian is about 57 degrees, well over the limit of 15 degrees a frame, and with no
    // friction set only the limit can bring it down.
    wheel.Rotatable.SetAngularVelocity(1.0f);
    Step();
    EXPECT_LE(std::abs(wheel.Rotatable.AngularVelocity()), 15.0f * DEGREES + 1e-6f);
    Wheel slowing;
    slowing.Driver->SetFriction(0.01f);
    slowing.Rotatable.SetAngularVelocity(-0.1f);
    Step();
    // Friction takes away a share of the speed, whichever way the wheel turns: -0.1 * (1 - 0.01) =
    // -0.099. The angle then moves by the reduced speed, about -5.67 degrees, so friction comes
    // before the move.
    EXPECT_NEAR(slowing.Rotatable.AngularVelocity(), -0.099f, 1e-6f);
    EXPECT_NEAR(slowing.Rotatable.Degrees(), -0.099f / DEGREES, 1e-3f);
}

TEST(Spinner, MissingPartsAreNamedWhenTheDriverWakes) {
    // Installed before any node is made, because the warnings come while the driver is being
    // added.
    auto log = Testing::LogCapture::Install();
    Engine::Node& node = Engine::Node::Create("Bare");
    // The wheel has to be there before the driver wakes, so that the spindle is found and just its
    // camera is reported.
    Engine::Node::Create("Wheel", &node).AddComponent<SpinningRotatable>();
    node.AddComponent<SpinningRotatableDriver>();
    // Compares whole lists, so the order of the warnings counts and an extra one fails the test.
    EXPECT_EQ(log->Texts(Engine::LogType::Warning),
              (std::vector<std::string>{"SpinningRotatableDriver.Spindle.Camera is missing!",
                                        "SpinningRotatableDriver.AirSocket is missing!",
                                        "SpinningRotatableDriver.HandSocket is missing!"}));
}
