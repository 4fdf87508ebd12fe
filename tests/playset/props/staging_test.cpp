// Stagings: every arrangement places its pieces, one is chosen, and its creatures react.
#include <gtest/gtest.h>

#include "playset/motion/moveable.h"
#include "playset/pieces/props/stagings/stagings.h"
#include "playset/pieces/reactions/trigger_rig_reaction.h"
#include "playset/props/props_fixture.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/face/face.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/panning/pan_controller.h"
#include "playset/rigs/panning/pan_damper.h"
#include "playset/rigs/panning/pan_dragger.h"
#include "playset/rigs/panning/pan_grabber.h"
#include "playset/rigs/panning/pan_limiter.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket_snapper.h"

using namespace KavoPlayset::Stagings;
using namespace PropTesting;

namespace {

/// A rig that counts the face reactions it is asked for, and starts every one.
class CountingRig final : public Engine::Component,
                          public KavoPlayset::Rigs::Behaviours::IRigBehaviourMessageDispatcher {
public:
    static void Describe(Engine::Schema<CountingRig>&) {}
    void DispatchMessage(KavoPlayset::Rigs::Behaviours::RigBehaviourMessage& message) override {
        // Other kinds of message pass by with Success untouched and are not counted.
        if (auto* face = dynamic_cast<KavoPlayset::Rigs::Behaviours::TriggerFaceReactionMessage*>(&message)) {
            face->Success = true;
            ++Faces;
        }
    }
    int Faces = 0;
};

/// A supply of creatures whose templates carry a rig and its reaction trigger.
KavoPlayset::Pieces::PieceManager& MakeCreatureSupply(const std::vector<std::string>& skus) {
    return MakeSupply(skus, 5, [](TestPiece& model) {
        // Rig, face and trigger share one child node below the piece, which is why FacesOf
        // searches the piece's children for the count.
        Engine::Node& reaction = Engine::Node::Create("Reaction", &model.GetNode());
        reaction.AddComponent<CountingRig>();
        auto& face = reaction.AddComponent<KavoPlayset::Rigs::Face>();
        reaction.AddComponent<KavoPlayset::Pieces::TriggerRigReaction>().SetFace(&face);
    });
}

/// Long enough after the start of the scene for a creature's reaction interval to have passed.
void SettleIn() {
    Step(30);
}

// Builds one staging below the controller: a node with the staging and its attacher, and under it
// a place node with the mapping and the reactor. The mapping says which piece goes into which
// socket, and the reactor on the same node later gives access to that piece and makes it react
// after the delay.
Staging& MakeStaging(Engine::Node& controller, const std::string& name, const std::string& sku,
                     KavoPlayset::Sockets::Socket* socket, float delay) {
    Engine::Node& node = Engine::Node::Create(name, &controller);
    Staging& staging = node.AddComponent<Staging>();
    node.AddComponent<PieceAttacher>();
    Engine::Node& place = Engine::Node::Create(name + "Place", &node);
    place.SetPosition({2.0f, 3.0f, 0.0f});
    auto& mapping = place.AddComponent<PieceSocketMapping>();
    mapping.SetSKU(sku);
    mapping.SetSocket(socket);
    place.AddComponent<StagedPieceFaceReactor>().SetDelay(delay);
    return staging;
}

// Gives -1 for a null piece, so a piece that was never placed cannot pass for one that has not
// reacted yet, which gives 0. The interface has to be cast to a component to reach its node.
int FacesOf(KavoPlayset::Pieces::IPiece* piece) {
    return piece ? dynamic_cast<Engine::Component*>(piece)->GetNode().GetComponentInChildren<CountingRig>()->Faces : -1;
}

}  // namespace

ENGINE_REGISTER(CountingRig, "Tests.CountingRig");

TEST(Stagings, EveryStagingPlacesItsPiecesAndOnlyTheChosenOneReacts) {
    MakeCreatureSupply({"Frog", "Owl", "Cat"});
    SettleIn();
    Engine::Node& node = Engine::Node::Create("Stagings");
    auto& controller = node.AddComponent<StagingController>();
    KavoPlayset::Sockets::Socket& ground = MakeSocket("Ground");
    // A delay of 0 lets the chosen creature react within the single step taken below.
    std::vector<Staging*> stagings{&MakeStaging(node, "A", "Frog", &ground, 0.0f),
                                   &MakeStaging(node, "B", "Owl", &ground, 0.0f),
                                   &MakeStaging(node, "C", "Cat", &ground, 0.0f)};
    controller.InitStagings();
    controller.InitStagings();  // once only
    EXPECT_TRUE(controller.IsInitialized());
    // Three pieces after two calls: had the second call placed them again, the count would not
    // have stayed at one piece for each staging.
    EXPECT_EQ(ground.Count(), 3);
    // The test does not fix which staging is chosen, so the loop below asks the controller and
    // expects 1 from that staging's creature and 0 from the other two.
    controller.PresentStaging();
    Step();
    int reacted = 0;
    for (Staging* staging : stagings) {
        KavoPlayset::Pieces::IPiece* piece = staging->Reactors().front()->Piece();
        ASSERT_NE(piece, nullptr);
        int faces = FacesOf(piece);
        EXPECT_EQ(faces, staging == controller.SelectedStaging() ? 1 : 0);
        reacted += faces;
    }
    // The loop alone would also pass if no staging were selected and no creature reacted; the sum
    // rules that out.
    EXPECT_EQ(reacted, 1);
}

TEST(Stagings, AReactionWaitsOutItsDelayInFixedSteps) {
    MakeCreatureSupply({"Frog"});
    SettleIn();
    Engine::Node& node = Engine::Node::Create("Stagings");
    auto& controller = node.AddComponent<StagingController>();
    Staging& staging = MakeStaging(node, "A", "Frog", &MakeSocket("Ground"), 0.1f);
    controller.InitStagings();
    controller.PresentStaging();
    KavoPlayset::Pieces::IPiece* frog = staging.Reactors().front()->Piece();
    int frames = 0;
    // The cap of 100 frames makes a reaction that never fires fail the test instead of hanging it.
    // A null frog gives -1, which ends the loop at once with 0 frames.
    while (FacesOf(frog) == 0 && frames < 100) {
        Step();
        ++frames;
    }
    // The first step counts when the reaction starts; it fires on the frame that finds the sum past the delay.
    int expected = 0;
    // Adds the step up again and again rather than dividing 0.1 by it, so the count keeps the
    // rounding that repeated float addition brings. With a step of 0.03, for example, the loop
    // passes at 0, 0.03, 0.06 and 0.09 and stops at 0.12, which gives 4 frames.
    for (float time = 0.0f; time <= 0.1f; time += Engine::Time::FixedDeltaTime())
        ++expected;
    EXPECT_EQ(frames, expected);
}

TEST(PieceAttacher, ALooseMappingLeavesThePieceWhereItWasPutAndAStackedOneGoesOnTop) {
    MakeSupply({"Block"});
    Engine::Node& node = Engine::Node::Create("Attacher");
    auto& attacher = node.AddComponent<PieceAttacher>();
    Engine::Node& loosePlace = Engine::Node::Create("Loose", &node);
    loosePlace.SetPosition({4.0f, 1.0f, 0.0f});
    // No socket is set here, and that is what makes the mapping loose: its piece should end up as
    // a child of this place node.
    loosePlace.AddComponent<PieceSocketMapping>().SetSKU("Block");
    KavoPlayset::Sockets::Socket& shelf = MakeSocket("Shelf", nullptr, {-3.0f, 0.0f});
    // Snaps pieces by their feet, which the height check on the third block depends on.
    shelf.GetNode().AddComponent<KavoPlayset::Sockets::SocketSnapper>().SetAnchorType("KavoPlayset.Core.FootAnchor");
    for (int i = 0; i < 3; ++i) {
        // All three mappings name the same shelf, so the attacher has to build a stack: the first
        // block goes into the shelf and the others into the socket of the block below them.
        auto& mapping = Engine::Node::Create("Stacked", &node).AddComponent<PieceSocketMapping>();
        mapping.SetSKU("Block");
        mapping.SetSocket(&shelf);
    }
    int attached = 0;
    // Subscribed before the call below, since the event is raised while the pieces are being
    // attached.
    attacher.OnDidAttach.Subscribe([&](PieceSocketMapping&, KavoPlayset::Pieces::IPiece&) { ++attached; });
    attacher.AttachMappedPieces();
    EXPECT_EQ(attached, 3);                  // the loose one raises nothing
    ASSERT_EQ(loosePlace.ChildCount(), 1u);  // out of the inactive pool, where it can be seen
    Engine::Node& loose = loosePlace.Child(0);
    EXPECT_TRUE(loose.ActiveInHierarchy());
    EXPECT_NEAR(loose.Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(loose.Position().y, 1.0f, 1e-5f);
    // Climbs the stack through the sockets: the shelf's first content is the lowest block, and the
    // first content of a block's own socket is the block on top of it. The asserts stop the climb
    // before a null is followed.
    auto* lowest = dynamic_cast<TestPiece*>(shelf.GetFirstContent());
    ASSERT_NE(lowest, nullptr);
    auto* second = dynamic_cast<TestPiece*>(lowest->GetSocket()->GetFirstContent());
    ASSERT_NE(second, nullptr);
    auto* third = dynamic_cast<TestPiece*>(second->GetSocket()->GetFirstContent());
    ASSERT_NE(third, nullptr);
    // The shelf lies at height 0 and two blocks are underneath, so 2.0 allows one unit for each of
    // them. The x of -3 is the shelf's own.
    EXPECT_NEAR(third->GetMoveable()->Position().y, 2.0f, 1e-4f);  // feet on the top of the second
    EXPECT_NEAR(third->GetMoveable()->Position().x, -3.0f, 1e-4f);
}

TEST(PieceAttacher, AnUnknownSkuIsReportedAndTheRestGoOn) {
    MakeSupply({"Block"});
    Engine::Node& node = Engine::Node::Create("Attacher");
    auto& attacher = node.AddComponent<PieceAttacher>();
    // This mapping is made before the known one, so an attacher that gave up at the unknown SKU
    // would leave the ground empty.
    Engine::Node::Create("Missing", &node).AddComponent<PieceSocketMapping>().SetSKU("Unicorn");
    KavoPlayset::Sockets::Socket& ground = MakeSocket("Ground");
    auto& known = Engine::Node::Create("Known", &node).AddComponent<PieceSocketMapping>();
    known.SetSKU("Block");
    known.SetSocket(&ground);
    attacher.AttachMappedPieces();
    EXPECT_EQ(ground.Count(), 1);
}

TEST(StagingController, TheCameraStartsLeftOfTheViewAndCoastsOntoIt) {
    using namespace KavoPlayset;
    Engine::Node& pan = Engine::Node::Create("Pan");
    auto& controller = pan.AddComponent<Panning::PanController>();
    pan.AddComponent<Panning::PanDamper>().SetDamping(0.1f);
    // Margins this wide keep the limiter out of the way of a pan between 32 and 40.
    pan.AddComponent<Panning::PanBounds>().SetMargins(-1000.0f, 1000.0f);
    auto& grabbable = pan.AddComponent<Core::Grabbable>();
    pan.AddComponent<Panning::PanGrabber>();
    pan.AddComponent<Panning::PanDragger>().SetMotionScale(1.0f);
    pan.AddComponent<Panning::PanLimiter>().SetGrabbable(&grabbable);
    // The projector sits on a child of the pan node, and its parallax position is what the test
    // reads as the place of the view.
    Engine::Node& world = Engine::Node::Create("World", &pan);
    world.AddComponent<Core::Moveable>();
    auto& projector = world.AddComponent<Parallax::ParallaxProjector>();
    world.AddComponent<Parallax::ParallaxTransform>();

    Engine::Node& node = Engine::Node::Create("Stagings");
    auto& stagings = node.AddComponent<StagingController>();
    stagings.SetPanController(&controller);
    stagings.SetPan(8.0f, 0.05f);
    // This staging sits on the controller's own node and has no pieces mapped; its projector
    // position of 40 is the view the pan should come to rest on.
    node.AddComponent<Staging>().SetProjectorPosition(40.0f);
    stagings.InitStagings();
    // Initialising already puts the view at its start, the 8 units given to SetPan to the left of
    // the staging: 40 - 8 = 32.
    EXPECT_NEAR(projector.ParallaxPosition().x, 32.0f, 1e-4f);
    stagings.PresentStaging();
    // The test drives the pan by hand. The first update after presenting must already move the
    // view to the right of 32.
    controller.UpdatePan();
    float previous = projector.ParallaxPosition().x;
    EXPECT_GT(previous, 32.0f);
    // Gives the damped motion 600 frames to die down. Checking against the previous position in
    // each of them also catches a pan that overshoots 40 and swings back, which the final check
    // would miss. The 1e-4 leaves room for float rounding.
    for (int i = 0; i < 600; ++i) {
        Step();
        controller.UpdatePan();
        EXPECT_GE(projector.ParallaxPosition().x, previous - 1e-4f);  // never back
        previous = projector.ParallaxPosition().x;
    }
    EXPECT_NEAR(projector.ParallaxPosition().x, 40.0f, 1e-2f);
}
