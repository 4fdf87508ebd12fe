// The portrait photo: sizes, the button, a photo run from the press to the hub's store, the print and its wipe,
// and who holds the pictures.

#include <gtest/gtest.h>

#include "dress_fixture.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "pudlet/activities/dress/photo_button.h"
#include "pudlet/activities/dress/photo_flash.h"
#include "pudlet/activities/dress/photo_preview.h"
#include "pudlet/activities/dress/photo_preview_image.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/baby_photo.h"
#include "pudlet/world/world_state.h"

using namespace DressTesting;
using Pudlet::BabyPuppet::BabyName;
using Pudlet::Dress::PhotoController;

namespace {

// Plain pointers borrowed from the loaded scene. They say nothing about lifetime, so a Kit is good
// only while the DressScene it came from is still standing.
struct Kit {
    Pudlet::Dress::PhotoButton* button;
    Pudlet::Dress::PhotoPreview* preview;
    Pudlet::Dress::PhotoFlash* flash;
};

// The button is looked up by node path and the other two come through the photo controller. The
// path must exist in the scene, because the found node is used straight away.
Kit KitOf(DressScene& dress) {
    return {dress.root->Find("Photo/Button")->GetComponent<Pudlet::Dress::PhotoButton>(), dress.photo->Preview(),
            dress.photo->Flash()};
}

// Hands back a shared_ptr by value, so a caller that keeps the result also keeps the print alive.
// The release test therefore puts it straight into a weak_ptr.
std::shared_ptr<Engine::Texture> PrintTexture(Kit& kit) {
    return kit.preview->Image()->Renderer()->GetMaterial()->MainTexture();
}

/// Puts a hat on, lets the button spring in and presses it.
void PressForPhoto(DressScene& dress, bool dressUp = true) {
    // Without dressUp the press lands on whatever the scene holds: a bare baby, or one still
    // wearing the hat from an earlier call.
    if (dressUp) {
        Pudlet::Dress::DressItem* hat = RevealAndSettle(*dress.hats, 1);
        dress.scene->ApplyItemToSocket(*hat, *dress.hatSocket);
        Frames(40);
    }
    // Read after the wait above, so the finger lands where the button ends up.
    Engine::Vector2 button = Engine::Vector2(dress.root->Find("Photo/Button")->Position());
    Finger(Engine::PointerEvent::Kind::Down, button, 3);
    Frame();
    // No frame runs after the release, so a caller's frame count starts from here: the first
    // Frame() is the one that shows the flash.
    Finger(Engine::PointerEvent::Kind::Up, button, 3);
}

}  // namespace

// Checks both sides of the rounding: 1536 * 2/5 = 614.4 gives 615 and 3 * 2/5 = 1.2 gives 2, while
// 1080 and 640 divide evenly into 432 and 256 and must not be pushed up by one through float
// error.
TEST(DressPhoto, TheWorldPhotoIsTwoFifthsOfTheScreenHeightRoundedUp) {
    struct Case {
        int height;
        int world;
    };
    for (Case c : {Case{1536, 615}, Case{1080, 432}, Case{640, 256}, Case{1, 1}, Case{3, 2}})
        EXPECT_EQ(PhotoController::WorldPhotoSizeFor(c.height), c.world) << c.height;
}

TEST(DressPhoto, TheButtonStaysHiddenUntilAnItemIsOnAndOnlyThenFires) {
    DressScene dress = LoadDressScene();
    Kit kit = KitOf(dress);
    PressForPhoto(dress, false);
    // Time for a late flash or print to turn up, so that the checks below do not pass merely
    // because they came too early.
    Frames(30);
    EXPECT_FLOAT_EQ(kit.button->Scale(), 0);
    EXPECT_FALSE(kit.flash->GetNode().ActiveSelf());
    EXPECT_FALSE(kit.preview->GetNode().ActiveSelf());
}

TEST(DressPhoto, APressFlashesShowsThePrintAndStoresTheWorldPhoto) {
    DressScene dress = LoadDressScene(BabyName::Tazzle);
    Kit kit = KitOf(dress);
    PressForPhoto(dress);
    // The press frame, late: the flash is up, the print rendered but not shown yet.
    Frame();
    EXPECT_TRUE(kit.flash->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(kit.flash->Alpha(), 1);
    // The run is spread over frames: the flash shows on frame 1, the print by frame 3 and the
    // stored photo by frame 5. A change to that order or delay shows up in these counts.
    Frames(2);
    ASSERT_TRUE(kit.preview->GetNode().ActiveSelf());
    EXPECT_EQ(kit.preview->Position(), Engine::Vector2(0.0f));
    std::shared_ptr<Engine::Texture> print = PrintTexture(kit);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->Width(), 640);
    EXPECT_EQ(print->Height(), 640);
    Frames(2);
    std::shared_ptr<Engine::Texture> world = Pudlet::World::BabyPhoto::GetPhoto(BabyName::Tazzle);
    ASSERT_TRUE(world);
    // The size the first test expects for a height of 640: 640 * 2/5 = 256. The print keeps the
    // full 640.
    EXPECT_EQ(world->Width(), 256);
    // The photo is filed under the baby in the scene, so another baby's entry stays empty.
    EXPECT_EQ(Pudlet::World::BabyPhoto::GetPhoto(BabyName::Wubbin), nullptr);
    Frames(40);  // the flash fades and hides
    EXPECT_FALSE(kit.flash->GetNode().ActiveSelf());
}

TEST(DressPhoto, ANewPhotoReplacesTheOldOneWhichNothingHoldsAfterwards) {
    DressScene dress = LoadDressScene(BabyName::Flinny);
    Kit kit = KitOf(dress);
    PressForPhoto(dress);
    // One frame more than the five after which the press test finds the photo stored.
    Frames(6);
    // Weak pointers watch both pictures without owning them; a shared_ptr here would itself keep
    // them alive and spoil the expiry checks.
    std::weak_ptr<Engine::Texture> firstWorld = Pudlet::World::BabyPhoto::GetPhoto(BabyName::Flinny);
    std::weak_ptr<Engine::Texture> firstPrint = PrintTexture(kit);
    // Without this, a first photo that was never stored would count as released at the end.
    ASSERT_FALSE(firstWorld.expired());
    // The hat is still on from the first press, so the button is already out.
    PressForPhoto(dress, false);
    Frames(6);
    std::shared_ptr<Engine::Texture> second = Pudlet::World::BabyPhoto::GetPhoto(BabyName::Flinny);
    ASSERT_TRUE(second);
    EXPECT_NE(second, firstWorld.lock());
    EXPECT_TRUE(firstWorld.expired());
    EXPECT_TRUE(firstPrint.expired());
}

// The store has to own the picture by itself, since the scene, its print and its controller are
// gone by the time of the check.
TEST(DressPhoto, AStoredPhotoOutlivesTheSceneThatTookIt) {
    std::weak_ptr<Engine::Texture> kept;
    {
        DressScene dress = LoadDressScene(BabyName::Wubbin);
        PressForPhoto(dress);
        Frames(6);
        kept = Pudlet::World::BabyPhoto::GetPhoto(BabyName::Wubbin);
        Engine::Node::Destroy(*dress.root);
        Frames(2);
    }
    // Checked before the comparison, because an expired pointer locks to null and would equal a
    // null answer from the store.
    EXPECT_FALSE(kept.expired());
    EXPECT_EQ(Pudlet::World::BabyPhoto::GetPhoto(BabyName::Wubbin), kept.lock());
}

TEST(DressPhoto, TouchingThePrintSlidesItAwayOnce) {
    DressScene dress = LoadDressScene();
    Kit kit = KitOf(dress);
    PressForPhoto(dress);
    Frames(6);
    ASSERT_TRUE(kit.preview->GetNode().ActiveSelf());
    Finger(Engine::PointerEvent::Kind::Down, {0, 0}, 4);
    Frame();
    EXPECT_TRUE(kit.preview->IsWipeEnabled);
    float start = kit.preview->WipeStartTime;
    Finger(Engine::PointerEvent::Kind::Up, {0, 0}, 4);
    Frames(5);
    // The print has moved on by now, so the finger aims at its current position; a touch at the
    // origin could miss it and prove nothing.
    Finger(Engine::PointerEvent::Kind::Down, Engine::Vector2(kit.preview->Position()), 4);
    Frame();
    EXPECT_FLOAT_EQ(kit.preview->WipeStartTime, start);  // a touch while it slides does nothing
    Finger(Engine::PointerEvent::Kind::Up, {0, 0}, 4);
    Frames(40);
    EXPECT_FALSE(kit.preview->GetNode().ActiveSelf());
    EXPECT_FALSE(kit.preview->IsWipeEnabled);
    // The slide ends five units below the centre, where the print stays while hidden.
    EXPECT_EQ(kit.preview->Position(), Engine::Vector2(0, -5));
}

TEST(DressPhoto, ANewPrintStopsTheOneStillSlidingAway) {
    DressScene dress = LoadDressScene();
    Kit kit = KitOf(dress);
    PressForPhoto(dress);
    Frames(6);
    Finger(Engine::PointerEvent::Kind::Down, {0, 0}, 4);
    Frame();
    Finger(Engine::PointerEvent::Kind::Up, {0, 0}, 4);
    Frames(3);
    ASSERT_TRUE(kit.preview->IsWipeEnabled);
    PressForPhoto(dress, false);
    Frames(6);
    EXPECT_FALSE(kit.preview->IsWipeEnabled);
    // Longer than the 40 frames in which the previous test sees a slide finish, so a slide left
    // running would have hidden or moved the new print by now.
    Frames(60);
    EXPECT_TRUE(kit.preview->GetNode().ActiveSelf());
    EXPECT_EQ(kit.preview->Position(), Engine::Vector2(0.0f));
}
