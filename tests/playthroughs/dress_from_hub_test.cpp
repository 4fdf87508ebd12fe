// The dress-up as a child plays it, on the shipped scene entered from the hub with each of the four babies: the
// first items grow in one by one, a hat dragged slowly onto the head snaps on and a second pushes it off, a flung
// one falls; a bodysuit comes off its swinging hanger and its pattern covers the torso; the camera button takes a
// portrait, the print slides away at a touch, and the hub's frame shows the picture. Left alone, the baby gets
// bored. After a storm of fingers there is still a hat to put on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/device/device.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/color32.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "playthroughs/entrances.h"
#include "pudlet/activities/dress/bodysuit.h"
#include "pudlet/activities/dress/bodysuit_hanger.h"
#include "pudlet/activities/dress/bodysuit_pattern.h"
#include "pudlet/activities/dress/bodysuit_stencil.h"
#include "pudlet/activities/dress/dress_item.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/dress_item_stash.h"
#include "pudlet/activities/dress/dress_scene_controller.h"
#include "pudlet/activities/dress/hat.h"
#include "pudlet/activities/dress/photo_button.h"
#include "pudlet/activities/dress/photo_controller.h"
#include "pudlet/activities/dress/photo_flash.h"
#include "pudlet/activities/dress/photo_preview.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_audio_animator.h"
#include "pudlet/puppet/face/face_part.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"
#include "pudlet/world/baby_photo.h"
#include "shell/back_button_controller.h"

using namespace Pudlet::Dress;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};
constexpr int FINGER = 1;

class DressPlay : public testing::Test {
protected:
    void Enter(const std::string& babyName, uint32_t seed = 1) {
        Drive::Options options;
        options.Seed = seed;
        m_Own = std::make_unique<ShellPlay::App>(options);
        ShellPlay::App& app = *m_Own;
        app.OpenContent();
        app.Frames(60);
        app.Run("tap " + babyName);
        ASSERT_TRUE(app.Reach("World"));
        app.Frames(30);
        ShellPlay::EnterActivity(app, "Dress");
        if (HasFatalFailure())
            return;
        m_Scene = dynamic_cast<DressSceneController*>(Pudlet::Activity::ActivitySceneController::Current());
        ASSERT_NE(m_Scene, nullptr);
        m_Puppet = m_Scene->GetPuppet();
        ASSERT_NE(m_Puppet, nullptr);
    }

    Drive::Driver& Drive() { return *m_Own->Driver; }
    ShellPlay::App& App() { return *m_Own; }
    std::string Face() {
        auto* face = m_Puppet->FaceBehaviour();
        return face ? face->GetNode().Name() : std::string();
    }
    DressItemStash* Stash(const std::string& path) {
        Engine::Node* node = m_Scene->GetNode().Find(path);
        return node ? node->GetComponent<DressItemStash>() : nullptr;
    }
    /// The socket of that key on the active baby.
    DressItemSocket* Socket(DressItemSocketKey key) {
        for (const Engine::Ref<DressItemSocket>& socket : m_Scene->Sockets())
            if (socket && socket->Key == key && socket->GetNode().ActiveInHierarchy())
                return socket.Get();
        return nullptr;
    }
    Vector2 Screen(Vector2 world) { return Vector2(Engine::Camera::Main()->WorldToScreenPoint({world, 0})); }
    Drive::At Pixel(Vector2 world) { return {Screen(world), ""}; }
    void Press(Vector2 world) {
        m_Finger = world;
        ASSERT_EQ(Drive().Down(FINGER, Pixel(world)), "");
    }
    void DragTo(Vector2 world, int frames) {
        m_Finger = world;
        ASSERT_EQ(Drive().Move(FINGER, Pixel(world), frames), "");
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(Drive().Move(FINGER, Pixel(m_Finger), 1), "");
    }
    void Release() { ASSERT_EQ(Drive().Up(FINGER), ""); }

    /// Waits until the stash shows an item grown to its size, and returns it.
    DressItem* ShownItem(DressItemStash& stash) {
        for (int i = 0; i < 200; ++i) {
            DressItem* item = stash.LatestItem();
            if (item && item->GetNode().ActiveInHierarchy() && std::abs(item->Scale() - item->StashedScale) < 0.02f &&
                std::abs(item->ScaleVelocity) < 0.01f)
                return item;
            Drive().Step();
        }
        return nullptr;
    }

    /// Picks the item up where it lies, carries it slowly to the socket, lets it settle there and lets go.
    void PutOn(DressItem& item, DressItemSocket& socket) {
        Vector2 grab = item.Position();
        Press(grab);
        Hold(2);
        ASSERT_TRUE(item.IsGrabbed());
        Vector2 offset = grab - item.Position();
        DragTo(socket.Position() + offset, 40);
        // A baby leaning away from a thing it dislikes takes its place along: the finger follows the place
        // until the thing rests over it.
        for (int i = 0; i < 120; ++i) {
            DragTo(socket.Position() + offset, 1);
            float speed = glm::length(item.Velocity);
            if (i > 10 && speed < 0.01f && glm::distance(item.Position(), socket.Position()) < 0.1f)
                break;
        }
        Release();
        Drive().Wait(2);
    }

    Pudlet::BabyPuppet::FaceAudioAnimator* Voice() {
        auto* animator = m_Puppet->GetFaceAnimator();
        return animator ? animator->AudioAnimator() : nullptr;
    }

    /// A storm of random fingers, with the house and the back key, which lead out, put away.
    void Storm(int frames) {
        m_Scene->GetNode().Find("HomeButton")->SetActive(false);
        auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
        if (backKey)
            backKey->SetEnabled(false);
        Drive().Monkey(frames);
        Drive().Wait(400);
        EXPECT_EQ(Drive().Summary().Exceptions, 0);
        EXPECT_EQ(Drive().Summary().Errors, 0);
        ASSERT_EQ(Pudlet::Activity::ActivitySceneController::Current(), m_Scene);
        m_Scene->GetNode().Find("HomeButton")->SetActive(true);
        if (backKey)
            backKey->SetEnabled(true);
    }

    /// Whatever a storm left on the head is flung off, so that the next hat has a free place to show it snaps in.
    void TakeOffTheHat() {
        DressItemSocket* head = Socket(DressItemSocketKey::Hat);
        ASSERT_NE(head, nullptr);
        DressItem* worn = head->GetItem();
        if (!worn)
            return;
        Press(worn->Position());
        Hold(2);
        DragTo({0, -1.9f}, 3);
        Release();
        Drive().Wait(200);
    }

    /// A hat put slowly on the head snaps on, hides the hair and the stash shows the next hat.
    DressItem* PutOnAHat() {
        DressItemStash* hats = Stash("Stashes/Hats");
        EXPECT_NE(hats, nullptr);
        DressItemSocket* head = Socket(DressItemSocketKey::Hat);
        EXPECT_NE(head, nullptr);
        if (!hats || !head)
            return nullptr;
        DressItem* hat = ShownItem(*hats);
        EXPECT_NE(hat, nullptr);
        if (!hat)
            return nullptr;
        PutOn(*hat, *head);
        EXPECT_EQ(head->GetItem(), hat);
        EXPECT_EQ(Face(), "OnAttachItem");
        DressItem* next = ShownItem(*hats);
        EXPECT_NE(next, nullptr);
        EXPECT_NE(next, hat);
        return hat;
    }

    std::unique_ptr<ShellPlay::App> m_Own;
    DressSceneController* m_Scene = nullptr;
    Pudlet::BabyPuppet::Puppet* m_Puppet = nullptr;
    Vector2 m_Finger{0.0f};
};

class DressFromHub : public DressPlay, public testing::WithParamInterface<const char*> {};

// An hour of random play on one seed, for the record rather than for every build: run it with
// --gtest_also_run_disabled_tests.
class DressLongStorm : public DressPlay, public testing::WithParamInterface<uint32_t> {};

constexpr int HOUR_OF_FRAMES = 216000;

}  // namespace

TEST_P(DressFromHub, HatsBodysuitAndAPortraitForTheHub) {
    Enter(GetParam());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(m_Puppet->GetNode().Name(), GetParam());
    int shown = 0;
    for (auto* each : m_Scene->GetNode().GetComponentsInChildren<Pudlet::BabyPuppet::Puppet>(true))
        shown += each->GetNode().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    // The intro: the stashes' first items grow in 0.4 s apart, in order.
    DressItemStash* hats = Stash("Stashes/Hats");
    DressItemStash* glasses = Stash("Stashes/Glasses");
    ASSERT_NE(hats, nullptr);
    ASSERT_NE(glasses, nullptr);
    int first = 0;
    while (!hats->LatestItem() && first < 120) {
        Drive().Step();
        ++first;
    }
    ASSERT_NE(hats->LatestItem(), nullptr);
    EXPECT_EQ(glasses->LatestItem(), nullptr);
    int gap = 0;
    while (!glasses->LatestItem() && gap < 120) {
        Drive().Step();
        ++gap;
    }
    EXPECT_NEAR(gap, 24, 2);
    PhotoButton* button = m_Scene->GetNode().Find("Photo/Button")->GetComponent<PhotoButton>();
    EXPECT_FLOAT_EQ(button->Scale(), 0);

    // 1. A hat let go slowly over the head snaps on; it hides a hair, the next hat and the button show.
    Pudlet::BabyPuppet::FacePart* hair =
        m_Puppet->GetFace() ? m_Puppet->GetFace()->GetPart(Pudlet::BabyPuppet::FacePartKey::Hair) : nullptr;
    DressItem* firstHat = PutOnAHat();
    if (HasFatalFailure() || !firstHat)
        return;
    if (hair && hair->GetNode().ActiveInHierarchy() && static_cast<Hat*>(firstHat)->ShouldHideHair) {
        EXPECT_FALSE(hair->Renderer()->Enabled());
    }
    if (std::string(GetParam()) == "Pomrik") {
        ASSERT_NE(hair, nullptr);
        EXPECT_FALSE(hair->Renderer()->Enabled()) << "the wool curl shows under the hat";
    }
    Drive().Wait(40);
    EXPECT_NEAR(button->Scale(), 1, 0.05f);

    // A second hat pushes the first one home.
    DressItem* secondHat = PutOnAHat();
    if (HasFatalFailure() || !secondHat)
        return;
    EXPECT_FALSE(firstHat->IsAttached());
    EXPECT_EQ(firstHat->GetNode().Parent(), &hats->GetNode());

    // A flung hat falls past the head and goes home.
    DressItem* flung = ShownItem(*hats);
    ASSERT_NE(flung, nullptr);
    DressItemSocket* head = Socket(DressItemSocketKey::Hat);
    Press(flung->Position());
    Hold(2);
    DragTo(head->Position(), 4);
    Release();
    Drive().Wait(2);
    EXPECT_NE(head->GetItem(), flung);
    EXPECT_TRUE(flung->IsGravityEnabled);
    for (int i = 0; i < 300 && flung->GetNode().Parent() != &hats->GetNode(); ++i)
        Drive().Step();
    EXPECT_EQ(flung->GetNode().Parent(), &hats->GetNode());

    // 2. The bodysuit hangs from its rocking hanger; worn, its pattern is clipped to the torso.
    DressItemStash* suits = Stash("Hanger/Bodysuits");
    ASSERT_NE(suits, nullptr);
    auto* suit = dynamic_cast<Bodysuit*>(ShownItem(*suits));
    ASSERT_NE(suit, nullptr);
    EXPECT_TRUE(suit->IsHanging());
    // Taking it rocks the hanger.
    BodysuitHanger* hanger = m_Scene->GetNode().Find("Hanger")->GetComponent<BodysuitHanger>();
    Press(suit->Position());
    float swing = 0;
    for (int i = 0; i < 30; ++i) {
        swing = std::max(swing, std::abs(Engine::Math::DeltaAngle(0, hanger->SwingAngle())));
        Hold(1);
    }
    EXPECT_GT(swing, 3.0f);
    ASSERT_TRUE(suit->IsGrabbed());
    EXPECT_FALSE(suit->IsHanging());
    DressItemSocket* body = Socket(DressItemSocketKey::Bodywear);
    ASSERT_NE(body, nullptr);
    Vector2 offset = m_Finger - suit->Position();
    DragTo(body->Position() + offset, 40);
    Hold(40);
    Release();
    Drive().Wait(2);
    ASSERT_EQ(body->GetItem(), suit);
    EXPECT_FALSE(suit->IsHanging());
    Engine::MeshRenderer* torsoArt = m_Puppet->GetTorso()->GetNode().GetComponentInChildren<Engine::MeshRenderer>();
    EXPECT_EQ(suit->Stencil()->Renderer()->GetMesh(), torsoArt->GetMesh());
    EXPECT_EQ(suit->StencilRef(), static_cast<int>(suit->Stencil()->Renderer()->GetMaterial()->GetFloat("_Ref")));
    EXPECT_EQ(suit->Pattern()->Renderer()->GetMaterial()->GetStencilCompare(), Engine::StencilCompare::Equal);

    // 3. The camera: a flash, the print, the baby's voice muted; a touch on the print sends it away.
    Vector2 buttonAt = Vector2(button->GetNode().Position());
    ASSERT_EQ(Drive().Tap(Pixel(buttonAt)), "");
    PhotoController* photo = m_Scene->GetPhotoController();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->Flash()->GetNode().ActiveSelf());
    EXPECT_GT(photo->Flash()->Alpha(), 0.5f);
    for (int i = 0; i < 6 && !photo->Preview()->GetNode().ActiveSelf(); ++i)
        Drive().Step();
    ASSERT_TRUE(photo->Preview()->GetNode().ActiveSelf());
    ASSERT_NE(Voice(), nullptr);
    EXPECT_TRUE(Voice()->IsMuted());
    Drive().Wait(60);
    ASSERT_EQ(Drive().Tap(Pixel({0, 0})), "");
    Drive().Wait(60);
    EXPECT_FALSE(photo->Preview()->GetNode().ActiveSelf());
    EXPECT_FALSE(Voice()->IsMuted());
    auto baby = static_cast<Pudlet::BabyPuppet::BabyName>(
        std::find(std::begin(BABIES), std::end(BABIES), std::string(GetParam())) - std::begin(BABIES));
    std::shared_ptr<Engine::Texture> taken = Pudlet::World::BabyPhoto::GetPhoto(baby);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Width(), PhotoController::WorldPhotoSize());
    // The picture was drawn: every pixel of a grid over it is opaque, and they show many colours, not one.
    auto* picture = dynamic_cast<Engine::Texture2D*>(taken.get());
    ASSERT_NE(picture, nullptr);
    std::set<uint32_t> colours;
    for (int gy = 1; gy < 10; ++gy)
        for (int gx = 1; gx < 10; ++gx) {
            Engine::Color32 p = picture->GetPixel(picture->Width() * gx / 10, picture->Height() * gy / 10);
            EXPECT_EQ(p.a, 255);
            colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 8u);

    // Left alone, the baby gets bored.
    bool bored = false;
    for (int i = 0; i < 60 * 14 && !bored; ++i) {
        bored = Face() == "OnBored";
        Drive().Step();
    }
    EXPECT_TRUE(bored);

    // Two taps on the house within 3 s lead back to the hub, where the baby's frame shows the picture.
    Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    App().Tap(home);
    App().Frames(20);
    App().Tap(home);
    ASSERT_TRUE(App().Reach("World"));
    App().Frames(30);
    Pudlet::World::BabyPhoto* frame = nullptr;
    for (auto* each : Engine::World::Get().FindComponents<Pudlet::World::BabyPhoto>())
        if (each->GetBabyName() == baby)
            frame = each;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->PhotoObject()->ActiveSelf());
    EXPECT_FALSE(frame->DefaultObject()->ActiveSelf());
    EXPECT_EQ(frame->PhotoRenderer()->GetMaterial()->MainTexture(), taken);
}

// After a storm of fingers there is always something to put on: a hat still snaps onto the head.
TEST_P(DressFromHub, AfterAShortStormAHatStillGoesOn) {
    Enter(GetParam());
    if (HasFatalFailure())
        return;
    Storm(1500);
    if (HasFatalFailure())
        return;
    TakeOffTheHat();
    PutOnAHat();
}

TEST_P(DressLongStorm, DISABLED_AfterAnHourOfRandomPlayAHatStillGoesOn) {
    Enter(BABIES[GetParam() % 4], GetParam());
    if (HasFatalFailure())
        return;
    Storm(HOUR_OF_FRAMES);
    if (HasFatalFailure())
        return;
    TakeOffTheHat();
    PutOnAHat();
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, DressLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));

INSTANTIATE_TEST_SUITE_P(EachBaby, DressFromHub, testing::ValuesIn(BABIES),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
