// The rigs' frame: the manager runs every rig, each rig its part drivers by descending priority, over snapshots
// that tolerate drivers coming and going mid-walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/rigs/part_dock.h"
#include "playset/rigs/rigs/part_driver.h"
#include "playset/rigs/rigs/rig_driver.h"
#include "playset/rigs/rigs/rig_manager.h"
#include "rig_fixture.h"

using namespace KavoPlayset::Rigs;
using namespace RigTesting;
using Engine::Node;
using Log = std::vector<std::string>;

namespace {

/// A rig: a node with its driver.
struct RigNodes {
    Node& Root = Node::Create("Rig");
    RigDriver& Driver = Root.AddComponent<RigDriver>();
};

/// A scene with its rig manager, a rig that joins it, and the list that named part drivers write into.
class RigDriverTest : public testing::Test {
protected:
    Node& Scene = Node::Create("Scene");
    RigManager& Manager = Scene.AddComponent<RigManager>();
    RigNodes Rig;
    Log Journal;
};

}  // namespace

TEST_F(RigDriverTest, RunsPartDriversByDescendingPriorityWhateverTheOrderOfRegistration) {
    MakePartDriver("Zero", 0, Rig.Root, Journal);
    MakePartDriver("Low", -5, Rig.Root, Journal);
    NamedPartDriver& high = MakePartDriver("High", 10, Rig.Root, Journal);
    Rig.Driver.Add(high);  // a second registration changes nothing
    Rig.Driver.Remove(*static_cast<IPartDriver*>(&MakePartDriver("Stray", 3, Scene, Journal)));

    Manager.UpdateRigs();
    Manager.UpdateRigs();
    EXPECT_EQ(Journal, (Log{"High", "Zero", "Low", "High", "Zero", "Low"}));
    EXPECT_EQ(Rig.Driver.PartDrivers().Drivers().Contents().size(), 3u);

    EXPECT_EQ(RigDriver::PartDriverRegistry::Compare(&high, &high), 0);
    EXPECT_EQ(RigDriver::PartDriverRegistry::Compare(&high, Rig.Root.GetComponentInChildren<NamedPartDriver>()), -1);
}

TEST_F(RigDriverTest, ADisabledRigKeepsItsDriversButIsNotRunUntilEnabledAgain) {
    MakePartDriver("Part", 0, Rig.Root, Journal);

    Rig.Driver.SetEnabled(false);
    Manager.UpdateRigs();
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(Rig.Driver.PartDrivers().Drivers().Contents().size(), 1u);
    Rig.Driver.SetEnabled(true);
    Manager.UpdateRigs();
    EXPECT_EQ(Journal, (Log{"Part"}));
}

TEST_F(RigDriverTest, DriversLeavingOrJoiningDuringTheWalkAreSkippedOrWaitForTheNextFrame) {
    NamedPartDriver& first = MakePartDriver("First", 5, Rig.Root, Journal);
    NamedPartDriver& victim = MakePartDriver("Victim", 0, Rig.Root, Journal);
    MakePartDriver("Last", -5, Rig.Root, Journal);
    NamedPartDriver* late = nullptr;
    first.Work = [&] {
        if (late)
            return;
        victim.SetEnabled(false);
        late = &MakePartDriver("Late", 1, Rig.Root, Journal);
    };

    Manager.UpdateRigs();
    EXPECT_EQ(Journal, (Log{"First", "Last"}));
    Journal.clear();
    Manager.UpdateRigs();
    EXPECT_EQ(Journal, (Log{"First", "Late", "Last"}));
}

TEST_F(RigDriverTest, ChangingAPriorityMovesTheDriverOnlyWhileItIsEnabled) {
    MakePartDriver("Middle", 0, Rig.Root, Journal);
    Node& node = Node::Create("Part", &Rig.Root);
    PartDriver& part = node.AddComponent<PartDriver>();
    auto order = [&] {
        Journal.clear();
        Manager.UpdateRigs();
        return Journal;
    };
    // The part driver logs nothing itself; it shows as its dock's follower.
    PartDock& dock = node.AddComponent<PartDock>();
    part.SetDock(&dock);
    dock.OnDidUpdate().Subscribe([&](IDock&) { Journal.push_back("Part"); });

    part.SetDriverPriority(3);
    EXPECT_EQ(order(), (Log{"Part", "Middle"}));
    part.SetDriverPriority(-3);
    EXPECT_EQ(order(), (Log{"Middle", "Part"}));
    part.SetEnabled(false);
    part.SetDriverPriority(4);
    EXPECT_EQ(order(), (Log{"Middle"}));
    EXPECT_FALSE(Rig.Driver.PartDrivers().Contains(part));
    part.SetEnabled(true);
    EXPECT_EQ(order(), (Log{"Part", "Middle"}));
}

TEST_F(RigDriverTest, PartDriverSpringsItsPartThenUpdatesItsDock) {
    Node& arm = Node::Create("Arm", &Rig.Root);
    arm.SetActive(false);
    KavoPlayset::Core::Rotatable& bone = arm.AddComponent<KavoPlayset::Core::Rotatable>();
    KavoPlayset::Core::RotationSpring& spring = arm.AddComponent<KavoPlayset::Core::RotationSpring>();
    spring.SetStiffness(0.5f);
    spring.SetRestAngle(90.0f);
    PartDock& dock = arm.AddComponent<PartDock>();
    PartDriver& part = arm.AddComponent<PartDriver>();
    part.SetDock(&dock);
    arm.SetActive(true);
    float seen = 0;
    dock.OnDidUpdate().Subscribe([&](IDock&) { seen = bone.Degrees(); });

    Manager.UpdateRigs();
    EXPECT_EQ(part.GetRotationSpring(), &spring);
    EXPECT_GT(bone.Degrees(), 0.0f);
    EXPECT_EQ(seen, bone.Degrees());  // the dock spoke after the spring had turned the bone
    EXPECT_EQ(part.GetPartDock(), &dock);
    part.SetDock(nullptr);
    EXPECT_EQ(part.Dock(), nullptr);
}

TEST(RigManager, AnotherManagerDestroyedLeavesTheStoredInstance) {
    Node& stray = Node::Create("Stray");
    stray.AddComponent<RigManager>();
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    EXPECT_EQ(RigManager::Instance(), &manager);  // the latest to wake
    Node::DestroyImmediate(stray);
    EXPECT_EQ(RigManager::Instance(), &manager);

    // A rig enabled with no manager about does not join one that comes later until it is enabled again.
    Node::DestroyImmediate(scene);
    EXPECT_EQ(RigManager::Instance(), nullptr);
    RigNodes rig;
    Node& later = Node::Create("Later");
    RigManager& next = later.AddComponent<RigManager>();
    EXPECT_FALSE(next.Contains(rig.Driver));
    rig.Driver.SetEnabled(false);
    rig.Driver.SetEnabled(true);
    EXPECT_TRUE(next.Contains(rig.Driver));
}
