// Bodysuits: stencil values kept apart, hanging from the hanger, the stencil and prop taking the baby's shapes.

#include <gtest/gtest.h>

#include "dress_fixture.h"
#include "platform/render/material.h"
#include "pudlet/activities/dress/bodysuit_pattern.h"
#include "pudlet/activities/dress/bodysuit_prop.h"
#include "pudlet/activities/dress/bodysuit_stencil.h"
#include "pudlet/activity/activity_baby_chooser.h"

using namespace DressTesting;
using Pudlet::Dress::Bodysuit;

namespace {

// Checks how a bodysuit gets its stencil value, hangs from the swinging hanger and changes its
// meshes when worn. The suits come from dress.suits, where RevealItem brings one out and StashItem
// puts it away. The values in use sit in one static set shared by the suits, so a reveal claims a
// value, a stash frees it, and loading a scene empties the set. The hanger tests set or push
// SwingVelocity and then run frames to see the effect. This helper reads back the value that a
// renderer's material really carries.
float MaterialRef(Engine::MeshRenderer* renderer) {
    return renderer->GetMaterial()->GetFloat("_Ref");
}

}  // namespace

TEST(Bodysuit, EachRevealedSuitTakesTheFirstFreeStencilValueForPatternAndStencilAlike) {
    DressScene dress = LoadDressScene();
    std::vector<Bodysuit*> suits;
    for (int i = 0; i < 3; ++i) {
        dress.suits->RevealItem();
        suits.push_back(static_cast<Bodysuit*>(dress.suits->LatestItem()));
    }
    EXPECT_EQ(suits[0]->StencilRef(), 2);
    EXPECT_EQ(suits[1]->StencilRef(), 4);
    EXPECT_EQ(suits[2]->StencilRef(), 8);
    EXPECT_FLOAT_EQ(MaterialRef(suits[1]->Stencil()->Renderer()), 4);
    EXPECT_FLOAT_EQ(MaterialRef(suits[1]->Pattern()->Renderer()), 4);
    // Each suit has materials of its own: setting one touches no other.
    EXPECT_NE(suits[0]->Pattern()->Renderer()->GetMaterial(), suits[1]->Pattern()->Renderer()->GetMaterial());

    // Stashing the middle suit leaves a gap, {2, 8}, which shows that the next reveal fills the
    // lowest free value, 4, instead of going on to 16.
    dress.suits->StashItem(*suits[1]);
    EXPECT_EQ(Bodysuit::StencilRefValues(), (std::set<int>{2, 8}));
    dress.suits->RevealItem();
    EXPECT_EQ(static_cast<Bodysuit*>(dress.suits->LatestItem())->StencilRef(), 4);
}

TEST(Bodysuit, EnablingTheSceneStartsTheRegistryEmpty) {
    // The leftovers are put in before the scene loads. If they survived the load, the first suit
    // could not get 2.
    Bodysuit::StencilRefValues() = {2, 4, 8, 16};
    DressScene dress = LoadDressScene();
    EXPECT_TRUE(Bodysuit::StencilRefValues().empty());
    dress.suits->RevealItem();
    EXPECT_EQ(static_cast<Bodysuit*>(dress.suits->LatestItem())->StencilRef(), 2);
}

TEST(Bodysuit, NoValueOutgrowsAnEightBitStencil) {
    DressScene dress = LoadDressScene();
    // Filled after the load, since loading would clear it. With 2 to 128 taken, another doubling
    // would give 256, which eight bits cannot hold, so the suit has to settle for a value from 1
    // to 128.
    Bodysuit::StencilRefValues() = {2, 4, 8, 16, 32, 64, 128};
    dress.suits->RevealItem();
    int value = static_cast<Bodysuit*>(dress.suits->LatestItem())->StencilRef();
    EXPECT_GT(value, 0);
    EXPECT_LE(value, 128);
}

TEST(Bodysuit, AHangingSuitKeepsItsTopOnTheAnchorAsTheHangerSwingsUntilGrabbed) {
    DressScene dress = LoadDressScene();
    dress.suits->RevealItem();
    auto* suit = static_cast<Bodysuit*>(dress.suits->LatestItem());
    EXPECT_TRUE(suit->IsHanging());
    EXPECT_GT(dress.hanger->SwingVelocity, 0);  // the reveal pushed it
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        Engine::Vector2 anchor = Engine::Vector2(dress.root->Find("Hanger/Anchor")->Position());
        // Compared on each frame and not just at the end, so a suit that trails the anchor by a
        // frame while the hanger moves fails here.
        EXPECT_NEAR(glm::distance(suit->TopPoint(), anchor), 0, 1e-4f) << i;
        // DeltaAngle gives the signed shortest turn, so an angle of 358 counts as 2 degrees of
        // swing and not as 358.
        widest = std::max(widest, std::fabs(Engine::Math::DeltaAngle(0, dress.hanger->SwingAngle())));
    }
    EXPECT_GT(widest, 2.0f);

    Finger(Engine::PointerEvent::Kind::Down, suit->Position());
    Frame();
    ASSERT_TRUE(suit->IsGrabbed());
    EXPECT_FALSE(suit->IsHanging());
    Finger(Engine::PointerEvent::Kind::Up, suit->Position());
    // Letting go does not hang the suit up again: 30 frames later it is still off the hanger.
    Frames(30);
    EXPECT_FALSE(suit->IsHanging());
}

TEST(Bodysuit, AHangerAtRestStaysStillAndAPushFromRestSwingsItForwards) {
    DressScene dress = LoadDressScene();
    dress.hanger->SwingVelocity = 0;
    Frames(20);
    EXPECT_FLOAT_EQ(dress.hanger->SwingVelocity, 0);
    EXPECT_NEAR(Engine::Math::DeltaAngle(0, dress.hanger->SwingAngle()), 0, 1e-5f);
    dress.hanger->Rock();
    EXPECT_FLOAT_EQ(dress.hanger->SwingVelocity, 2);
    // A push adds 2 in the direction the hanger is already moving: -1 becomes -3, and not 1. At
    // rest there is no direction to follow, so 0 becomes 2.
    dress.hanger->SwingVelocity = -1;
    dress.hanger->Rock();
    EXPECT_FLOAT_EQ(dress.hanger->SwingVelocity, -3);
}

TEST(Bodysuit, ShakingTheDeviceSwingsTheHanger) {
    DressScene dress = LoadDressScene();
    dress.hanger->SwingVelocity = 0;
    Engine::Input::SetUserAcceleration({1, 0, 0});
    Frame();
    // The acceleration is global input state, so it is set back to zero to keep the shake from
    // reaching later tests.
    Engine::Input::SetUserAcceleration({0, 0, 0});
    EXPECT_NE(dress.hanger->SwingVelocity, 0);
}

TEST(Bodysuit, WornTheStencilTakesTheTorsoAndThePropTheBabysOwnDrawing) {
    struct Case {
        Pudlet::BabyPuppet::BabyName baby;
        const char* prop;
    };
    // Pomrik has a trim drawing of its own, while for Wubbin the prop keeps the name it has when
    // not worn. Each case loads a fresh scene, so the last check can expect an empty set once its
    // single suit is stashed.
    for (Case c : {Case{Pudlet::BabyPuppet::BabyName::Pomrik, "PomrikTrim"},
                   Case{Pudlet::BabyPuppet::BabyName::Wubbin, "Trim"}}) {
        DressScene dress = LoadDressScene(c.baby);
        dress.suits->RevealItem();
        auto* suit = static_cast<Bodysuit*>(dress.suits->LatestItem());
        suit->AttachToSocket(*dress.bodySocket);
        EXPECT_EQ(suit->Stencil()->Renderer()->GetMesh(), dress.torsoArt->GetMesh());
        EXPECT_EQ(suit->Prop()->Renderer()->GetMesh()->Name(), c.prop);
        suit->RemoveFromSocket();
        dress.suits->StashItem(*suit);
        EXPECT_EQ(suit->Stencil()->Renderer()->GetMesh()->Name(), "Outline");
        EXPECT_EQ(suit->Prop()->Renderer()->GetMesh()->Name(), "Trim");
        EXPECT_TRUE(Bodysuit::StencilRefValues().empty());
    }
}

TEST(Bodysuit, ThePropSitsJustBehindOrInFrontOfTheSuit) {
    DressScene dress = LoadDressScene();
    dress.suits->RevealItem();
    auto* suit = static_cast<Bodysuit*>(dress.suits->LatestItem());
    Pudlet::Dress::BodysuitProp* prop = suit->Prop();
    Frame();
    // Measured against the suit's own z, so the check holds whatever depth the suit is given. A
    // negative difference puts the prop in front.
    EXPECT_NEAR(prop->GetNode().Position().z - suit->GetNode().Position().z, -0.05f, 1e-5f);  // hanging, in front
    prop->Placement = Pudlet::Dress::BodysuitPropPlacement::Back;
    Finger(Engine::PointerEvent::Kind::Down, suit->Position());
    Frames(2);
    ASSERT_TRUE(suit->IsGrabbed());
    EXPECT_NEAR(prop->GetNode().Position().z - suit->GetNode().Position().z, 0.005f, 1e-5f);  // held, behind
}
