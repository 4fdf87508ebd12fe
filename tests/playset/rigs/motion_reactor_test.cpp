// Motion reactors push their part's spring against every change of their body's velocity, once per change.
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/scaleable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/rigs/motion_reactors.h"
#include "playset/rigs/rigs/part_anchor.h"
#include "playset/rigs/rigs/part_dock.h"

using namespace KavoPlayset::Core;
using namespace KavoPlayset::Rigs;
using Engine::Node;
using Engine::Vector2;

namespace {

// A body with an ear hanging straight down from it: a bone of length 1 on a soft spring.
struct EaredBody {
    Node& Root = Node::Create("Body");
    Moveable& Body = Root.AddComponent<Moveable>();
    Node& Ear = Node::Create("Ear", &Root);
    Rotatable* Bone = nullptr;
    RotationSpring* Spring = nullptr;
    RotatingMotionReactor* Reactor = nullptr;

    EaredBody() {
        Ear.SetActive(false);
        Bone = &Ear.AddComponent<Rotatable>();
        Bone->SetLocalEndPoint({0.0f, -1.0f});
        Spring = &Ear.AddComponent<RotationSpring>();
        Spring->SetStiffness(0.1f);
        Spring->SetRotationLimit(90.0f);
        Reactor = &Ear.AddComponent<RotatingMotionReactor>();
        Ear.SetActive(true);
    }
};

}  // namespace

TEST(MotionReactor, AnAnchorYankingTheBodyPushesTheEarOnceAgainstTheAcceleration) {
    EaredBody rig;
    Node& dockNode = Node::Create("Dock");
    PartDock& dock = dockNode.AddComponent<PartDock>();
    PartAnchor& anchor = rig.Root.AddComponent<PartAnchor>();
    anchor.SetDock(&dock);
    EXPECT_EQ(rig.Reactor->MotionSource(), &rig.Body);
    EXPECT_EQ(rig.Reactor->GetSpring(), rig.Spring);

    dockNode.SetPosition({0.2f, 0.0f, 0.0f});
    dock.UpdateDock();
    // A push of (-0.2, 0) at the tip of a bone hanging down turns it clockwise seen from the front: negative.
    float kick = rig.Bone->AngularVelocity();
    EXPECT_LT(kick, 0.0f);
    dockNode.SetPosition({0.4f, 0.0f, 0.0f});
    dock.UpdateDock();  // the same velocity again: no change, no further push
    EXPECT_EQ(rig.Bone->AngularVelocity(), kick);
}

TEST(MotionReactor, ADisabledReactorIgnoresAccelerationsAndResumesWithoutADoubleSubscription) {
    EaredBody rig;
    rig.Reactor->SetEnabled(false);
    rig.Body.SetVelocity({0.1f, 0.0f});
    EXPECT_EQ(rig.Bone->AngularVelocity(), 0.0f);
    rig.Reactor->SetEnabled(true);
    rig.Reactor->SetEnabled(false);
    rig.Reactor->SetEnabled(true);
    EXPECT_EQ(rig.Body.OnDidAccelerate.Count(), 1u);

    // The same push as from one subscription: compare with a fresh rig.
    EaredBody twin;
    rig.Body.SetVelocity({0.2f, 0.0f});
    twin.Body.SetVelocity({0.1f, 0.0f});
    EXPECT_EQ(rig.Bone->AngularVelocity(), twin.Bone->AngularVelocity());

    // A spring without a body takes the force and does nothing.
    Node& loose = Node::Create("Loose");
    RotationSpring& bodiless = loose.AddComponent<RotationSpring>();
    RotatingMotionReactor& reactor = loose.AddComponent<RotatingMotionReactor>();
    reactor.SetMotionSource(&twin.Body);
    EXPECT_EQ(reactor.GetSpring(), &bodiless);
    EXPECT_NO_THROW(twin.Body.SetVelocity({0.0f, 0.0f}));
}

TEST(MotionReactor, ScalingAndStretchingReactorsPushAlongTheirAxis) {
    Node& root = Node::Create("Body");
    Moveable& body = root.AddComponent<Moveable>();
    Node& belly = Node::Create("Belly", &root);
    belly.SetActive(false);
    Scaleable& scaleable = belly.AddComponent<Scaleable>();
    ScaleSpring& scaleSpring = belly.AddComponent<ScaleSpring>();
    scaleSpring.SetScaleable(&scaleable);
    scaleSpring.SetStiffness(0.1f);
    ScalingMotionReactor& scaling = belly.AddComponent<ScalingMotionReactor>();
    Node& tail = Node::Create("Tail", &root);
    tail.SetActive(false);
    Stretchable& stretchable = tail.AddComponent<Stretchable>();
    StretchSpring& stretchSpring = tail.AddComponent<StretchSpring>();
    stretchSpring.SetStretchable(&stretchable);
    StretchingMotionReactor& stretching = tail.AddComponent<StretchingMotionReactor>();
    belly.SetActive(true);
    tail.SetActive(true);

    body.SetVelocity({0.0f, -0.3f});
    EXPECT_NE(scaleable.ScaleVelocity(), 0.0f);
    EXPECT_NE(stretchable.ScaleVelocity(), 0.0f);

    // Neither takes up a new source while it is off, and both do once on again.
    Moveable& other = Node::Create("Other").AddComponent<Moveable>();
    scaling.SetEnabled(false);
    stretching.SetEnabled(false);
    scaling.SetMotionSource(&other);
    stretching.SetMotionSource(&other);
    EXPECT_EQ(other.OnDidAccelerate.Count(), 0u);
    float resting = scaleable.ScaleVelocity();
    other.SetVelocity({0.0f, 0.5f});
    EXPECT_EQ(scaleable.ScaleVelocity(), resting);
    scaling.SetEnabled(true);
    stretching.SetEnabled(true);
    EXPECT_EQ(other.OnDidAccelerate.Count(), 2u);
}
