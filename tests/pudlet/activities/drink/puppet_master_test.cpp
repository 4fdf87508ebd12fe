// The behaviour driver with a bare puppet: one face behaviour and no face, so no expression ever shows.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;
using Pudlet::Drink::PuppetMaster;

// A face with no expression yet counts as shown for no time, so the baby never gets bored of it.
TEST(PuppetMaster, AFaceWithoutAnExpressionIsNeverBoring) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Driver", "components": [
            {"type": "Pudlet.Drink.PuppetMaster", "fields": {"TimeUntilBored": 0.5}}],
        "children": [{"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
            {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}],
             "children": [{"name": "Idle", "components": [{"type": "Pudlet.Drink.DrinkFaceBehaviour"}]}]}]}]}]})",
                           "Driver");
    PuppetMaster& driver = *root.GetComponent<PuppetMaster>();
    Pudlet::BabyPuppet::Puppet& puppet = *driver.GetPuppet();
    for (int i = 0; i < 60; ++i)
        Frame();
    ASSERT_NE(puppet.FaceBehaviour(), nullptr);
    EXPECT_GE(puppet.FaceBehaviour()->TimeSinceEnabled(), 0.5f);
    EXPECT_EQ(puppet.GetFaceExpression(), nullptr);
    EXPECT_FALSE(driver.IsBored());
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "Idle");
}
