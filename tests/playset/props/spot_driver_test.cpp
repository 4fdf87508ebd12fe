// The spot manager runs its drivers once a pass, by descending priority, over a copy of its registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playset/props/props_fixture.h"

using KavoPlayset::Spots::ISpotDriver;
using KavoPlayset::Spots::SpotManager;
using namespace PropTesting;

namespace {

// Keeps a shared log of driver names, so a test can read the order of a pass from it. Drivers join
// and leave the manager through their enable and disable hooks, which is why the tests that need a
// manager make it before any driver. A driver with Other set flips that component's enabled state
// during its own turn, and so changes the registry while a pass is running.
std::vector<std::string> g_Ran;

class LoggedDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<LoggedDriver>&) {}
    int DriverPriority() const override { return Priority; }
    void UpdateDriver() override {
        g_Ran.push_back(GetNode().Name());
        if (Other)
            Other->SetEnabled(!Other->Enabled());
    }
    void OnEnable() override { KavoPlayset::Spots::SpotManagerMembership::Join(*this); }
    void OnDisable() override { KavoPlayset::Spots::SpotManagerMembership::Leave(*this); }

    int Priority = 0;
    Engine::Ref<Engine::Component> Other;
};

LoggedDriver& MakeDriver(const std::string& name, int priority, bool enabled = true) {
    Engine::Node& node = Engine::Node::Create(name);
    // The node stays inactive while the driver is set up, so OnEnable, and the join it makes,
    // first runs with the priority and enabled state in place.
    node.SetActive(false);
    auto& driver = node.AddComponent<LoggedDriver>();
    driver.Priority = priority;
    driver.SetEnabled(enabled);
    node.SetActive(true);
    return driver;
}

}  // namespace

ENGINE_REGISTER(LoggedDriver, "Tests.LoggedSpotDriver");

TEST(SpotManager, RunsDriversByDescendingPriorityEachOnce) {
    SpotManager& manager = MakeSpotManager();
    MakeDriver("Zero", 0);
    LoggedDriver& high = MakeDriver("Five", 5);
    MakeDriver("Low", -3);
    // MakeDriver has already joined this one, so a second add must not give it a second turn.
    manager.AddDriver(high);
    manager.UpdateDrivers();
    EXPECT_EQ(g_Ran, (std::vector<std::string>{"Five", "Zero", "Low"}));
}

TEST(SpotManager, ADriverEnabledDuringAPassRunsNextPassAndOneDisabledBeforeItsTurnDoesNot) {
    SpotManager& manager = MakeSpotManager();
    LoggedDriver& late = MakeDriver("Late", 1, false);
    LoggedDriver& first = MakeDriver("First", 9);
    first.Other = &late;
    // First has priority 9 and switches Late on. Late joins the registry but not the copy being
    // walked, so it waits although priority 1 is still to come.
    manager.UpdateDrivers();
    EXPECT_EQ(g_Ran, std::vector<std::string>{"First"});
    g_Ran.clear();
    manager.UpdateDrivers();  // First switches Late off again before its turn
    EXPECT_EQ(g_Ran, std::vector<std::string>{"First"});
}

TEST(SpotManager, WithoutAManagerDriversNeitherJoinNorFail) {
    MakeDriver("Alone", 0);
    EXPECT_EQ(SpotManager::Instance(), nullptr);
}
