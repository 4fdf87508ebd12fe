// The two puppet sandboxes with the packed babies: a pulled arm springs back, a tap pokes, the set-up scene's
// finger leads the reach and look and taps step the moods, and the puppet world scrolls, carries and seats.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "content/bundles/asset_bundle_reference.h"
#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_handle.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"
#include "pudlet/puppet/point_mass_physics.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/sandbox/baby.h"
#include "pudlet/puppet/sandbox/baby_socket.h"
#include "pudlet/puppet/sandbox/baby_socket_hint.h"
#include "pudlet/puppet/sandbox/puppet_setup_scene_controller.h"
#include "pudlet/puppet/sandbox/puppet_world.h"
#include "pudlet/puppet/sandbox/puppet_world_controller.h"
#include "pudlet/puppet/torso.h"

using namespace Pudlet::BabyPuppet;
using Engine::PointerEvent;
using Engine::Vector2;
using FoundationTesting::Frames;

namespace {

constexpr const char* BABIES[] = {"Wubbin", "Tazzle", "Pomrik", "Flinny"};

Engine::Node& OpenScene(const std::string& path) {
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    Engine::Time::SetTargetFrameRate(60);
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    for (const auto& entry : std::filesystem::directory_iterator(PUDLET_BUILD_DATA))
        if (entry.is_regular_file() && !entry.path().has_extension())
            Engine::Resources::MountFile(entry.path().string());
    auto load = Engine::World::Get().LoadSceneAsync(path);
    for (int i = 0; i < 600 && !load->IsDone(); ++i)
        FoundationTesting::Frame();
    EXPECT_TRUE(load->GetScene()) << load->Error();
    Engine::World::Get().SetActiveScene(*load->GetScene());
    return *load->GetScene()->Roots().front();
}

Engine::Camera& MainCamera() {
    return *Engine::Camera::Main();
}

Vector2 Screen(Vector2 world) {
    return Vector2(MainCamera().WorldToScreenPoint({world, 0.0f}));
}

void Pointer(PointerEvent::Kind kind, Vector2 world, int finger = 1) {
    PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = Screen(world);
    Engine::Input::Feed(event);
}

class Journal final : public Engine::Component, public IPuppetObserver {
public:
    static void Describe(Engine::Schema<Journal>&) {}
    int Pokes = 0;
    void OnBodyBehaviourComplete(BodyBehaviour&) override {}
    void OnFaceBehaviourComplete(FaceBehaviour&) override {}
    void OnPokePuppet(Puppet&) override { ++Pokes; }
};

}  // namespace

ENGINE_REGISTER(Journal, "Tests.SandboxJournal");

class PuppetSandbox : public ::testing::TestWithParam<const char*> {
protected:
    BabyName Baby() const {
        for (int i = 0; i < 4; ++i)
            if (std::string(BABIES[i]) == GetParam())
                return static_cast<BabyName>(i);
        return BabyName::Wubbin;
    }
};

// Playthrough 9 (any activity: the set-up scene is one): drag an arm and it and the torso follow and spring
// back; tap, and the poke face plays with its voice once the old face has played out.
TEST_P(PuppetSandbox, ADraggedArmSpringsBackAndATapPokes) {
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(Baby());
    Engine::Node& root = OpenScene("Assets/puppet/sandbox/PuppetSetup.scene");
    auto* scene = root.GetComponent<Pudlet::PuppetSetup::PuppetSetupSceneController>();
    ASSERT_NE(scene, nullptr);
    Puppet& puppet = *scene->GetPuppet();
    EXPECT_EQ(puppet.GetNode().Name(), GetParam());
    auto& journal = root.AddComponent<Journal>();
    puppet.AddObserver(&journal);
    puppet.SetBodyBehaviour("Idle");
    Frames(60);
    // Every face part the baby has, and no other.
    for (int key = 0; key < 9; ++key)
        EXPECT_EQ(puppet.GetFace()->GetPart(static_cast<FacePartKey>(key)) != nullptr,
                  Puppet::PuppetHasFacePart(Baby(), static_cast<FacePartKey>(key)))
            << key;
    ASSERT_NE(puppet.GetFaceExpression(), nullptr);
    EXPECT_EQ(puppet.GetFaceExpression()->BabyName, Baby());

    BodyPart& arm = *puppet.GetBodyPart(BodyPartKey::ArmLeft);
    Torso& torso = *puppet.GetTorso();
    Vector2 grab = Vector2(arm.Handles().front()->Position());
    Vector2 armRest = arm.EndPoint();
    Pointer(PointerEvent::Kind::Down, grab);
    Frames(2);
    // Up and out, across the arm's length: it turns to point at the finger.
    for (int i = 1; i <= 15; ++i) {
        Pointer(PointerEvent::Kind::Move, grab + Vector2(0.08f * i, 0.08f * i));
        Frames(1);
    }
    Frames(30);
    EXPECT_GT(glm::length(arm.EndPoint() - armRest), 0.15f) << "the arm follows the finger";
    EXPECT_GT(std::abs(torso.LocalRotation()) + std::abs(torso.LocalRadius() - torso.LocalBaseRadius()) * 50, 0.5f)
        << "and the torso with it";
    Pointer(PointerEvent::Kind::Up, grab + Vector2(1.2f, 1.2f));
    Frames(240);
    EXPECT_LT(glm::length(arm.EndPoint() - arm.RestingEndPoint()), 0.03f) << "it springs back";
    EXPECT_LT(glm::length(arm.Position() - arm.Socket()->Position()), 1e-4f) << "no gap at the shoulder";
    EXPECT_EQ(journal.Pokes, 0);

    // The scene takes every other touch; a tap on the face pokes.
    FaceExpression* before = puppet.GetFaceExpression();
    Vector2 face = puppet.GetFace()->Position();
    Pointer(PointerEvent::Kind::Down, face);
    Pointer(PointerEvent::Kind::Up, face);
    Frames(3);
    EXPECT_EQ(journal.Pokes, 1);
    puppet.SetFaceBehaviour("OnPoke");
    Frames(1);
    FaceAnimator& animator = *puppet.GetFaceAnimator();
    EXPECT_NE(animator.Expression(), before);
    EXPECT_TRUE(animator.IsPlayingOut()) << "the old face plays out first";
    int frames = 0;
    while (animator.IsPlayingOut() && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(animator.IsPlayingIn());
    std::string name = animator.Expression()->Name();
    EXPECT_NE(name.find("Poked"), std::string::npos) << name;
}

// Playthrough 10, first half: a drag leads the eyes and face parts toward the finger, the arms reach, the torso
// is tugged every 30 frames; five taps step through every mood.
TEST_P(PuppetSandbox, TheSetUpSceneReachesLooksAndStepsMoods) {
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(Baby());
    Engine::Node& root = OpenScene("Assets/puppet/sandbox/PuppetSetup.scene");
    auto& scene = *root.GetComponent<Pudlet::PuppetSetup::PuppetSetupSceneController>();
    Puppet& puppet = *scene.GetPuppet();
    EXPECT_EQ(puppet.BodyBehaviour()->GetNode().Name(), "Reach");
    Frames(30);
    FacePart& eye = *puppet.GetFace()->GetPart(FacePartKey::EyeLeft);
    Vector2 eyeBefore = Vector2(eye.Transform().Position());
    BodyPart& arm = *puppet.GetBodyPart(BodyPartKey::ArmRight);
    float armBefore = arm.LocalRestingRotation();
    // The target starts up on the right; a finger off to the left, away from every handle, leads it over.
    Vector2 finger = puppet.GetFace()->Position() + Vector2(-2.4f, 0.2f);
    Pointer(PointerEvent::Kind::Down, finger);
    Frames(2);
    Pointer(PointerEvent::Kind::Move, finger + Vector2(0.1f, 0));
    Frames(60);
    EXPECT_NEAR(scene.Target->Position().x, finger.x + 0.1f, 0.05f);
    EXPECT_LT(eye.Transform().Position().x, eyeBefore.x - 0.05f) << "the eyes slide toward the finger";
    EXPECT_NE(arm.LocalRestingRotation(), armBefore) << "the arms reach";
    Pointer(PointerEvent::Kind::Up, finger + Vector2(0.1f, 0));
    Frames(3);
    MoodKey start = puppet.Mood;
    std::set<int> seen{static_cast<int>(start)};
    for (int tap = 0; tap < 5; ++tap) {
        Vector2 at{3.5f, 2.0f};
        Pointer(PointerEvent::Kind::Down, at, 2 + tap);
        Pointer(PointerEvent::Kind::Up, at, 2 + tap);
        Frames(3);
        seen.insert(static_cast<int>(puppet.Mood));
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(puppet.Mood, start);
    Frames(90);
    EXPECT_EQ(puppet.GetFaceExpression()->Name().find(GetParam()), 0u);
}

// Ten fingers at once on the real baby, for 10,000 frames: every transform stays finite, no joint opens, and
// every handle is free once the fingers lift.
TEST_P(PuppetSandbox, TenFingersForTenThousandFramesBreakNothing) {
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(Baby());
    Engine::Node& root = OpenScene("Assets/puppet/sandbox/PuppetSetup.scene");
    Puppet& puppet = *root.GetComponent<Pudlet::PuppetSetup::PuppetSetupSceneController>()->GetPuppet();
    Engine::Random::SetSeed(5);
    Frames(2);
    std::vector<Vector2> fingers(10);
    std::vector<bool> down(10, false);
    const auto& handles = puppet.GetPullController()->Handles();
    for (int frame = 0; frame < 10000; ++frame) {
        for (int f = 0; f < 10; ++f) {
            float roll = Engine::Random::Value();
            if (!down[f] && roll < 0.05f) {
                auto* handle = handles[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(handles.size())))];
                fingers[f] = Vector2(handle->Position());
                Pointer(PointerEvent::Kind::Down, fingers[f], f + 1);
                down[f] = true;
            } else if (down[f] && roll < 0.03f) {
                Pointer(PointerEvent::Kind::Up, fingers[f], f + 1);
                down[f] = false;
            } else if (down[f]) {
                fingers[f] = glm::clamp(fingers[f] + Engine::Random::InsideUnitCircle() * 0.3f, Vector2(-3, -1),
                                        Vector2(3, 2.4f));
                Pointer(PointerEvent::Kind::Move, fingers[f], f + 1);
            }
        }
        Frames(1);
        if (frame % 250 == 0)
            for (BodyPart* part : puppet.BodyParts()) {
                Engine::Vector3 p = part->Transform().Position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << frame;
                ASSERT_LT(glm::length(part->EndPoint()), 20.0f) << frame;
                if (part->Socket()) {
                    ASSERT_LT(glm::length(part->Position() - part->Socket()->Position()), 1e-3f) << frame;
                }
            }
    }
    for (int f = 0; f < 10; ++f)
        if (down[f])
            Pointer(PointerEvent::Kind::Up, fingers[f], f + 1);
    Frames(3);
    EXPECT_EQ(puppet.GetPullController()->HeldTouchCount(), 0u);
    for (auto* handle : handles)
        EXPECT_FALSE(handle->IsGrabbed());
    for (auto* part : puppet.GetFace()->Parts()) {
        Engine::Vector3 p = part->Transform().Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

// The rig's one body animation: a bounce that moves the rests, which the springs follow, and leaves them
// plain when another behaviour takes over.
TEST_P(PuppetSandbox, TheBounceMovesTheRestsAndLeavesThemPlain) {
    Engine::Node& sheet = OpenScene("Assets/puppet/sandbox/CastSheet.scene");
    Puppet& puppet = *sheet.Find(std::string(GetParam()) + "Neutral")->GetComponent<Puppet>();
    Torso& torso = *puppet.GetTorso();
    BodyPart& arm = *puppet.GetBodyPart(BodyPartKey::ArmLeft);
    Frames(2);
    puppet.SetBodyBehaviour("Bounce");
    float longest = 0, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        longest = std::max(longest, torso.LocalRestingRadius() - torso.LocalBaseRadius());
        highest = std::max(highest, arm.LocalRestingRotation());
    }
    EXPECT_GT(longest, 0.1f);
    EXPECT_GT(highest, 30.0f);
    puppet.SetBodyBehaviour("Idle");
    EXPECT_EQ(arm.LocalRestingRotation(), 0.0f);
    EXPECT_EQ(torso.LocalRestingRadius(), torso.LocalBaseRadius());
}

INSTANTIATE_TEST_SUITE_P(EachBaby, PuppetSandbox, ::testing::ValuesIn(BABIES));

// Playthrough 10, second half: the strip coasts and wraps; a carried baby's limbs trail and the edge scrolls;
// released slowly on a seat it snaps in, elsewhere it lands with a squash.
TEST(PuppetWorldSandbox, TheStripScrollsAndBabiesAreCarriedSeatedAndLanded) {
    Engine::Node& root = OpenScene("Assets/puppet/sandbox/PuppetWorld.scene");
    auto& world = *root.Find("Strip")->GetComponent<Pudlet::PuppetWorld::PuppetWorld>();
    auto& controller = *root.Find("Strip")->GetComponent<Pudlet::PuppetWorld::PuppetWorldController>();
    Frames(10);
    EXPECT_FLOAT_EQ(world.Width(), 3 * 11.36f);
    // Drag the strip and let go: it coasts, then stops; its scroll stays wrapped.
    Pointer(PointerEvent::Kind::Down, {0, 2.5f});
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
        Pointer(PointerEvent::Kind::Move, {0.4f * i, 2.5f});
        Frames(1);
    }
    Pointer(PointerEvent::Kind::Up, {4.0f, 2.5f});
    Frames(2);
    EXPECT_GT(std::abs(controller.ScrollSpeed), 0.0f) << "it coasts";
    Frames(300);
    EXPECT_EQ(controller.ScrollSpeed, 0.0f);
    EXPECT_LE(world.Scroll(), 0.0f);
    EXPECT_GT(world.Scroll(), -world.Width());
    float before = world.Scroll();
    world.SetScroll(before + world.Width());
    EXPECT_NEAR(world.Scroll(), before, 1e-4f);

    // Carry a baby up and over: its limbs trail behind.
    auto& baby = *root.Find("Strip/PomrikFigure")->GetComponent<Pudlet::PuppetWorld::Baby>();
    Puppet& puppet = *baby.GetPuppet();
    world.SetScroll(world.Scroll() - baby.GetNode().Position().x + 1.0f);  // bring it into view, left of centre
    Frames(1);
    Vector2 hold = Vector2(baby.GetNode().Position()) + Vector2(0, 0.8f);
    Pointer(PointerEvent::Kind::Down, hold, 3);
    Frames(2);
    ASSERT_TRUE(baby.IsGrabbed());
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "Grab");
    float trail = 0;
    for (int i = 1; i <= 30; ++i) {
        Pointer(PointerEvent::Kind::Move, hold + Vector2(0.05f * i, 0.05f * i), 3);
        Frames(1);
        BodyPart& leg = *puppet.GetBodyPart(BodyPartKey::LegLeft);
        trail = std::max(trail, glm::length(leg.EndPoint() - leg.RestingEndPoint()));
    }
    EXPECT_GT(trail, 0.005f) << "the legs lag behind the motion";
    // Let go high above the floor: it falls and lands with a squash.
    Pointer(PointerEvent::Kind::Up, hold + Vector2(1.5f, 1.5f), 3);
    float squash = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        squash = std::min(squash, puppet.GetTorso()->RadialVelocity());
    }
    EXPECT_LT(squash, -0.01f);
    EXPECT_NEAR(baby.Position().y, baby.Floor, 1e-4f);
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "Land");
    EXPECT_FALSE(baby.IsAttached());

    // Carry it slowly onto a seat in view and let go: it snaps in; only one seat holds it.
    std::vector<Pudlet::PuppetWorld::BabySocket*> seats = world.GetEnabledSockets();
    Pudlet::PuppetWorld::BabySocket* seat = nullptr;
    const Engine::Rect& view = world.CameraRect();
    for (auto* candidate : seats)
        if (view.Contains(Vector2(candidate->Transform().Position())))
            seat = candidate;
    ASSERT_NE(seat, nullptr);
    hold = Vector2(baby.GetNode().Position()) + Vector2(0, 0.8f);
    Pointer(PointerEvent::Kind::Down, hold, 4);
    Frames(2);
    Vector2 goal = Vector2(seat->Transform().Position()) + Vector2(0, 0.8f);
    for (int i = 1; i <= 60; ++i) {
        Pointer(PointerEvent::Kind::Move, hold + (goal - hold) * (static_cast<float>(i) / 60.0f), 4);
        Frames(1);
    }
    Frames(40);
    EXPECT_GT(seat->Hint()->Scale(), 0.5f) << "the seat's hint shows while the baby is near";
    Pointer(PointerEvent::Kind::Up, goal, 4);
    Frames(2);
    EXPECT_TRUE(baby.IsAttached());
    EXPECT_EQ(seat->GetBaby(), &baby);
    int held = 0;
    for (auto* other : world.GetEnabledSockets())
        held += other->GetBaby() == &baby;
    EXPECT_EQ(held, 1);
    EXPECT_EQ(puppet.FaceBehaviour()->GetNode().Name(), "Attach");
}

// The rope world's own templates: a rope laid by the creator hangs from its start and swings.
TEST(PackedRopes, ARopeLaidFromTheTemplatesHangsFromItsStart) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    for (const auto& entry : std::filesystem::directory_iterator(PUDLET_BUILD_DATA))
        if (entry.is_regular_file() && !entry.path().has_extension())
            Engine::Resources::MountFile(entry.path().string());
    // The templates live in the playset's resources, which opening the playset loads.
    auto bundle = KavoCore::AssetBundles::AssetBundleReference::FindOrCreateReference("pudlet_resources");
    bundle->Retain();
    for (int i = 0; i < 300 && !bundle->GetAssetBundle(); ++i)
        Frames(1);
    ASSERT_TRUE(bundle->GetAssetBundle());
    Engine::Node& root = FoundationTesting::LoadScene(R"({"nodes": [{"name": "World",
        "components": [{"type": "Pudlet.KavoPhysics", "fields": {"SelfControlled": true}}],
        "children": [{"name": "Start", "position": [0, 2, 0]}, {"name": "Target", "position": [2, 2, 0]},
            {"name": "Rope", "components": [{"type": "Pudlet.RopeCreator", "fields": {
                "PhysicsController": {"ref": "World", "type": "Pudlet.KavoPhysics"}, "StartTransform": {"ref": "World/Start"},
                "TargetTransform": {"ref": "World/Target"}, "RopeSegments": 5}}]}]}]})",
                                                      "World");
    auto& world = *root.GetComponent<Pudlet::KavoPhysics>();
    Frames(1);
    root.Find("Rope")->GetComponent<Pudlet::RopeCreator>()->CreateAnchoredRope();
    auto masses = root.GetComponentsInChildren<Pudlet::KavoPointMass>();
    ASSERT_EQ(masses.size(), 5u);
    EXPECT_EQ(world.Links().size(), 4u);
    for (auto* mass : masses)
        world.PointMasses().emplace_back(mass);
    Frames(200);
    Engine::Vector3 start = masses.front()->Transform().Position();
    EXPECT_NEAR(start.x, 0.0f, 1e-4f);
    EXPECT_NEAR(start.y, 2.0f, 1e-4f);
    EXPECT_LT(masses.back()->CurrentPosition.y, 1.0f) << "the free end has fallen";
}
