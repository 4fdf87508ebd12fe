// Dispensers that keep a slot stocked from SKU lists, and slots that turn one piece into another.
#include "foundation/depth/layer.h"
#include "foundation/touch/touch.h"
#include "pieces_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/spawners/map_piece_spawner.h"
#include "playset/pieces/spawners/piece_spawner.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/hand_and_air_acceptors.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_scale_spring.h"
#include "playset/sockets/socket_snapper.h"
#include "support/log_capture.h"

using namespace KavoPlayset::Pieces;
using namespace PieceTesting;
using KavoPlayset::Sockets::Socket;

namespace {

/// A dispenser slot under a driver, choosing between a regular and a special list.
struct Dispenser {
    Stock stock;
    // Member initialisers run before the constructor's body, so the manager exists by the time the
    // body switches Root on and the dispenser's driver is enabled.
    KavoPlayset::Spots::SpotManager& Spots =
        Engine::Node::Create("Spots").AddComponent<KavoPlayset::Spots::SpotManager>();
    Engine::Node& Root = Engine::Node::Create("Dispenser");
    PieceSpawnerLists* Lists = nullptr;
    PieceSpawner* Spawner = nullptr;
    Socket* Slot = nullptr;

    // The rarity is the number of regular pieces between two special ones. A supply of 0 gives a
    // list whose kinds are known but cannot be delivered.
    Dispenser(const std::vector<std::string>& regular, const std::vector<std::string>& special, int rarity, float delay,
              int supply = 10, int specialSupply = 10) {
        for (const std::string& sku : regular)
            stock.Entry(sku + "s", supply, {sku});
        for (const std::string& sku : special)
            stock.Entry(sku + "s", specialSupply, {sku});
        stock.Open();
        // Everything below is wired up while Root is inactive, so no component is enabled before
        // its lists, slot and delay are set.
        Root.SetActive(false);
        auto& regularSpawner = Engine::Node::Create("Regular", &Root).AddComponent<ListPieceSpawner>();
        regularSpawner.SetSKUList(&MakeList("RegularList", regular, &Root));
        auto& specialSpawner = Engine::Node::Create("Special", &Root).AddComponent<ListPieceSpawner>();
        specialSpawner.SetSKUList(&MakeList("SpecialList", special, &Root));
        Lists = &Root.AddComponent<PieceSpawnerLists>();
        Lists->SetSpawners(&regularSpawner, &specialSpawner, rarity);
        Slot = &MakeSocket("Slot", &Root, {3.0f, 1.0f});
        auto& spring = Slot->GetNode().AddComponent<KavoPlayset::Sockets::SocketScaleSpring>();
        spring.SetStiffness(0.2f);
        spring.SetDamping(0.3f);
        Spawner = &Slot->GetNode().AddComponent<PieceSpawner>();
        Spawner->SetSpawnDelay(delay);
        Root.AddComponent<PieceSpawnerDriver>();
        Root.SetActive(true);
    }
    /// One frame of the spots' step; returns what stands in the slot.
    std::string Step() {
        // Only the spot drivers are run, not a whole frame, so one call is one tick of the
        // spawner's delay. An empty slot gives a null piece, which is reported as "none".
        Spots.UpdateDrivers();
        return NameOf(dynamic_cast<IPiece*>(Slot->GetFirstContent()));
    }
    /// Takes the slot's piece back into the inventory.
    void Empty() { stock.Manager.StashPiece(dynamic_cast<IPiece*>(Slot->GetFirstContent())); }
};

}  // namespace

TEST(PieceSpawner, WithNoDelayAPieceGrowsInOnTheFirstFrameTheSlotIsEmpty) {
    Dispenser dispenser({"Ball"}, {}, 5, 0.0f);
    EXPECT_EQ(dispenser.Step(), "Ball");
    // The piece counts as being in the slot at once, while the slot's scale starts near zero.
    // Content and size are therefore checked separately.
    EXPECT_LT(dispenser.Slot->Scale(), 0.05f);
    // The socket's spring grows it back towards full size, frame by frame.
    for (int i = 0; i < 5; ++i)
        dispenser.Step();
    EXPECT_GT(dispenser.Slot->Scale(), 0.5f);
}

TEST(PieceSpawnerLists, WithRarityTwoEveryThirdPieceIsSpecial) {
    Dispenser dispenser({"Ball", "Block"}, {"Star"}, 2, 0.0f);
    std::vector<std::string> spawned;
    // The count starts at 2 and each regular piece lowers it: Ball leaves 1, Block leaves 0, then
    // Star comes and sets it back to 2. Emptying the slot after each step lets the next step spawn
    // again.
    for (int i = 0; i < 6; ++i) {
        spawned.push_back(dispenser.Step());
        dispenser.Empty();
    }
    EXPECT_EQ(spawned, (std::vector<std::string>{"Ball", "Block", "Star", "Ball", "Block", "Star"}));
}

TEST(PieceSpawnerLists, ListsThatCannotDeliverLeaveTheCountAlone) {
    Dispenser dispenser({"Ball", "Block"}, {}, 3, 0.0f, 0);
    EXPECT_EQ(dispenser.Step(), "none");
    // Only a delivered piece lowers the count. A failed try leaves it at the full rarity of 3, so
    // an empty stock does not bring the special piece closer.
    EXPECT_EQ(dispenser.Lists->SpawnsUntilSpecial(), 3);
}

TEST(PieceSpawnerLists, ASpecialPieceThatIsNotInStockIsTriedFirstAgainUntilItComes) {
    Dispenser dispenser({"Ball"}, {"Star"}, 1, 0.0f, 10, 0);
    std::vector<std::string> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(dispenser.Step());
        dispenser.Empty();
    }
    EXPECT_EQ(spawned, (std::vector<std::string>{"Ball", "Ball", "Ball"}));
    // The first Ball takes the count from 1 to 0. From then on Star is tried first, fails, and a
    // Ball comes in its place, lowering the count to -1 and then -2. The count may therefore go
    // below zero, and the special piece is due at zero or less.
    EXPECT_EQ(dispenser.Lists->SpawnsUntilSpecial(), -2);
    // Stashing one new Star raises its supply from 0 to 1. The next step finds it, and the count
    // returns to the rarity of 1 instead of going on from -2.
    dispenser.stock.Manager.StashPiece(&MakePiece("Star", "Star"));
    EXPECT_EQ(dispenser.Step(), "Star");
    EXPECT_EQ(dispenser.Lists->SpawnsUntilSpecial(), 1);
}

TEST(PieceSpawner, TakingThePieceOutRestartsTheDelayCountedInFixedSteps) {
    float step = Engine::Time::FixedDeltaTime();
    // A delay of two and a half steps falls clear of a step's edge, so rounding cannot shift the
    // result: the elapsed time is too short after steps 1 and 2 and long enough at step 3.
    Dispenser dispenser({"Ball"}, {}, 5, 2.5f * step);
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(dispenser.Step());
    EXPECT_EQ(frames, (std::vector<std::string>{"none", "none", "Ball"}));
    // While the slot is full the timer stands still.
    for (int i = 0; i < 5; ++i)
        dispenser.Step();
    // If the timer ran on while the slot was full, the delay would already be over when the piece
    // is taken, and the next one would appear at once.
    EXPECT_FLOAT_EQ(dispenser.Spawner->TimeSinceSpawn(), 0.0f);

    // The piece is detached but not stashed, so this shows that leaving the slot is enough to
    // start the count. The same three-step pattern has to follow.
    dispenser.Slot->Detach(dispenser.Slot->GetFirstContent());
    frames.clear();
    for (int i = 0; i < 3; ++i)
        frames.push_back(dispenser.Step());
    EXPECT_EQ(frames, (std::vector<std::string>{"none", "none", "Ball"}));
}

namespace {

/// A transforming slot: seeds become sprouts after a short delay.
struct Planter {
    Stock stock;
    Engine::Node& Root = Engine::Node::Create("Planter");
    Socket* Slot = nullptr;
    MapPieceSpawnerDriver* Driver = nullptr;
    Engine::Camera& Camera = Engine::Node::Create("Camera").AddComponent<Engine::Camera>();

    /// Sprouts without a top of their own have nowhere to carry what was stacked on the seed.
    explicit Planter(bool sproutsHaveTops = true) {
        // Pieces listed by name in an entry come with a top that others can be stacked on. The
        // sprout without a top is made by hand under its entry's node instead, leaving out the
        // flag that gives a piece its socket.
        stock.Entry("Seeds", 5, {"Seed"});
        if (sproutsHaveTops)
            stock.Entry("Sprouts", 5, {"Sprout"});
        else
            MakePiece("Sprout", "Sprout", &stock.Entry("Sprouts", 5, {}).GetNode());
        stock.Entry("Bees", 5, {"Bee"});
        stock.Open();
        Root.SetActive(false);
        Slot = &MakeSocket("Slot", &Root, {0.0f, 2.0f});
        // The slot needs to be moveable because the driver bounces the slot itself when a piece
        // lands.
        Slot->GetNode().AddComponent<KavoPlayset::Core::Moveable>();
        Slot->GetNode().AddComponent<KavoPlayset::Sockets::SocketSnapper>().SetAnchorType(
            "KavoPlayset.Core.FootAnchor");
        Root.AddComponent<KavoPlayset::Sockets::SnappingForce>();
        // The mapping is a child of the map's node and is complete before Root is switched on,
        // like the rest of the planter.
        Engine::Node& mapNode = Engine::Node::Create("Map", &Root);
        auto& mapping = Engine::Node::Create("SeedToSprout", &mapNode).AddComponent<PieceSKUMapping>();
        mapping.SetInput("Seed");
        mapping.SetOutput("Sprout");
        mapNode.AddComponent<PieceSKUMap>();
        Root.AddComponent<MapPieceSpawner>();
        Driver = &Root.AddComponent<MapPieceSpawnerDriver>();
        Driver->SetSpring(1.0f, 0.1f, 0.2f);
        // The tests wait a full second to be well past this half second.
        Driver->SetDelay(0.5f);
        Root.SetActive(true);
        Frame();  // the driver takes the slot's rest point at its start
    }
    /// A piece from the stock that a finger can hold; with feet, the slot snaps it in by them.
    IPiece* Take(const std::string& sku, bool withFeet = false) {
        IPiece* piece = stock.Manager.GetPiece(sku);
        Engine::Node& node = dynamic_cast<Piece*>(piece)->GetNode();
        // The piece is made grabbable here because the driver's wait for a release depends on it
        // being held, and the tests grab it through this component.
        node.AddComponent<KavoPlayset::Core::Grabbable>();
        if (withFeet) {
            Engine::Node::Create("Foot", &node).AddComponent<KavoPlayset::Core::FootAnchor>();
            node.AddComponent<KavoPlayset::Core::Alignable>();
        }
        return piece;
    }
    // This moves the clock without running a frame. No driver acts in between, so a test has to
    // call UpdateDriver itself to see what the elapsed time brings about.
    void Wait(float seconds) { Engine::Time::SetFixedTime(Engine::Time::FixedTimeDouble() + seconds); }
    std::string InSlot() const { return NameOf(dynamic_cast<IPiece*>(Slot->GetFirstContent())); }
};

}  // namespace

TEST(MapPieceSpawner, AHeldSeedWaitsForItsReleaseAndWhatWasStackedOnItMovesOntoTheSprout) {
    Planter planter;
    IPiece* seed = planter.Take("Seed");
    IPiece* bee = planter.Take("Bee");
    // The bee is stacked before the seed goes into the slot, so it arrives with the seed and the
    // swap has to find it a new place.
    seed->GetSocket()->Attach(bee);
    planter.Slot->Attach(seed);
    EXPECT_TRUE(planter.Driver->IsArmed());

    auto touch = std::make_shared<KavoTouch::Touch>(1, Engine::Time::Now());
    seed->GetGrabbable()->Grab(&planter.Camera, touch);
    // One second is past the delay of 0.5, so only the finger holding the seed keeps the swap
    // back. The slot stays armed and does not give up.
    planter.Wait(1.0f);
    planter.Driver->UpdateDriver();
    EXPECT_EQ(planter.InSlot(), "Seed");
    EXPECT_TRUE(planter.Driver->IsArmed());

    seed->GetGrabbable()->Release(touch);
    // The delay was over before the release and is not counted again, so the first update after it
    // makes the swap without another wait.
    planter.Driver->UpdateDriver();
    EXPECT_FALSE(planter.Driver->IsArmed());
    ASSERT_EQ(planter.InSlot(), "Sprout");
    auto* sprout = dynamic_cast<IPiece*>(planter.Slot->GetFirstContent());
    // This compares pointers: it is the same bee that was stacked on the seed, not a new one from
    // the stock.
    EXPECT_EQ(sprout->GetSocket()->GetFirstContent(), bee);
    // Taking the seed lowered its supply from 5 to 4, and stashing it in the swap brings it back
    // to 5. The sprout now in the slot is the one missing from its own 5.
    EXPECT_EQ(planter.stock.Manager.GetInventorySupply("Seed"), 5);
    EXPECT_EQ(planter.stock.Manager.GetInventorySupply("Sprout"), 4);
}

TEST(MapPieceSpawner, AnUnmappedPieceDoesNotArmTheSlotButRestartsItsClock) {
    Planter planter;
    // The clock is moved on before the piece is attached, so the time checked below can only match
    // if attaching took the present time.
    planter.Wait(3.0f);
    planter.Slot->Attach(planter.Take("Bee"));
    EXPECT_FALSE(planter.Driver->IsArmed());
    EXPECT_FLOAT_EQ(planter.Driver->TimeAttached(), Engine::Time::FixedTime());
    planter.Wait(1.0f);
    // The time since attaching is past the delay, so the piece stays only because the slot was
    // never armed.
    planter.Driver->UpdateDriver();
    EXPECT_EQ(planter.InSlot(), "Bee");
}

TEST(MapPieceSpawner, ALandingBouncesTheSlotDownAndItsSpringBringsItBack) {
    Planter planter;
    KavoPlayset::Core::Moveable* slot = planter.Slot->GetNode().GetComponent<KavoPlayset::Core::Moveable>();
    Engine::Vector2 rest = slot->LocalPosition();
    IPiece* seed = planter.Take("Seed", true);
    // The slot was made at height 2, so a piece placed at 4 comes in from above and its landing
    // pushes the slot downwards. The feet asked for above are what the slot snaps it in by.
    seed->GetMoveable()->SetPosition({0.0f, 4.0f});
    planter.Slot->Attach(seed);
    EXPECT_LT(slot->Velocity().y, 0.0f);
    // Only the slot's own spring step is run, often enough for the bounce to die away to within a
    // thousandth of the rest height.
    for (int i = 0; i < 200; ++i)
        planter.Driver->UpdateSocketMoveable();
    EXPECT_NEAR(slot->LocalPosition().y, rest.y, 1e-3f);
}

TEST(MapPieceSpawner, WhenNoPieceCanReplaceTheOldOneWhatWasStackedOnItGoesBackOnIt) {
    auto log = Testing::LogCapture::Install();
    Planter planter;
    // A kind that no entry stocks and no mapping names: it cannot be stashed, and nothing replaces it.
    Piece& stone = MakePiece("Stone", "Stone", nullptr, true);
    IPiece* bee = planter.Take("Bee");
    stone.GetSocket()->Attach(bee);
    planter.Slot->Attach(&stone);
    // The swap is called directly, because an unmapped piece does not arm the slot and
    // UpdateDriver would never reach this case.
    planter.Driver->SwapPiece(&stone);
    // A failed swap has to leave things as they were: the stone back in the slot and the bee back
    // on it, with neither lost on the way.
    EXPECT_EQ(planter.InSlot(), "Stone");
    EXPECT_EQ(stone.GetSocket()->GetFirstContent(), bee);
}

TEST(MapPieceSpawner, WhatWasStackedOnASeedThatTheSproutCannotCarryIsLetGoOf) {
    auto& sockets = Engine::Node::Create("Sockets").AddComponent<KavoPlayset::Sockets::SocketManager>();
    (void)sockets;
    Socket& air = MakeSocket("Air");
    // The acceptor makes this socket a place where dropped pieces land, so the test can see where
    // the bee went once nothing carries it.
    air.GetNode().AddComponent<KavoPlayset::Sockets::DroppedPieceAcceptor>();
    Planter planter(false);
    IPiece* seed = planter.Take("Seed");
    IPiece* bee = planter.Take("Bee");
    seed->GetSocket()->Attach(bee);
    planter.Slot->Attach(seed);
    // Calling the swap directly leaves out the delay and the release, which do not matter here.
    planter.Driver->SwapPiece(seed);
    ASSERT_EQ(planter.InSlot(), "Sprout");
    // The swap goes through even though the sprout has no top. The bee neither blocks it nor goes
    // into the stock with the seed, but ends up in the air.
    EXPECT_EQ(air.GetFirstContent(), bee);
}

namespace {

/// A one-shot sparkle placed in the depth tree, played by whoever it is given to.
KavoPlayset::Effects::ParallaxParticles& MakeSparkle(const std::string& name) {
    Engine::Node& templates = Engine::Node::Create(name + "Template");
    // The system sits under an inactive node and serves only as a template, so it does not play by
    // itself. What the spawners start is reached through CurrentSystem on the particles component.
    templates.SetActive(false);
    Engine::Node& effect = Engine::Node::Create("Sparkle", &templates);
    effect.AddComponent<KavoUtils::Depth::Layer>();
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    // Without play on wake, a playing system means that someone started it. The duration of one
    // second keeps it playing while the test looks, as it checks straight after the spawn or swap.
    system.SetPlayOnWake(false);
    system.SetLooping(false);
    system.SetDuration(1.0f);
    Engine::Node& world = Engine::Node::Create(name + "World");
    auto& worldLayer = world.AddComponent<KavoUtils::Depth::Layer>();
    Engine::Node& holder = Engine::Node::Create(name, &world);
    // The holder is switched on only once its component knows the template.
    holder.SetActive(false);
    auto& layer = holder.AddComponent<KavoUtils::Depth::Layer>();
    auto& particles = holder.AddComponent<KavoPlayset::Effects::ParallaxParticles>();
    particles.SetParticleSystem(&system);
    holder.SetActive(true);
    // The effect's layer becomes a child of the world's layer, which gives the particles a place
    // in the depth tree.
    worldLayer.Add(layer);
    return particles;
}

bool IsPlaying(const KavoPlayset::Effects::ParallaxParticles& particles) {
    // There may be no current system before the first play, and that counts as not playing.
    Engine::ParticleSystem* current = particles.CurrentSystem();
    return current && current->IsPlaying();
}

}  // namespace

TEST(Spawners, EverySpawnAndEverySwapPlaysTheirParticles) {
    Dispenser dispenser({"Ball"}, {}, 5, 0.0f);
    auto& spawnSparkle = MakeSparkle("SpawnSparkle");
    // Building the dispenser spawned nothing, since spawning happens in Step. The particles are
    // thus in place before the first piece comes.
    dispenser.Spawner->SetParticles(&spawnSparkle);
    ASSERT_EQ(dispenser.Step(), "Ball");
    EXPECT_TRUE(IsPlaying(spawnSparkle));

    Planter planter;
    auto& swapSparkle = MakeSparkle("SwapSparkle");
    planter.Driver->SetParticles(&swapSparkle);
    planter.Slot->Attach(planter.Take("Seed"));
    EXPECT_FALSE(IsPlaying(swapSparkle));  // nothing yet while the seed waits
    // The seed is not held, so the delay alone stands between it and the swap. Once that is over,
    // a single update makes the swap and starts the sparkle.
    planter.Wait(1.0f);
    planter.Driver->UpdateDriver();
    ASSERT_EQ(planter.InSlot(), "Sprout");
    EXPECT_TRUE(IsPlaying(swapSparkle));
}
