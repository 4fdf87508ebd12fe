// The world's horizontal limits that the socket drivers keep their pieces in, and the bounce off them.
#include <gtest/gtest.h>

#include "playset/rigs/panning/confiner.h"
#include "playset/sockets/socket_fixture.h"

using Engine::Vector2;
using KavoPlayset::Panning::Confiner;
using SocketTesting::MakePiece;
using SocketTesting::TestPiece;

// A limit is the view's edge plus the pan range left on that side, less the inset. At camera -20
// nothing is left on the left, so -10 + 0.5 = -9.5, and 40 on the right, so 10 + 40 - 0.5 = 49.5.
// Depth 1 counts half of that 40, giving 29.5. At camera 30, past the range, the right side counts
// as 0 and not -10, so the limit stays 9.5.
TEST(Confiner, LimitsFollowThePanRangeLeftAndTheDepth) {
    Confiner& confiner = SocketTesting::MakeConfiner(-20.0f, 20.0f, 0.0f, {10.0f, 5.0f});
    confiner.SetBoundaryInset(0.5f);
    struct Case {
        float cameraX, depth;
        Vector2 expected;
    };
    for (Case c :
         {Case{-20.0f, 0.0f, {-9.5f, 49.5f}}, Case{-20.0f, 1.0f, {-9.5f, 29.5f}}, Case{30.0f, 0.0f, {-59.5f, 9.5f}}}) {
        confiner.Projector()->SetParallaxPosition({c.cameraX, 0.0f});
        Vector2 limits = confiner.CalculateBoundary(c.depth);
        EXPECT_FLOAT_EQ(limits.x, c.expected.x) << c.cameraX << " " << c.depth;
        EXPECT_FLOAT_EQ(limits.y, c.expected.y) << c.cameraX << " " << c.depth;
    }
}

TEST(Confiner, ABodyAboutToPassALimitIsPutOnItAndOnlyAnOutwardSpeedBounces) {
    auto& confiner = Engine::Node::Create("Confiner").AddComponent<Confiner>();
    struct Case {
        float x, vx;
        float expectedX, expectedVx;
    };
    for (Case c : {Case{-9.0f, -1.0f, -9.5f, 0.5f}, Case{-12.0f, 0.2f, -9.5f, 0.2f}, Case{9.8f, 0.4f, 9.5f, -0.2f},
                   Case{0.0f, 3.0f, 0.0f, 3.0f}}) {
        TestPiece& piece = MakePiece("P", 1.0f, false, {c.x, 2.0f});
        piece.GetMoveable()->SetVelocity({c.vx, -0.3f});
        // The check looks one step ahead: -9 at speed -1 would reach -10, so the piece is put on
        // -9.5 and turns back at half speed. From -12 the speed 0.2 already points inward and is
        // kept.
        confiner.ApplyConfiner(&piece, {-9.5f, 9.5f}, 0.5f);
        EXPECT_FLOAT_EQ(piece.GetMoveable()->Position().x, c.expectedX) << c.x;
        EXPECT_FLOAT_EQ(piece.GetMoveable()->Position().y, 2.0f);
        EXPECT_FLOAT_EQ(piece.GetMoveable()->Velocity().x, c.expectedVx) << c.x;
        EXPECT_FLOAT_EQ(piece.GetMoveable()->Velocity().y, -0.3f);
    }
}
