// The puppet world's seats, and a held point mass that is switched off.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "foundation/touch/touch.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/point_mass_physics.h"
#include "pudlet/puppet/sandbox/baby.h"
#include "pudlet/puppet/sandbox/baby_socket.h"
#include "pudlet/puppet/sandbox/puppet_world.h"
#include "pudlet/puppet/sandbox/puppet_world_controller.h"
#include "pudlet/puppet/sandbox/puppet_world_tile.h"

using namespace Pudlet::PuppetWorld;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {
// Builds small scenes from JSON to check that a released baby ends in one seat, that the strip's
// scroll wraps, and that a disabled point mass drops its touch. Tile writes one strip tile with a
// single seat; tiles stand 11.36 apart, and socketX is measured from the tile, so a test chooses
// where the seats fall. The seat's height comes to 3.2 - 5.4 = -2.2, the height at which the first
// test puts its baby. Each scene runs one Frame before its components are used.
std::string Tile(int index, float socketX) {
    return R"({"name": "Tile)" + std::to_string(index) + R"(", "position": [)" + std::to_string(11.36f * index) +
           R"(, 3.2, 0], "components": [{"type": "Pudlet.PuppetWorld.PuppetWorldTile"}], "children": [{"name": "Seat", "position": [)" +
           std::to_string(socketX) +
           R"(, -5.4, 0], "components": [{"type": "Pudlet.PuppetWorld.BabySocket", "fields": {"SnapRadius": 1, "SnapSpeedLimit": 0.1}}]}]})";
}
}  // namespace

TEST(PuppetWorldSeats, AReleasedBabyEndsInOneSeatOnlyThoughSeveralAccept) {
    // With an orthographic size of 3.2, this shape gives a view 6.4 high and 11.36 wide, exactly
    // one tile.
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    // Two seats meet across the wrap. Tile 0 has its seat at 0.4, and tile 2 has one at 22.72 + 11
    // = 33.72, which is -0.36 after taking off the strip width of 34.08. Both are within the snap
    // radius of 1 around the baby at 0, while tile 1's seat at 16.36 is far off.
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 3.2}}]},
        {"name": "Strip", "components": [
            {"type": "Pudlet.PuppetWorld.PuppetWorld", "fields": {"Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"}}},
            {"type": "Pudlet.PuppetWorld.PuppetWorldController"}],
         "children": [)" + Tile(0, 0.4f) +
                                       "," + Tile(1, 5.0f) + "," + Tile(2, 11.0f) +
                                       R"(, {"name": "Figure", "position": [0, -2.2, 0],
             "components": [{"type": "Pudlet.PuppetWorld.Baby"}]}]}]}]})",
                                   "Root");
    Frame();
    auto& world = *root.Find("Strip")->GetComponent<PuppetWorld>();
    auto& controller = *root.Find("Strip")->GetComponent<PuppetWorldController>();
    auto& baby = *root.Find("Strip/Figure")->GetComponent<Baby>();
    std::vector<BabySocket*> seats = world.GetEnabledSockets();
    ASSERT_GE(seats.size(), 2u);
    int accepting = 0;
    for (BabySocket* seat : seats)
        accepting += seat->CanAttachBaby(baby);
    // Without two willing seats the release below would settle nothing, so the test stops here if
    // the layout no longer gives them.
    ASSERT_EQ(accepting, 2) << "two seats under the baby";
    controller.OnReleaseBaby(baby);
    // Socket() is dereferenced further down, so an unattached baby has to end the test.
    ASSERT_TRUE(baby.IsAttached());
    int holding = 0;
    for (BabySocket* seat : seats)
        holding += seat->GetBaby() == &baby;
    // Moving on to another accepting seat must clear the earlier one, or two seats would claim the
    // same baby.
    EXPECT_EQ(holding, 1);
    EXPECT_EQ(baby.Socket()->GetBaby(), &baby) << "the last accepting seat wins";
    // A seat holding a baby takes no other, and a fast baby takes none.
    BabySocket& held = *baby.Socket();
    // The seat was saved in held beforehand, because the baby gives up its link to it here.
    baby.RemoveFromSocket();
    EXPECT_EQ(held.GetBaby(), nullptr);
    // A speed of 0.5 is over the seat's limit of 0.1. The seat was just emptied, so no occupant
    // explains the refusal.
    baby.Velocity = {0.5f, 0};
    EXPECT_FALSE(held.CanAttachBaby(baby));
}

TEST(PuppetWorldSeats, TheWorldWrapsItsScroll) {
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 3.2}}]},
        {"name": "Strip", "components": [
            {"type": "Pudlet.PuppetWorld.PuppetWorld", "fields": {"Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"}}}],
         "children": [)" + Tile(0, 5) + "," +
                                       Tile(1, 5) + "," + Tile(2, 5) + "]}]}]}",
                                   "Root");
    Frame();
    auto& world = *root.Find("Strip")->GetComponent<PuppetWorld>();
    float width = world.Width();
    // Starting from 0 with a width of 34.08, the scroll goes to -31.08, -11.08, -27 and -27 again.
    // The steps cover a wrap in each direction and a full turn.
    for (float step : {3.0f, 20.0f, -50.0f, 34.08f}) {
        world.SetScroll(world.Scroll() + step);
        EXPECT_LE(world.Scroll(), 0.0f);
        // The range includes 0 but not -width, since both ends would show the same picture.
        EXPECT_GT(world.Scroll(), -width);
        // Every tile in view is active, at its copy nearest the view.
        for (PuppetWorldTile* tile : world.Tiles())
            if (tile->GetNode().ActiveSelf()) {
                // A tile further than half the strip from the centre would have a nearer copy on
                // the other side. The 0.01 absorbs rounding.
                EXPECT_LE(std::abs(tile->Center().x), width / 2 + 0.01f);
            }
    }
}

TEST(PointMassTouches, SwitchingAHeldMassOffLetsGoOfItsFinger) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "World", "components": [{"type": "Pudlet.KavoPhysics"}],
        "children": [{"name": "A", "components": [{"type": "Pudlet.KavoPointMass", "fields": {"Grabbable": true}}]}]}]})",
                                   "World");
    Frame();
    auto& mass = *root.Find("A")->GetComponent<Pudlet::KavoPointMass>();
    // The touch is assigned by hand, so the mass counts as held without any pointer input.
    mass.Touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    mass.SetEnabled(false);
    EXPECT_EQ(mass.Touch, nullptr);
    // Enabling again must not bring the old touch back; the mass returns unheld.
    mass.SetEnabled(true);
    EXPECT_EQ(mass.Touch, nullptr);
}
