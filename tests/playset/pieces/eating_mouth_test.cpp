// Mouths that open on food, eat, tell their observers and close again.
#include "playset/pieces/eating/eating_mouth.h"
#include "pieces_fixture.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/looking/look_target.h"
#include "playset/rigs/rigs/rig_driver.h"

using namespace KavoPlayset::Pieces;
using namespace KavoPlayset::Eating;
using namespace KavoPlayset::Rigs::Behaviours;
using namespace PieceTesting;

namespace {

// The test components reach their journal through this pointer and use it without a null check, so
// it must be set before a meal or message reaches them. It points into a test's own data and is
// cleared when that data goes away.
std::vector<std::string>* g_Journal = nullptr;

/// Hands every message to the receivers on its node and below, writing "dispatch" first.
class TestDispatcher final : public Engine::Component, public IRigBehaviourMessageDispatcher {
public:
    static void Describe(Engine::Schema<TestDispatcher>&) {}
    void DispatchMessage(RigBehaviourMessage& message) override {
        g_Journal->push_back("dispatch");
        // Delivery is immediate: the receivers have run by the time this returns, so their effects
        // can be checked without a frame in between.
        for (IRigBehaviourMessageReceiver* receiver : GetNode().GetComponentsInChildren<IRigBehaviourMessageReceiver>())
            receiver->ReceiveMessage(message);
    }
};

/// Writes its name and the eater's node for every meal.
class TestObserver final : public Engine::Component, public IEatObserver {
public:
    static void Describe(Engine::Schema<TestObserver>&) {}
    void OnDidEat(IEater& eater, IEdible&) override {
        // The cast to a reference throws if the eater is not also a component, so an eater used
        // with this observer has to be one.
        g_Journal->push_back(GetNode().Name() + " saw " + dynamic_cast<Engine::Component&>(eater).GetNode().Name());
    }
};

class TestLookTarget final : public Engine::Component, public KavoPlayset::Looking::ILookTarget {
public:
    static void Describe(Engine::Schema<TestLookTarget>&) {}
    Engine::Vector2 Position() const override { return Engine::Vector2(GetNode().Position()); }
    bool IsActive() const override { return true; }
};

/// A creature in the eater map's scene: an observer on it, its dispatcher, a mouth and the mouth's activator.
struct Creature {
    // Members are initialised in the order they are declared, and each node here needs the one
    // before it: Scene has to precede Map and Body.
    std::vector<std::string> Journal;
    Engine::Node& Scene = Engine::Node::Create("Scene");
    EaterMap& Map = Scene.AddComponent<EaterMap>();
    Engine::Node& Body = Engine::Node::Create("Body", &Scene);
    EatingMouth* Mouth = nullptr;

    Creature() {
        g_Journal = &Journal;
        Body.AddComponent<TestObserver>();
        Body.AddComponent<TestDispatcher>();
        Engine::Node& head = Engine::Node::Create("Head", &Body);
        head.SetPosition({1.0f, 4.0f, 0.0f});
        head.AddComponent<KavoUtils::Depth::Layer>();
        Mouth = &head.AddComponent<EatingMouth>();
        // The dispatcher is set by hand because the mouth's own search goes by a rig driver, and
        // this creature has none.
        Mouth->SetMessageDispatcher(Body.GetComponent<TestDispatcher>());
        head.AddComponent<EatingMouthActivator>().SetMouth(Mouth);
    }
    ~Creature() { g_Journal = nullptr; }
    // A mouth is listed in the map only while it is open. The test is for exactly one entry, so it
    // holds for a scene with a single creature whose x lies between -10 and 10.
    bool IsOpen() { return Map.GetEaters({-10.0f, 0.0f}, {10.0f, 0.0f}).size() == 1; }
    /// A look target on a piece, edible or not.
    TestLookTarget& Target(bool edible) {
        // The look target sits on a child of the piece, so whether it means food has to be found
        // from the piece above it.
        Piece& piece = MakePiece(edible ? "Food" : "Rock", "Any");
        piece.SetIsEdible(edible);
        return Engine::Node::Create("Look", &piece.GetNode()).AddComponent<TestLookTarget>();
    }
};

}  // namespace

ENGINE_REGISTER(TestDispatcher, "Tests.Pieces.TestDispatcher");
ENGINE_REGISTER(TestObserver, "Tests.Pieces.TestObserver");
ENGINE_REGISTER(TestLookTarget, "Tests.Pieces.MouthLookTarget");

TEST(EatingMouthActivator, OnlyALookAtFoodOpensTheMouthAndLosingTheLookClosesIt) {
    Creature creature;
    EatingMouthActivator& activator = *creature.Mouth->GetNode().GetComponent<EatingMouthActivator>();
    struct Step {
        std::function<void()> send;
        bool open;
    };
    LookTargetFocusMessage rock(&creature.Target(false));
    LookTargetFocusMessage food(&creature.Target(true));
    LookTargetDefocusMessage defocus;
    TimeoutMessage timeout;
    // The steps share one mouth, so their order matters. Rock leaves it closed, a defocus while
    // closed changes nothing, food opens it, a second look at food keeps the single entry, an
    // unrelated message is ignored, and the last defocus closes it.
    const std::vector<Step> steps = {
        {[&] { activator.ReceiveMessage(rock); }, false},   {[&] { activator.ReceiveMessage(defocus); }, false},
        {[&] { activator.ReceiveMessage(food); }, true},    {[&] { activator.ReceiveMessage(food); }, true},
        {[&] { activator.ReceiveMessage(timeout); }, true}, {[&] { activator.ReceiveMessage(defocus); }, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].send();
        EXPECT_EQ(creature.IsOpen(), steps[i].open) << "step " << i;
    }
}

TEST(EatingMouth, ACreatureSwitchedOffWhileEyeingFoodLeavesTheMap) {
    Creature creature;
    EatingMouthActivator& activator = *creature.Mouth->GetNode().GetComponent<EatingMouthActivator>();
    LookTargetFocusMessage food(&creature.Target(true));
    activator.ReceiveMessage(food);
    ASSERT_TRUE(creature.IsOpen());
    // Switching off the body reaches the mouth on its child node, and the map entry goes at once,
    // without waiting for a frame.
    creature.Body.SetActive(false);  // stashed with its mouth open
    EXPECT_FALSE(creature.IsOpen());
    creature.Body.SetActive(true);
    EXPECT_FALSE(creature.IsOpen());  // back closed, as every mouth starts
}

TEST(EatingMouth, ObserversHearOfTheMealBeforeTheEatReactionWhichClosesTheMouth) {
    Creature creature;
    // The mouth is opened directly, without a look message, so the activator has seen no food
    // before the meal.
    creature.Mouth->Activate();
    ASSERT_TRUE(creature.IsOpen());
    Piece& apple = MakePiece("Apple", "Apple");
    creature.Mouth->Eat(apple);
    EXPECT_EQ(creature.Journal, (std::vector<std::string>{"Body saw Head", "dispatch"}));
    EXPECT_FALSE(creature.IsOpen());
    // Body does carry a dispatcher, but the search does not accept it without a rig driver.
    EXPECT_EQ(creature.Mouth->FindMessageDispatcher(), nullptr);  // no rig driver above it
}

// The loader fills in the dispatcher before anything is active: a mouth loaded inside a switched-off creature still
// finds its own rig's dispatcher, and so tells it of every meal.
TEST(EatingMouth, LoadedInASwitchedOffCreatureItStillFindsItsRigsDispatcher) {
    std::vector<std::string> journal;
    g_Journal = &journal;
    Engine::Node& body = Engine::Node::Create("Body");
    // The body is switched off before the other components are added, so none of them is active
    // when the mouth looks for its dispatcher.
    body.SetActive(false);
    body.AddComponent<KavoPlayset::Rigs::RigDriver>();
    TestDispatcher& dispatcher = body.AddComponent<TestDispatcher>();
    EatingMouth& mouth = Engine::Node::Create("Head", &body).AddComponent<EatingMouth>();
    // These nodes are built in code, so the loading step is called by hand, through the base
    // class.
    static_cast<Engine::Component&>(mouth).OnLoaded();
    EXPECT_EQ(mouth.MessageDispatcher(), &dispatcher);
    body.SetActive(true);
    Piece& apple = MakePiece("Apple", "Apple");
    mouth.Eat(apple);
    // No observer sits on this body, so the dispatch is the only entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"dispatch"}));
    g_Journal = nullptr;
}

TEST(EaterMap, ARangeHoldsTheMouthsWhoseXLiesInItWhateverTheirY) {
    Creature creature;
    creature.Mouth->Activate();
    // Opening an open mouth again must not list it twice; the range below still returns one.
    creature.Mouth->Activate();
    EXPECT_EQ(creature.Map.GetEaters({0.5f, -50.0f}, {1.5f, -50.0f}).size(), 1u);
    // This range has the mouth's own y of 4 but misses its x of 1, so a match on y does not count.
    EXPECT_TRUE(creature.Map.GetEaters({2.0f, 4.0f}, {3.0f, 4.0f}).empty());
    // The cast gives the null pointer a type to choose the overload by; a null piece is simply not
    // edible.
    EXPECT_FALSE(EdibleUtil::IsEdible(static_cast<IPiece*>(nullptr)));
    // A piece is not edible until SetIsEdible is called on it.
    EXPECT_FALSE(EdibleUtil::IsEdible(&MakePiece("Rock", "Rock")));
}

TEST(SplatEmitter, TellsItsObserversWithItselfAsTheEater) {
    std::vector<std::string> journal;
    g_Journal = &journal;
    Engine::Node& wall = Engine::Node::Create("Wall");
    wall.AddComponent<TestObserver>();
    Engine::Node& spot = Engine::Node::Create("Splat", &wall);
    spot.SetPosition({2.0f, 3.0f, 0.0f});
    spot.AddComponent<KavoUtils::Depth::Layer>();
    auto& emitter = spot.AddComponent<KavoPlayset::Spots::Splats::SplatEmitter>();
    // The observer is on the parent node, so the emitter has to look above itself, and it passes
    // itself as the eater, which puts Splat in the entry.
    emitter.Eat(MakePiece("Berry", "Berry"));
    EXPECT_EQ(journal, (std::vector<std::string>{"Wall saw Splat"}));
    EXPECT_EQ(emitter.Position(), Engine::Vector2(2.0f, 3.0f));
    EXPECT_EQ(emitter.MouthLayer(), spot.GetComponent<KavoUtils::Depth::Layer>());
    g_Journal = nullptr;
}
