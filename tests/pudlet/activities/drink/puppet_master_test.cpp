// The behaviour driver with a bare puppet: one face behaviour and no face, so no expression ever shows.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;
using Pudlet::Drink::PuppetMaster;

// A face with no expression yet counts as shown for no time, so the baby never gets bored of it.
TEST(PuppetMaster, AFaceWithoutAnExpressionIsNeverBoring) {
    // The puppet has a face controller but no body controller, and its one face behaviour names no
    // expression. The limit of 0.5 is short enough for the frames below to pass it.
    Node& root = LoadScene(R"({"nodes": [{"name": "Driver", "components": [
            {"type": "Pudlet.Drink.PuppetMaster", "fields": {"TimeUntilBored": 0.5}}],
        "children": [{"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
            {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}],
             "children": [{"name": "Idle", "components": [{"type": "Pudlet.Drink.DrinkFaceBehaviour"}]}]}]}]}]})",
                           "Driver");
    PuppetMaster& driver = *root.GetComponent<PuppetMaster>();
    Pudlet::BabyPuppet::Puppet& puppet = *driver.GetPuppet();
    // Sixty frames take the face behaviour past the 0.5 limit, as the TimeSinceEnabled check
    // confirms. A driver that measured boredom from the age of the behaviour instead of its
    // expression would therefore report bored here.
    for (int i = 0; i < 60; ++i)
        Frame();
    // This has to be an ASSERT: the next line and the last one go through the pointer.
    ASSERT_NE(puppet.FaceBehaviour(), nullptr);
    EXPECT_GE(puppet.FaceBehaviour()->TimeSinceEnabled(), 0.5f);
    EXPECT_EQ(puppet.GetFaceExpression(), nullptr);
    EXPECT_FALSE(driver.IsBored());
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "Idle");
}

namespace {

/// A driver over a bare puppet with the drink's body behaviours and a few of its faces, and a loose bottle.
struct BareDrink {
    // The pointers are borrowed from the loaded scene and are null until LoadBareDrink fills them
    // in.
    PuppetMaster* driver = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Pudlet::Drink::Bottle* bottle = nullptr;
};

// The node names matter as much as the components: the tests tell behaviours apart by the name of
// the node they sit on, so renaming "Reach" or "OnDrink" here breaks the expectations below.
BareDrink LoadBareDrink() {
    Node& root = LoadScene(R"({"nodes": [{"name": "Driver", "components": [{"type": "Pudlet.Drink.PuppetMaster"}],
        "children": [
          {"name": "Bottle", "components": [{"type": "Pudlet.Drink.Bottle"}]},
          {"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
            {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
                {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
            {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
                {"name": "Idle", "components": [{"type": "Pudlet.Drink.DrinkFaceBehaviour"}]},
                {"name": "OnDrink", "components": [{"type": "Pudlet.Drink.DrinkFaceBehaviour"}]},
                {"name": "OnDropBottle", "components": [{"type": "Pudlet.BabyPuppet.FollowFaceBehaviour"}]},
                {"name": "OnDrinkEndByPlayer", "components": [{"type": "Pudlet.BabyPuppet.FollowFaceBehaviour"}]}]}]}]}]})",
                           "Driver");
    BareDrink drink;
    drink.driver = root.GetComponent<PuppetMaster>();
    drink.puppet = drink.driver->GetPuppet();
    drink.bottle = root.Find("Bottle")->GetComponent<Pudlet::Drink::Bottle>();
    return drink;
}

// The check for null lets a puppet that has no body behaviour yet be asked as well.
std::string BodyName(Pudlet::BabyPuppet::Puppet& puppet) {
    return puppet.BodyBehaviour() ? puppet.BodyBehaviour()->GetNode().Name() : "";
}

}  // namespace

// Each row runs a full grab and drop. With VeryHigh appeal the grab sets the mood to VeryHigh and
// the body to "Reach", and the drop turns the mood to VeryLow. With Low appeal the body is "Avoid"
// and the drop leaves the mood at Neutral, since losing an unloved bottle is no loss.
TEST(PuppetMaster, AGrabbedBottleIsEyedByItsAppealAndADroppedFavouriteSaddens) {
    using Pudlet::BabyPuppet::MoodKey;
    // The appeal is also the mood expected during the grab, so it needs no column of its own.
    struct Case {
        MoodKey appeal;
        const char* body;
        MoodKey afterDrop;
    };
    for (const Case& test :
         {Case{MoodKey::VeryHigh, "Reach", MoodKey::VeryLow}, Case{MoodKey::High, "Reach", MoodKey::Low},
          Case{MoodKey::Neutral, "Idle", MoodKey::Neutral}, Case{MoodKey::Low, "Avoid", MoodKey::Neutral}}) {
        // A fresh scene for each row keeps the mood, target and face of the previous row out of
        // this one.
        BareDrink drink = LoadBareDrink();
        Frame();
        // The appeal has to be set before the pickup, because the pickup is what carries it over
        // into the mood.
        drink.bottle->SetAppeal(test.appeal);
        drink.driver->OnPickupBottle(*drink.bottle);
        Frame();
        EXPECT_EQ(drink.puppet->Target(), &drink.bottle->GetNode());
        EXPECT_EQ(drink.puppet->Mood, test.appeal);
        EXPECT_EQ(BodyName(*drink.puppet), test.body);
        drink.driver->OnDropBottle(*drink.bottle);
        Frame();
        // The drop clears the target whatever the appeal was, and the body goes back to "Idle"
        // even from "Reach" or "Avoid".
        EXPECT_EQ(drink.puppet->Target(), nullptr);
        // The streamed number tells which row failed, as the rows share these lines.
        EXPECT_EQ(drink.puppet->Mood, test.afterDrop) << static_cast<int>(test.appeal);
        EXPECT_EQ(BodyName(*drink.puppet), "Idle");
        EXPECT_EQ(drink.puppet->FaceBehaviour()->GetNode().Name(), "OnDropBottle");
    }
}

TEST(PuppetMaster, WhileDrinkingAGrabChangesNothingAndPullingAFavouriteAwayMakesTheBabyReach) {
    BareDrink drink = LoadBareDrink();
    Frame();
    drink.bottle->SetAppeal(Pudlet::BabyPuppet::MoodKey::High);
    // The bottle is given first and drunk from second; IsDrinking is then checked a frame later.
    drink.driver->OnGiveBottle(*drink.bottle);
    drink.driver->OnDrink();
    Frame();
    EXPECT_TRUE(drink.driver->IsDrinking());
    Node& other = Node::Create("Other");
    auto& second = other.AddComponent<Pudlet::Drink::Bottle>();
    // VeryLow is far from the High of the bottle being drunk, so a grab that did get through would
    // show in the mood at once.
    second.SetAppeal(Pudlet::BabyPuppet::MoodKey::VeryLow);
    drink.driver->OnPickupBottle(second);
    EXPECT_EQ(drink.puppet->Mood, Pudlet::BabyPuppet::MoodKey::High);
    EXPECT_NE(drink.puppet->Target(), &other);
    drink.driver->OnDropBottle(second);  // not its target: nothing changes
    EXPECT_EQ(drink.puppet->FaceBehaviour()->GetNode().Name(), "OnDrink");

    // The end by the player names the bottle that was pulled away. It becomes the target again,
    // and its High appeal is what makes the body reach for it.
    drink.driver->OnDrinkEndByPlayer(*drink.bottle);
    Frame();
    EXPECT_FALSE(drink.driver->IsDrinking());
    EXPECT_EQ(drink.puppet->Target(), &drink.bottle->GetNode());
    EXPECT_EQ(BodyName(*drink.puppet), "Reach");
    EXPECT_EQ(drink.puppet->FaceBehaviour()->GetNode().Name(), "OnDrinkEndByPlayer");
}
