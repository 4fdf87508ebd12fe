// The activities whose play is still only the frame, as a child meets them: from the hub, through each entrance,
// with each of the four babies. Only the chosen baby shows, it can be pulled and poked, and two taps on the
// house take it back to the hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "drive/driver.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/activity/activity_scene_controller.h"
#include "pudlet/activity/activity_sound_controller.h"
#include "pudlet/activity/frame_scene_controller.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"
#include "pudlet/world/activity_trigger.h"
#include "shell/loading_spinner.h"

using Engine::Vector2;
using Engine::Vector3;
using Pudlet::Activity::ActivitySceneController;
using Pudlet::BabyPuppet::BabyName;
using Pudlet::BabyPuppet::BodyPartKey;
using Pudlet::BabyPuppet::Puppet;

namespace {

constexpr int FINGER = 1;
constexpr int ARRIVAL_FRAMES = 600;
constexpr float FOLLOWED = 0.06f;  // units a pulled tip must have moved; the stiff torso gives about 0.09
const char* const BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};

int ShownBabies(ActivitySceneController& scene) {
    int shown = 0;
    for (Puppet* puppet : scene.GetNode().GetComponentsInChildren<Puppet>(true))
        shown += puppet->GetNode().ActiveInHierarchy() ? 1 : 0;
    return shown;
}

using Visit = std::tuple<std::string, BabyName>;

std::string VisitName(const testing::TestParamInfo<Visit>& info) {
    return std::get<0>(info.param) + BABIES[static_cast<int>(std::get<1>(info.param))];
}

class ActivityFrame : public testing::TestWithParam<Visit> {
protected:
    void SetUp() override {
        Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(std::get<1>(GetParam()));
        Drive::Options options;
        options.Scene = FirstScene();
        std::string error;
        m_Driver = Drive::Driver::Open(options, error);
        ASSERT_TRUE(m_Driver) << error;
        Drive().Wait(2);
    }

    virtual std::string FirstScene() const { return "World"; }
    Drive::Driver& Drive() { return *m_Driver; }
    const std::string& SceneName() const { return std::get<0>(GetParam()); }
    const char* BabyName() const { return BABIES[static_cast<int>(std::get<1>(GetParam()))]; }

    /// The hub's entrance that leads to the scene of this visit: the one below the node of that name.
    Pudlet::World::ActivityTrigger* Entrance() {
        for (auto* trigger : Engine::World::Get().FindComponents<Pudlet::World::ActivityTrigger>(true)) {
            Engine::Node* parent = trigger->GetNode().Parent();
            if (parent && parent->Name() == SceneName())
                return trigger;
        }
        return nullptr;
    }

    Vector2 Screen(Vector2 world) {
        Engine::Camera* camera = m_Scene->GetNode().GetComponentInChildren<Engine::Camera>();
        return Vector2(camera->WorldToScreenPoint(Vector3(world, 0)));
    }
    Drive::At At(Vector2 world) { return {Screen(world), ""}; }

    /// Holds a part's tip, drags it by `pull` over some frames and lets go; true when the tip had followed.
    bool Pull(Pudlet::BabyPuppet::BodyPart& part, Vector2 grab, Vector2 pull) {
        Vector2 rest = part.EndPoint();
        EXPECT_EQ(Drive().Down(FINGER, At(grab)), "");
        EXPECT_EQ(Drive().Move(FINGER, At(grab + pull), 12), "");
        Drive().Move(FINGER, At(grab + pull), 6);
        bool followed = glm::distance(part.EndPoint(), rest) > FOLLOWED;
        EXPECT_EQ(Drive().Up(FINGER), "");
        return followed;
    }

    /// The home button's house, in the top left corner over everything.
    static Drive::At House() { return {Vector2(80, static_cast<float>(Engine::Device::ScreenSize().y) - 80), ""}; }
    /// The middle of the torso's grab circle, a little above the hip.
    static Vector2 TorsoHandle(Pudlet::BabyPuppet::Torso& torso) { return torso.Position() + Vector2(0, 0.3f); }

    std::unique_ptr<Drive::Driver> m_Driver;
    ActivitySceneController* m_Scene = nullptr;
};

// Random play is slow, so each scene gets it with one baby; it starts in the activity itself.
class ActivityFrameStorm : public ActivityFrame {
protected:
    std::string FirstScene() const override { return SceneName(); }
};

}  // namespace

TEST_P(ActivityFrame, EnteredFromTheHubTheChosenBabyIsPulledAndPokedAndTwoTapsOnTheHouseGoBack) {
    Pudlet::World::ActivityTrigger* entrance = Entrance();
    ASSERT_NE(entrance, nullptr) << "no entrance for " << SceneName();
    entrance->SetState(Pudlet::World::ActivityTriggerState::Navigate);
    ASSERT_EQ(Drive().Until(SceneName(), ARRIVAL_FRAMES), "");
    m_Scene = ActivitySceneController::Current();
    ASSERT_NE(m_Scene, nullptr);
    EXPECT_EQ(m_Scene->GetNode().Name(), SceneName());
    Drive().Wait(90);  // faded in, and the house has shown itself

    // The frame: the room's drawing, one sound controller, and of the four babies only the chosen one.
    Engine::Node* backdrop = m_Scene->GetNode().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->GetComponent<Engine::MeshRenderer>()->GetMesh(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindComponents<Pudlet::Activity::ActivitySoundController>().size(), 1u);
    EXPECT_NE(Pudlet::Activity::ActivitySoundController::Instance(), nullptr);
    EXPECT_EQ(ShownBabies(*m_Scene), 1);
    Puppet* puppet = m_Scene->GetPuppet();
    ASSERT_NE(puppet, nullptr);
    EXPECT_EQ(puppet->GetNode().Name(), BabyName());
    ASSERT_NE(puppet->FaceBehaviour(), nullptr);
    EXPECT_EQ(puppet->FaceBehaviour()->GetNode().Name(), "Idle");

    // Pulled, an arm and the torso follow the finger and spring back once let go.
    Pudlet::BabyPuppet::BodyPart& arm = *puppet->GetBodyPart(BodyPartKey::ArmLeft);
    EXPECT_TRUE(Pull(arm, arm.EndPoint(), {0.5f, 0.4f}));
    Pudlet::BabyPuppet::Torso& torso = *puppet->GetTorso();
    EXPECT_TRUE(Pull(torso, TorsoHandle(torso), {-0.5f, 0.3f}));
    Drive().Wait(120);
    EXPECT_LT(glm::distance(arm.EndPoint(), arm.CalculateRestingEndPoint()), 0.06f);
    EXPECT_LT(glm::distance(torso.EndPoint(), torso.CalculateRestingEndPoint()), 0.06f);

    // A tap on the baby plays its poked face; once that has played, the face rests again.
    ASSERT_EQ(Drive().Tap(At(TorsoHandle(torso))), "");
    Drive().Wait(2);
    ASSERT_NE(puppet->FaceBehaviour(), nullptr);
    EXPECT_EQ(puppet->FaceBehaviour()->GetNode().Name(), "OnPoke");
    Drive().Wait(240);
    // The bare frame rests the face after a poke; an activity with a driver of its own leaves that to the driver.
    if (dynamic_cast<Pudlet::Activity::FrameSceneController*>(m_Scene)) {
        EXPECT_EQ(puppet->FaceBehaviour()->GetNode().Name(), "Idle");
    }

    // The first tap on the house arms it, the second within 3 s fades to the spinner and the hub.
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    Drive::At home = House();
    ASSERT_EQ(Drive().Tap(home), "");
    EXPECT_FALSE(navigator->IsBusy());
    Drive().Wait(30);
    size_t fades = Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size();
    ASSERT_EQ(Drive().Tap(home), "");
    EXPECT_TRUE(navigator->IsBusy());
    EXPECT_GT(Engine::World::Get().FindComponents<KavoNavigation::FadeTransition>(true).size(), fades);
    bool spinner = false;
    for (int frame = 0; frame < ARRIVAL_FRAMES && !spinner; ++frame) {
        Drive().Step();
        spinner = !Engine::World::Get().FindComponents<KavoApp::LoadingSpinner>().empty();
    }
    EXPECT_TRUE(spinner);
    ASSERT_EQ(Drive().Until("World", ARRIVAL_FRAMES), "");
    EXPECT_EQ(Pudlet::Activity::ActivityBabyChooser::ActiveBaby(), std::get<1>(GetParam()));
    EXPECT_EQ(ActivitySceneController::Current(), nullptr);
}

TEST_P(ActivityFrameStorm, OneTapOnTheHouseAloneStaysAndAStormOfFingersBreaksNothing) {
    m_Scene = ActivitySceneController::Current();
    ASSERT_NE(m_Scene, nullptr);
    Drive().Wait(90);
    Drive::At home = House();
    ASSERT_EQ(Drive().Tap(home), "");
    Drive().Wait(200);  // the arming has run out after 3 s
    ASSERT_EQ(Drive().Tap(home), "");
    EXPECT_FALSE(KavoNavigation::SceneNavigator::Instance()->IsBusy());

    // The house is put away for the storm, or random fingers aimed at what takes touches soon find it twice.
    m_Scene->GetNode().Find("HomeButton")->SetActive(false);
    Drive().Monkey(1200);
    Drive().Wait(600);  // whatever navigation the fingers started has ended
    Drive::Result result = Drive().Summary();
    EXPECT_EQ(result.Exceptions, 0);
    // The back key may still have left the activity; while it stays, nothing goes wrong and one baby shows that
    // still answers a poke.
    ActivitySceneController* scene = ActivitySceneController::Current();
    if (!scene || result.ScenesVisited.size() != 1)
        return;
    EXPECT_EQ(result.Errors, 0);
    EXPECT_EQ(ShownBabies(*scene), 1);
    Puppet& puppet = *scene->GetPuppet();
    Drive().Wait(300);
    // Toys the fingers left in the baby's hands lie over its torso and take a tap there for themselves: a tap
    // on the head is a poke as well.
    std::string face;
    for (Vector2 at : {TorsoHandle(*puppet.GetTorso()), puppet.GetFace()->Position() + Vector2(0, 0.3f)}) {
        ASSERT_EQ(Drive().Tap(At(at)), "");
        Drive().Wait(2);
        face = puppet.FaceBehaviour()->GetNode().Name();
        if (face == "OnPoke")
            break;
        Drive().Wait(240);
    }
    EXPECT_EQ(face, "OnPoke");
}

INSTANTIATE_TEST_SUITE_P(EachSceneAndBaby, ActivityFrame,
                         testing::Combine(testing::Values("Playtime", "Dress"),
                                          testing::Values(BabyName::Wubbin, BabyName::Tazzle, BabyName::Pomrik,
                                                          BabyName::Flinny)),
                         VisitName);

INSTANTIATE_TEST_SUITE_P(EachScene, ActivityFrameStorm,
                         testing::Values(Visit{"Bath", BabyName::Wubbin}, Visit{"Diaper", BabyName::Pomrik},
                                         Visit{"Playtime", BabyName::Flinny}, Visit{"Dress", BabyName::Pomrik}),
                         VisitName);
