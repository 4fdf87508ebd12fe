// Particle effects in a playset: a fresh clone of the template for every play that cleans itself up, effects
// that follow their piece from socket to socket, sub-emitters that pan with the parallax layer, and the triggers
// that play them on sockets, enabling and grabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/grabbable.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/rigs/effects/particle_triggers.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket_fixture.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Effects;

namespace {

constexpr float EPSILON = 1e-4f;
constexpr float FRAME = 1.0f / 60.0f;  // seconds

// Each call steps the whole world, so deferred work such as removing destroyed nodes happens here
// and not between plain statements. 30 frames are half a second, longer than the 0.3 seconds a
// template's particle lives.
void Frames(int count) {
    for (int i = 0; i < count; ++i)
        World::Get().Frame(FRAME);
}

/// An effect template kept under an inactive holder: a root system with one sub-emitter, both with a depth
/// layer on the root.
ParticleSystem& MakeTemplate(float duration = 3.0f) {
    // The holder is made at the first call and the pointer is kept for later calls in the same
    // process, so the templates share one parent.
    static Node* holder = nullptr;
    if (!holder) {
        holder = &Node::Create("Templates");
        holder->SetActive(false);
    }
    Node& node = Node::Create("Sparkle", holder);
    node.AddComponent<KavoUtils::Depth::Layer>();
    auto& root = node.AddComponent<ParticleSystem>();
    Node& sub = Node::Create("Sub", &node);
    auto& subSystem = sub.AddComponent<ParticleSystem>();
    // Root and sub-emitter get equal settings, so tests can check that a change such as a
    // shortened duration reaches both. Looping is off so that an effect can run out, and a start
    // speed of zero keeps a particle where it was emitted, which makes a shift by the parallax
    // stand out.
    for (ParticleSystem* system : {&root, &subSystem}) {
        system->SetPlayOnWake(false);
        system->SetLooping(false);
        system->SetDuration(duration);
        system->SetRateOverTime(20.0f);
        system->SetStartLifetime({0.3f, 0.3f});
        system->SetStartSpeed({0.0f, 0.0f});
    }
    return root;
}

/// A parallax world whose root pans, with a layered node under it that carries the particles.
struct Playset {
    // Members are initialised in the order they are declared, so World has to stay first: the
    // components and the holder below are made on it.
    Node& World = Node::Create("World");
    Parallax::ParallaxTransform& Parallax = World.AddComponent<Parallax::ParallaxTransform>();
    Parallax::ParallaxProjector& Projector = World.AddComponent<Parallax::ParallaxProjector>();
    KavoUtils::Depth::Layer& WorldLayer = World.AddComponent<KavoUtils::Depth::Layer>();
    Node& Holder = Node::Create("Effects", &World);
    ParallaxParticles* Particles = nullptr;

    explicit Playset(ParticleSystem* effect, bool fix = false) {
        // The holder is off while the template and the fix flag are set, so the component meets
        // its first enabling with both in place.
        Holder.SetActive(false);
        auto& layer = Holder.AddComponent<KavoUtils::Depth::Layer>();
        Particles = &Holder.AddComponent<ParallaxParticles>();
        Particles->SetParticleSystem(effect);
        Particles->SetFixSubEmitterParallax(fix);
        Holder.SetActive(true);
        WorldLayer.Add(layer);
    }
    /// The clones under the holder.
    std::vector<Node*> Clones() const {
        // Clones are told from other children by their name, which ends in the holder's name. A
        // clone marked for destruction stays a child until a frame removes it, so it is left out
        // here, while ChildCount still includes it.
        std::vector<Node*> found;
        for (size_t i = 0; i < Holder.ChildCount(); ++i)
            if (Holder.Child(i).Name() == "Particle : Effects" && !Holder.Child(i).IsMarkedForDestroy())
                found.push_back(&Holder.Child(i));
        return found;
    }
};

std::shared_ptr<KavoTouch::Touch> Finger(int id) {
    return std::make_shared<KavoTouch::Touch>(id, Time::Now());
}

}  // namespace

TEST(ParallaxParticles, EachPlayIsAFreshCloneThatRunsOutAndRemovesItself) {
    Playset playset(&MakeTemplate());
    playset.Particles->Play();
    ASSERT_EQ(playset.Clones().size(), 1u);
    ParticleSystem* first = playset.Particles->CurrentSystem();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsEmitting());
    // A custom space tied to the parallax node means the particles are simulated relative to World
    // and pan with it, though the clone itself hangs under the holder.
    EXPECT_EQ(first->SimulationSpace(), ParticleSpace::Custom);
    EXPECT_EQ(first->CustomSimulationSpace().Get(), &playset.World);      // the parallax node above
    EXPECT_EQ(Vector2(first->GetNode().LocalPosition()), Vector2(0.0f));  // its depth comes from its layer
    EXPECT_NE(first->GetNode().GetComponent<WaitAndDestroyParticleSystem>(), nullptr);
    Frames(10);

    // A second play stops the first clone's emission but does not remove it: both are counted
    // until the old particles have died.
    playset.Particles->Play();
    ParticleSystem* second = playset.Particles->CurrentSystem();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->IsEmitting());
    EXPECT_TRUE(second->IsEmitting());
    EXPECT_EQ(playset.Clones().size(), 2u);
    Frames(30);  // the first clone's particles are gone
    EXPECT_EQ(playset.Clones().size(), 1u);
    playset.Particles->Stop();
    Frames(30);
    EXPECT_TRUE(playset.Clones().empty());
    EXPECT_EQ(playset.Particles->CurrentSystem(), nullptr);
}

TEST(ParallaxParticles, WhatCannotBeMadeIsNotPlayed) {
    Playset missing(nullptr);
    missing.Particles->Play();
    EXPECT_EQ(missing.Particles->CurrentSystem(), nullptr);
    EXPECT_TRUE(missing.Clones().empty());

    ParticleSystem& flat = MakeTemplate();
    // The layer is destroyed at once because an ordinary Destroy waits for a frame, and the play
    // below would still find the layer on the template.
    Node::DestroyImmediate(*flat.GetNode().GetComponent<KavoUtils::Depth::Layer>());
    Playset layerless(&flat);
    layerless.Particles->Play();
    EXPECT_EQ(layerless.Particles->CurrentSystem(), nullptr);
    EXPECT_TRUE(layerless.Clones().empty());  // made, refused and destroyed: nothing would ever remove it
    Frames(1);
    EXPECT_EQ(layerless.Holder.ChildCount(), 0u);

    Playset disabled(&MakeTemplate());
    disabled.Particles->SetEnabled(false);
    disabled.Particles->Play();
    EXPECT_TRUE(disabled.Clones().empty());
}

TEST(ParallaxParticles, AnEffectStaysWherethePieceLeftAndGoesOnAtItsNewSocketForTheTimeLeft) {
    ParticleSystem& effect = MakeTemplate(3.0f);
    SocketTesting::TestPiece& piece = SocketTesting::MakePiece("Cake");
    Sockets::Socket& plate = SocketTesting::MakeSocket("Plate");
    Sockets::Socket& table = SocketTesting::MakeSocket("Table", nullptr, {4.0f, 0.0f});
    // The piece is seated before the effect component is enabled, so the first play starts at the
    // plate and the later attach is a change of socket.
    plate.Attach(&piece);
    Node& holder = Node::Create("Effects", &piece.GetNode());
    holder.SetActive(false);
    holder.AddComponent<KavoUtils::Depth::Layer>();
    auto& particles = holder.AddComponent<ParallaxParticles>();
    particles.SetParticleSystem(&effect);
    particles.SetSocketable(piece.GetSocketable());
    holder.SetActive(true);
    piece.GetSocketable()->GetLayer()->Add(*holder.GetComponent<KavoUtils::Depth::Layer>());

    particles.Play();
    ParticleSystem* old = particles.CurrentSystem();
    // The clone made at the table then gets 3 - 2 = 1 second as its duration; the tolerance of
    // 0.05 below is three frames.
    Frames(120);  // two of its three seconds
    table.Attach(&piece);
    // The old clone moves under the plate's node and stops emitting, so its living particles
    // finish where the piece was.
    EXPECT_EQ(old->GetNode().Parent(), &plate.GetNode());
    EXPECT_FALSE(old->IsEmitting());
    ParticleSystem* fresh = particles.CurrentSystem();
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->GetNode().Parent(), &holder);
    EXPECT_NEAR(fresh->Duration(), 1.0f, 0.05f);
    EXPECT_TRUE(fresh->IsEmitting());
    std::vector<ParticleSystem*> subs = fresh->GetNode().GetComponentsInChildren<ParticleSystem>(true);
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_NEAR(subs[1]->Duration(), 1.0f, 0.05f);

    // 62 frames are about 1.03 seconds: past the 1 second duration, but short of the further 0.3
    // seconds the last particles live. The clone therefore still exists, and the pointer compared
    // below still refers to it.
    Frames(62);  // the effect has run its time; its last particles still live
    plate.Attach(&piece);
    EXPECT_EQ(particles.CurrentSystem(), fresh);  // no time left: no new clone
}

TEST(ParallaxParticles, WithTheFixSubEmitterParticlesPanWithTheParallaxNode) {
    Playset playset(&MakeTemplate(), true);
    playset.Particles->Play();
    ParticleSystem* root = playset.Particles->CurrentSystem();
    std::vector<ParticleSystem*> systems = root->GetNode().GetComponentsInChildren<ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 2u);
    ParticleSystem& sub = *systems[1];
    EXPECT_EQ(sub.SimulationSpace(), ParticleSpace::World);
    EXPECT_EQ(playset.Particles->SubEmitters().size(), 1u);
    // Emitting by hand gives four particles at once, without a frame. Nothing else moves between
    // the two reads, so the difference is the pan alone.
    sub.Emit(4);
    std::vector<Particle> before(4);
    ASSERT_EQ(sub.GetParticles(before), 4);

    playset.Projector.SetParallaxPosition({2.0f, 0.0f});  // the world pans 2 units to the left
    std::vector<Particle> after(4);
    ASSERT_EQ(sub.GetParticles(after), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].Position.x, before[i].Position.x - 2.0f, EPSILON) << i;
        EXPECT_NEAR(after[i].Position.y, before[i].Position.y, EPSILON) << i;
    }
    // Enabling again does not resume the fix; the next play does.
    playset.Particles->SetEnabled(false);
    playset.Particles->SetEnabled(true);
    sub.GetParticles(before);
    playset.Projector.SetParallaxPosition({3.0f, 0.0f});
    sub.GetParticles(after);
    EXPECT_NEAR(after[0].Position.x, before[0].Position.x, EPSILON);

    // Sub-emitters of clones that ran out and removed themselves are dropped at the next play; a clone stopped
    // before it saw a frame goes too.
    playset.Particles->Play();
    // Two, because no frame has run since the first clone was replaced, so its sub-emitter is
    // still listed beside the new one's.
    EXPECT_EQ(playset.Particles->SubEmitters().size(), 2u);
    playset.Particles->Stop();
    Frames(300);
    ASSERT_TRUE(playset.Clones().empty());
    playset.Particles->Play();
    // If the play did not drop the two dead entries, this would be 3.
    EXPECT_EQ(playset.Particles->SubEmitters().size(), 1u);
    ParticleSystem& fresh =
        *playset.Particles->CurrentSystem()->GetNode().GetComponentsInChildren<ParticleSystem>(true)[1];
    fresh.Emit(4);
    fresh.GetParticles(before);
    // The pan of 3.5 - 3 = 0.5 moves the new clone's particles 0.5 to the left, so the play has
    // switched the fix back on.
    playset.Projector.SetParallaxPosition({3.5f, 0.0f});
    fresh.GetParticles(after);
    EXPECT_NEAR(after[0].Position.x, before[0].Position.x - 0.5f, EPSILON);
}

TEST(ParticleTriggers, GrabsCountUpAndOnlyTheLastReleaseRunsTheReleaseTrigger) {
    Playset playset(&MakeTemplate());
    Sockets::Socket& shelf = SocketTesting::MakeSocket("Shelf");
    SocketTesting::TestPiece& star = SocketTesting::MakePiece("Star");
    auto& starGrabbable = star.GetNode().AddComponent<Core::Grabbable>();
    Node& node = Node::Create("Wand");
    auto& wand = node.AddComponent<Core::Grabbable>();
    node.SetActive(false);
    auto& trigger = node.AddComponent<ParticlesOnGrab>();
    trigger.Grabbable = &wand;
    trigger.GrabbableSockets = {&shelf};
    trigger.TriggerOnGrab = ParticlesOnGrab::TriggerType::Play;
    trigger.TriggerOnRelease = ParticlesOnGrab::TriggerType::Stop;
    trigger.SetParallaxParticles(playset.Particles);
    node.SetActive(true);
    shelf.Attach(&star);
    Camera& camera = SocketTesting::MakeCamera();

    auto one = Finger(1);
    auto two = Finger(2);
    wand.Grab(&camera, one);
    starGrabbable.Grab(&camera, two);
    EXPECT_EQ(trigger.GrabCount(), 2);
    EXPECT_EQ(playset.Clones().size(), 2u);  // the grab trigger ran at each grab
    // The count goes from 2 to 1 and the release trigger is held back, so the effect runs on; the
    // second release takes it to 0 and runs Stop.
    wand.Release(one);
    EXPECT_EQ(trigger.GrabCount(), 1);
    EXPECT_TRUE(playset.Particles->CurrentSystem()->IsEmitting());
    starGrabbable.Release(two);
    EXPECT_EQ(trigger.GrabCount(), 0);
    EXPECT_FALSE(playset.Particles->CurrentSystem()->IsEmitting());

    // A release with nothing counted as held still runs the release trigger.
    wand.Grab(&camera, one);
    // The grab raised the count to 1 and played a new clone; the count is then cleared by hand.
    // The release leaves it at 0 instead of -1 and still stops that clone.
    trigger.SetGrabCount(0);
    wand.Release(one);
    EXPECT_EQ(trigger.GrabCount(), 0);
    EXPECT_FALSE(playset.Particles->CurrentSystem()->IsEmitting());
}

TEST(ParticleTriggers, SeatedPiecesKeepTheirHandlersWhileDisabledAndLeavingCountsAsARelease) {
    Playset playset(&MakeTemplate());
    Sockets::Socket& shelf = SocketTesting::MakeSocket("Shelf");
    Node& node = Node::Create("Glitter");
    node.SetActive(false);
    auto& trigger = node.AddComponent<ParticlesOnGrab>();
    trigger.GrabbableSockets = {&shelf};
    trigger.TriggerOnGrab = ParticlesOnGrab::TriggerType::Play;
    trigger.TriggerOnRelease = ParticlesOnGrab::TriggerType::Pause;
    trigger.SetParallaxParticles(playset.Particles);
    node.SetActive(true);
    Camera& camera = SocketTesting::MakeCamera();
    SocketTesting::TestPiece& piece = SocketTesting::MakePiece("Star");
    auto& grabbable = piece.GetNode().AddComponent<Core::Grabbable>();
    shelf.Attach(&piece);

    // Disabling the trigger leaves its handlers on the seated piece, so the grab below is counted
    // and plays a clone. The effect component is a separate switch and is still enabled.
    trigger.SetEnabled(false);
    auto finger = Finger(2);
    grabbable.Grab(&camera, finger);
    EXPECT_EQ(trigger.GrabCount(), 1);
    EXPECT_EQ(playset.Clones().size(), 1u);
    trigger.SetEnabled(true);
    // The piece leaves while it is still held. Counting that as a release takes the count from 1
    // to 0 and runs Pause; otherwise it would stay at 1, since the handlers come off with the
    // piece.
    shelf.Detach(&piece);
    EXPECT_EQ(trigger.GrabCount(), 0);
    EXPECT_TRUE(playset.Particles->CurrentSystem()->IsPaused());
    grabbable.Release(finger);  // its handlers went with it
    grabbable.Grab(&camera, finger);
    EXPECT_EQ(trigger.GrabCount(), 0);
    EXPECT_EQ(playset.Clones().size(), 1u);
}

TEST(ParticleTriggers, EnablingPlaysUnlessUnarmedAndSocketsPlayAndStop) {
    Playset playset(&MakeTemplate());
    Node& node = Node::Create("Lamp");
    node.SetActive(false);
    auto& onEnable = node.AddComponent<ParticlesOnEnable>();
    onEnable.TriggerOnEnable = ParticlesOnEnable::TriggerType::Play;
    onEnable.TriggerOnDisable = ParticlesOnEnable::TriggerType::Stop;
    onEnable.SetParallaxParticles(playset.Particles);
    node.SetActive(true);
    EXPECT_EQ(playset.Clones().size(), 1u);
    onEnable.SetEnabled(false);
    EXPECT_FALSE(playset.Particles->CurrentSystem()->IsEmitting());
    onEnable.SetEnabled(true);
    // The clone made first has stopped but is still counted, as no frame runs in this test. The
    // expected 1, 2 and 3 are therefore the number of plays so far.
    EXPECT_EQ(playset.Clones().size(), 2u);
    onEnable.SetEnabled(false);
    onEnable.SetUnarmed(true);
    onEnable.SetEnabled(true);  // skipped once
    EXPECT_EQ(playset.Clones().size(), 2u);

    Sockets::Socket& nest = SocketTesting::MakeSocket("Nest");
    // The watcher is a child of the socket's node and is given no socket by hand; the component
    // finds the one above it.
    Node& watcher = Node::Create("Watcher", &nest.GetNode());
    watcher.SetActive(false);
    auto& onAttach = watcher.AddComponent<ParticlesOnAttach>();
    onAttach.OnAttach = ParticlesOnAttach::TriggerType::Play;
    onAttach.OnDetach = ParticlesOnAttach::TriggerType::Stop;
    onAttach.SetParallaxParticles(playset.Particles);
    watcher.SetActive(true);
    EXPECT_EQ(onAttach.GetSocket(), &nest);
    SocketTesting::TestPiece& egg = SocketTesting::MakePiece("Egg");
    nest.Attach(&egg);
    EXPECT_EQ(playset.Clones().size(), 3u);
    EXPECT_TRUE(playset.Particles->CurrentSystem()->IsEmitting());
    nest.Detach(&egg);
    EXPECT_FALSE(playset.Particles->CurrentSystem()->IsEmitting());
}

TEST(ParticleGiver, GivesAPieceItsOwnParticlesAndReplaysThemWhileTheTemplateIsTheSame) {
    ParticleSystem& effect = MakeTemplate();
    Playset source(&effect);
    Sockets::Socket& oven = SocketTesting::MakeSocket("Oven");
    Node& node = Node::Create("Giver", &oven.GetNode());
    node.SetActive(false);
    auto& giver = node.AddComponent<ParticleGiver>();
    giver.OnAttach = ParticleGiver::TriggerType::Give;
    giver.SetParallaxParticles(source.Particles);
    node.SetActive(true);
    SocketTesting::TestPiece& bun = SocketTesting::MakePiece("Bun");
    Node& bunNode = bun.GetNode();
    // Another layer is put into the bun's layer first, so index 0 below shows that the given
    // particles are placed ahead of what was there and not just added to an empty list.
    Node& front = Node::Create("Icing", &bunNode);
    bun.GetSocketable()->GetLayer()->Add(front.AddComponent<KavoUtils::Depth::Layer>());

    oven.Attach(&bun);
    Node* given = bunNode.Find("Sparkle particle system from: Giver");
    ASSERT_NE(given, nullptr);
    auto* particles = given->GetComponent<ParallaxParticles>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->GetSocketable(), bun.GetSocketable());
    EXPECT_NE(particles->CurrentSystem(), nullptr);
    EXPECT_EQ(bun.GetSocketable()->GetLayer()->IndexOf(*given->GetComponent<KavoUtils::Depth::Layer>()), 0);

    ParticleSystem* firstPlay = particles->CurrentSystem();
    oven.Detach(&bun);
    oven.Attach(&bun);
    EXPECT_EQ(bunNode.Find("Sparkle particle system from: Giver"), given);
    EXPECT_NE(particles->CurrentSystem(), firstPlay);  // the same component played again

    // The new template is also named Sparkle, so reuse goes by the particle system itself and not
    // by its name.
    source.Particles->SetParticleSystem(&MakeTemplate());
    oven.Detach(&bun);
    oven.Attach(&bun);
    int givenCount = 0;
    for (size_t i = 0; i < bunNode.ChildCount(); ++i)
        givenCount += bunNode.Child(i).Name() == "Sparkle particle system from: Giver";
    EXPECT_EQ(givenCount, 2);
    // The list is reached through the class, not through one giver, and pairs a piece with its
    // particles. The bun has one entry although it carries two given nodes: the new particles took
    // the older ones' place. Being a reference, map shows the later changes too.
    auto& map = ParticleGiver::GivenParticles();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_NE(map[0].second.Get(), particles);

    // An entry whose particles are gone is dropped when the next piece is given some.
    Node::Destroy(map[0].second->GetNode());
    Frames(1);
    SocketTesting::TestPiece& roll = SocketTesting::MakePiece("Roll");
    oven.Detach(&bun);
    oven.Attach(&roll);
    // The bun's entry went and the roll's came, so the size is 1 again and not 2.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].first.Get(), roll.GetSocketable());
}
