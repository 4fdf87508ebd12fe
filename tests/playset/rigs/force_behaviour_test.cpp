// Force behaviours push a rig through its force and torque routers, with clocks that advance one fixed step
// per update.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/force_routing.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/behaviours/force_behaviours.h"

using namespace KavoPlayset::Core;
using namespace KavoPlayset::Rigs::Behaviours;
using Engine::Node;
using Engine::Vector2;

namespace {

constexpr float STEP = 0.02f;  // seconds

/// Writes down every force and torque it is handed.
class PushRecorder final : public Engine::Component, public IForceable, public ITorqueable {
public:
    static void Describe(Engine::Schema<PushRecorder>&) {}
    void ApplyForce(Vector2 force) override { Forces.push_back(force); }
    void ApplyTorque(float torque) override { Torques.push_back(torque); }
    std::vector<Vector2> Forces;
    std::vector<float> Torques;
};

ENGINE_REGISTER(PushRecorder, "Tests.PushRecorder");

/// A node with a recorder behind a force router and a torque router.
struct Pushed {
    Node& Root = Node::Create("Rig");
    PushRecorder& Recorder = Root.AddComponent<PushRecorder>();

    Pushed() {
        Engine::Time::SetFixedDeltaTime(STEP);
        Root.AddComponent<ForceRouting>().SetTarget(&Recorder);
        Root.AddComponent<TorqueRouting>().SetTarget(&Recorder);
    }
};

}  // namespace

TEST(PeriodicForce, PushesEachWayOnlyDuringTheDutyCycleOfEachHalfCycle) {
    Pushed rig;
    PeriodicForce& force = rig.Root.AddComponent<PeriodicForce>();
    force.SetAxisAngle(90.0f);
    force.SetWave(0.1f, 1.0f, 0.25f);
    struct Case {
        float phase;
        float push;  // along the axis, 0 for none
    };
    const Case cases[] = {{0.0f, 0.1f},   {0.2f, 0.1f},   {0.25f, 0.0f}, {0.4f, 0.0f}, {0.5f, 0.1f},
                          {0.55f, -0.1f}, {0.74f, -0.1f}, {0.75f, 0.0f}, {0.9f, 0.0f}};
    for (const Case& c : cases) {
        rig.Recorder.Forces.clear();
        force.SetPhase(c.phase);
        force.ApplyMotion();
        if (c.push == 0.0f) {
            EXPECT_TRUE(rig.Recorder.Forces.empty()) << c.phase;
            continue;
        }
        ASSERT_EQ(rig.Recorder.Forces.size(), 1u) << c.phase;
        EXPECT_NEAR(rig.Recorder.Forces[0].x, 0.0f, 1e-6f);
        EXPECT_NEAR(rig.Recorder.Forces[0].y, c.push, 1e-6f) << c.phase;
    }
    force.SetPhase(0.99f);
    force.UpdateBehaviour();  // one fixed step of a cycle a second, wrapped past 1
    EXPECT_NEAR(force.Phase(), 0.01f, 1e-5f);

    // The axis is fixed at first use; a duty cycle of a half pushes at every update.
    force.SetAxisAngle(0.0f);
    force.SetWave(0.1f, 1.0f, 0.5f);
    rig.Recorder.Forces.clear();
    for (float phase : {0.28f, 0.68f}) {
        force.SetPhase(phase);
        force.UpdateBehaviour();
    }
    ASSERT_EQ(rig.Recorder.Forces.size(), 2u);
    EXPECT_NEAR(rig.Recorder.Forces[1].y, -0.1f, 1e-6f);
}

TEST(PeriodicTorque, TwistsEachWayAndStartsFromItsStartPhaseWhenEnabled) {
    Pushed rig;
    rig.Root.SetActive(false);
    PeriodicTorque& torque = rig.Root.AddComponent<PeriodicTorque>();
    torque.SetWave(0.05f, 0.5f, 0.5f);
    torque.SetStartPhase(0.7f, false);
    rig.Root.SetActive(true);
    EXPECT_EQ(torque.Phase(), 0.7f);
    torque.UpdateBehaviour();
    EXPECT_EQ(rig.Recorder.Torques, (std::vector<float>{-0.05f}));
    torque.Deactivate();
    torque.Activate();
    EXPECT_NEAR(torque.Phase(), 0.71f, 1e-6f);  // the phase runs on across activations
}

TEST(Impulse, PushesOnceAtEveryActivation) {
    Pushed rig;
    Impulse& impulse = rig.Root.AddComponent<Impulse>();
    impulse.SetAngle(180.0f);
    impulse.SetMagnitude(0.5f);
    impulse.Activate();
    impulse.UpdateBehaviour();
    impulse.Activate();
    ASSERT_EQ(rig.Recorder.Forces.size(), 2u);
    EXPECT_NEAR(rig.Recorder.Forces[1].x, -0.5f, 1e-6f);
    EXPECT_NEAR(rig.Recorder.Forces[1].y, 0.0f, 1e-6f);
}

TEST(LerpingForce, BlendsOverItsDurationAndRestartsAtActivation) {
    Pushed rig;
    LerpingForce& lerp = rig.Root.AddComponent<LerpingForce>();
    lerp.Reset();  // authoring defaults: a small upward push for 0.15 s
    lerp.Activate();
    for (int i = 0; i < 12; ++i)
        lerp.UpdateBehaviour();
    EXPECT_EQ(rig.Recorder.Forces.size(), 8u);
    EXPECT_NEAR(rig.Recorder.Forces[0].y, 0.0045f, 1e-7f);

    lerp.SetDuration(0.1f);
    lerp.SetStart(0.0f, 0.01f);
    lerp.SetEnd(0.0f, 0.03f);
    lerp.Activate();
    rig.Recorder.Forces.clear();
    lerp.UpdateBehaviour();
    lerp.UpdateBehaviour();
    EXPECT_NEAR(rig.Recorder.Forces[0].x, 0.014f, 1e-6f);  // a fifth of the way
    EXPECT_NEAR(rig.Recorder.Forces[1].x, 0.018f, 1e-6f);
    lerp.Activate();
    EXPECT_EQ(lerp.ElapsedTime(), 0.0f);
    EXPECT_EQ(lerp.StartForce(), Vector2(0.01f, 0.0f));

    lerp.SetDuration(0.0f);
    lerp.Activate();
    rig.Recorder.Forces.clear();
    lerp.UpdateBehaviour();
    EXPECT_TRUE(rig.Recorder.Forces.empty());
}

TEST(Breathe, AnnouncesSineAccelerationsWithXLeadingYByThePhaseSeparation) {
    Pushed rig;
    Moveable& body = rig.Root.AddComponent<Moveable>();
    rig.Root.SetActive(false);
    Breathe& breathe = rig.Root.AddComponent<Breathe>();
    breathe.SetMotionTarget(&body);
    breathe.SetAmplitude({1.0f, 1.0f}, 0.01f);
    breathe.SetFrequency({1.0f, 1.0f}, 1.25f);  // 1.25 cycles a second: 0.025 of a cycle a step
    breathe.SetPhaseSeparation(0.25f);
    rig.Root.SetActive(true);
    EXPECT_EQ(breathe.Phase(), Vector2(0.25f, 0.0f));
    std::vector<Vector2> seen;
    body.OnDidAccelerate.Subscribe([&](Moveable&, Vector2 a) { seen.push_back(a); });

    for (int i = 0; i < 40; ++i)
        breathe.UpdateBehaviour();
    ASSERT_EQ(seen.size(), 40u);
    EXPECT_EQ(body.Velocity(), Vector2(0.0f));  // announced, never applied
    // A quarter cycle is 10 steps: x now is where y will be 10 steps on.
    for (int i = 0; i + 10 < 40; ++i)
        EXPECT_NEAR(seen[i].x, seen[i + 10].y, 1e-5f) << i;
    EXPECT_NEAR(seen[9].x, 0.0f, 1e-5f);   // x at half a cycle
    EXPECT_NEAR(seen[9].y, 0.01f, 1e-5f);  // y at a quarter
}
