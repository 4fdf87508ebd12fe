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

struct Rig {
    Node& Root = Node::Create("Rig");
    RigDriver& Driver = Root.AddComponent<RigDriver>();
};

}  // namespace

TEST(RigDriver, RunsPartDriversByDescendingPriorityWhateverTheOrderOfRegistration) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Rig rig;
    Log log;
    MakePartDriver("Zero", 0, rig.Root, log);
    MakePartDriver("Low", -5, rig.Root, log);
    NamedPartDriver& high = MakePartDriver("High", 10, rig.Root, log);
    rig.Driver.Add(high);  // a second registration changes nothing
    rig.Driver.Remove(*static_cast<IPartDriver*>(&MakePartDriver("Stray", 3, scene, log)));

    manager.UpdateRigs();
    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"High", "Zero", "Low", "High", "Zero", "Low"}));
    EXPECT_EQ(rig.Driver.PartDrivers().Drivers().Contents().size(), 3u);

    EXPECT_EQ(RigDriver::PartDriverRegistry::Compare(&high, &high), 0);
    EXPECT_EQ(RigDriver::PartDriverRegistry::Compare(&high, rig.Root.GetComponentInChildren<NamedPartDriver>()), -1);
}

TEST(RigDriver, ADisabledRigKeepsItsDriversButIsNotRunUntilEnabledAgain) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Rig rig;
    Log log;
    MakePartDriver("Part", 0, rig.Root, log);

    rig.Driver.SetEnabled(false);
    manager.UpdateRigs();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rig.Driver.PartDrivers().Drivers().Contents().size(), 1u);
    rig.Driver.SetEnabled(true);
    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"Part"}));
}

TEST(RigDriver, DriversLeavingOrJoiningDuringTheWalkAreSkippedOrWaitForTheNextFrame) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Rig rig;
    Log log;
    NamedPartDriver& first = MakePartDriver("First", 5, rig.Root, log);
    NamedPartDriver& victim = MakePartDriver("Victim", 0, rig.Root, log);
    MakePartDriver("Last", -5, rig.Root, log);
    NamedPartDriver* late = nullptr;
    first.Work = [&] {
        if (late)
            return;
        victim.SetEnabled(false);
        late = &MakePartDriver("Late", 1, rig.Root, log);
    };

    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"First", "Last"}));
    log.clear();
    manager.UpdateRigs();
    EXPECT_EQ(log, (Log{"First", "Late", "Last"}));
}

TEST(RigDriver, ChangingAPriorityMovesTheDriverOnlyWhileItIsEnabled) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Rig rig;
    Log log;
    MakePartDriver("Middle", 0, rig.Root, log);
    Node& node = Node::Create("Part", &rig.Root);
    PartDriver& part = node.AddComponent<PartDriver>();
    auto order = [&] {
        log.clear();
        manager.UpdateRigs();
        return log;
    };
    // The part driver logs nothing itself; it shows as its dock's follower.
    PartDock& dock = node.AddComponent<PartDock>();
    part.SetDock(&dock);
    dock.OnDidUpdate().Subscribe([&](IDock&) { log.push_back("Part"); });

    part.SetDriverPriority(3);
    EXPECT_EQ(order(), (Log{"Part", "Middle"}));
    part.SetDriverPriority(-3);
    EXPECT_EQ(order(), (Log{"Middle", "Part"}));
    part.SetEnabled(false);
    part.SetDriverPriority(4);
    EXPECT_EQ(order(), (Log{"Middle"}));
    EXPECT_FALSE(rig.Driver.PartDrivers().Contains(part));
    part.SetEnabled(true);
    EXPECT_EQ(order(), (Log{"Part", "Middle"}));
}

TEST(RigDriver, PartDriverSpringsItsPartThenUpdatesItsDock) {
    Node& scene = Node::Create("Scene");
    RigManager& manager = scene.AddComponent<RigManager>();
    Rig rig;
    Node& arm = Node::Create("Arm", &rig.Root);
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

    manager.UpdateRigs();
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
    Rig rig;
    Node& later = Node::Create("Later");
    RigManager& next = later.AddComponent<RigManager>();
    EXPECT_FALSE(next.Contains(rig.Driver));
    rig.Driver.SetEnabled(false);
    rig.Driver.SetEnabled(true);
    EXPECT_TRUE(next.Contains(rig.Driver));
}
