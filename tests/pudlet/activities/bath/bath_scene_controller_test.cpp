// The bath's controller: the sponge lathers what it rubs by its speed, the stream rinses the strip below its drop
// and pushes the head, and each item's events reach the driver and the sounds.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/audio/audio_set_element.h"
#include "foundation/touch/touch.h"
#include "hose_fixture.h"
#include "platform/physics/collider_2d.h"
#include "pudlet/activities/bath/body_soap_sud.h"
#include "pudlet/activities/bath/body_soap_tile.h"
#include "pudlet/activities/bath/hose_stream_particle.h"

using namespace Engine;
using namespace Pudlet::Bath;
using BathTesting::FaceName;
using FoundationTesting::Frame;

namespace {

/// Two soap tiles on the water layer, side by side at y 1, and one tile on another layer.
std::string TilesJson() {
    // The leading comma lets each tile be appended to a list of nodes already begun. At 0.5 wide,
    // Left covers x -2.5 to -2 and Right -2 to -1.5, so they meet at -2, while Elsewhere lies
    // across both on layer 0. A MinScale of 0 lets a target as small as 0.025 stand instead of
    // being lifted to a smallest size.
    auto tile = [](const std::string& name, float x, int layer) {
        return R"(, {"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [)" +
               std::to_string(x) + R"(, 1, 0], "components": [{"type": "Pudlet.Bath.BodySoapTile"},
                   {"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [0.5, 0.5]}}],
                 "children": [{"name": "Sud", "components": [{"type": "Pudlet.Bath.BodySoapSud", "fields": {"MinScale": 0}}]}]})";
    };
    return tile("Left", -2.25f, 4) + tile("Right", -1.75f, 4) + tile("Elsewhere", -2, 0);
}

// The suds are borrowed pointers into the loaded scene, so they are of use only while its nodes
// exist.
struct Soaped {
    BathTesting::BathScene bath;
    BodySoapSud* left = nullptr;
    BodySoapSud* right = nullptr;
    BodySoapSud* elsewhere = nullptr;
};

// The extra nodes are appended straight after the tiles, so a non-empty string has to begin with
// its own comma, as HoseJson does.
Soaped LoadSoaped(const std::string& extra = "") {
    Soaped soaped;
    soaped.bath = BathTesting::LoadBathScene(TilesJson() + extra);
    Node& root = *soaped.bath.root;
    for (auto [name, sud] : {std::pair{"Left", &soaped.left}, std::pair{"Right", &soaped.right},
                             std::pair{"Elsewhere", &soaped.elsewhere}}) {
        *sud = root.Find(std::string(name) + "/Sud")->GetComponent<BodySoapSud>();
        // Add is called by hand here; in a scene with markers, BodySoapOverlay puts the suds into
        // their tiles at its start.
        root.Find(name)->GetComponent<BodySoapTile>()->Add(**sud);
    }
    Frame();
    return soaped;
}

// Counts the voices the named sound set holds at this moment. The node must exist under Sounds, as
// the result of Find is used unchecked.
int Voices(BathTesting::BathScene& bath, const char* sound) {
    return static_cast<int>(
        bath.root->Find(std::string("Sounds/") + sound)->GetComponent<KavoAudio::AudioSetElement>()->VoiceCount());
}

}  // namespace

// LatherUp is called directly with a position and a velocity set by hand, so neither a finger nor
// a passing frame affects the amounts.
TEST(BathSceneController, TheSpongeLathersWhatItRubsByTheSquareOfItsSpeed) {
    Soaped soaped = LoadSoaped();
    BathSponge& sponge = *soaped.bath.sponge;
    sponge.SetPosition({-2, 1});  // over both water tiles
    struct Case {
        float speed, added;
    };
    for (Case test : {Case{0.05f, 0.025f}, Case{0.2f, 0.1f}}) {
        // Lathering adds to the target, so both suds start each case from 0; otherwise the second
        // case would read 0.125 instead of 0.1.
        soaped.left->SetScaleProgressTarget(0);
        soaped.right->SetScaleProgressTarget(0);
        sponge.Velocity = {test.speed, 0};
        soaped.bath.scene->LatherUp(sponge);
        EXPECT_NEAR(soaped.left->ScaleProgressTarget(), test.added, 1e-6f) << test.speed;
        EXPECT_NEAR(soaped.right->ScaleProgressTarget(), test.added, 1e-6f) << test.speed;
        EXPECT_EQ(soaped.elsewhere->ScaleProgressTarget(), 0.0f);  // another layer
        // The volume is ten times the lather added: 0.25 for the slow rub and 1 for the fast one.
        EXPECT_NEAR(soaped.bath.sounds->ScrubVolumeTarget, test.added * 10, 1e-5f);
        EXPECT_TRUE(sponge.IsBubbleEnabled);
        EXPECT_EQ(FaceName(*soaped.bath.puppet), "OnWash");
    }
    // Held still on the baby it still scrubs, silently.
    sponge.Velocity = Vector2(0.0f);
    // The volume target is still 1 from the fast rub, so the 0 below shows that a still sponge
    // resets it rather than leaving it alone.
    soaped.bath.scene->LatherUp(sponge);
    EXPECT_TRUE(sponge.IsBubbleEnabled);
    EXPECT_EQ(soaped.bath.sounds->ScrubVolumeTarget, 0.0f);
    // Off the baby it lathers nothing and makes no bubbles.
    sponge.SetPosition({2, -1.5f});
    // This is the speed that lathered 0.1 on the tiles, so the silence now comes from the place
    // and not from the speed.
    sponge.Velocity = {0.2f, 0};
    soaped.bath.scene->LatherUp(sponge);
    EXPECT_FALSE(sponge.IsBubbleEnabled);
    EXPECT_EQ(soaped.bath.sounds->ScrubVolumeTarget, 0.0f);
}

// Grab and Release take the same touch object, and the sponge stays over the tiles throughout.
TEST(BathSceneController, LettingGoOfTheSpongeSilencesTheScrubEvenOnTheBaby) {
    Soaped soaped = LoadSoaped();
    BathSponge& sponge = *soaped.bath.sponge;
    sponge.SetPosition({-2, 1});
    auto finger = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    sponge.Grab(finger);
    EXPECT_EQ(Voices(soaped.bath, "Pick Up Sponge"), 1);
    sponge.Velocity = {0.2f, 0};
    soaped.bath.scene->LatherUp(sponge);
    EXPECT_GT(soaped.bath.sounds->ScrubVolumeTarget, 0.0f);
    // Position and velocity are unchanged since the volume rose above 0, which leaves the release
    // as the one cause of the silence.
    sponge.Release(finger);
    EXPECT_EQ(soaped.bath.sounds->ScrubVolumeTarget, 0.0f);
}

TEST(BathSceneController, AStreamDropRinsesTheStripBelowItAndPushesTheHead) {
    Soaped soaped = LoadSoaped(BathTesting::HoseJson());
    Node& root = *soaped.bath.root;
    // The three suds start at the same 0.5, so a rinse shows as a drop below it and an untouched
    // sud still reads exactly 0.5.
    soaped.left->SetScaleProgressTarget(0.5f);
    soaped.right->SetScaleProgressTarget(0.5f);
    soaped.elsewhere->SetScaleProgressTarget(0.5f);
    auto& stream = *root.Find("Hose/Stream")->GetComponent<HoseStreamController>();
    auto& nozzle = *root.Find("Hose/Nozzle")->GetComponent<HoseNozzle>();
    nozzle.Grab(std::make_shared<KavoTouch::Touch>(2, 0.0f));
    HoseStreamParticle& drop = *stream.CreateStreamParticle();
    drop.SetPosition({-2.2f, 1.2f});  // over the left tile only
    // With this radius the drop spans x -2.25 to -2.15. That is inside Left and short of Right,
    // which begins at -2, but it does cross Elsewhere, so that sud is spared by its layer.
    drop.SetRadius(0.05f);
    Collider2D& head = *root.Find("Head")->GetComponent<Collider2D>();  // its bottom at y 0
    soaped.bath.scene->LatherDown(drop, head);
    // One drop takes 0.2 off the tile it passes over, from 0.5 to 0.3.
    EXPECT_NEAR(soaped.left->ScaleProgressTarget(), 0.3f, 1e-6f);
    EXPECT_EQ(soaped.right->ScaleProgressTarget(), 0.5f);
    EXPECT_EQ(soaped.elsewhere->ScaleProgressTarget(), 0.5f);

    // A drop on the head: the driver hears a rinse, the drop splashes and goes back to its pool.
    drop.SetPosition({0, 0.8f});
    // The collision is handed to the stream, not to the scene controller, so the puppet's face and
    // panic below show that the stream passes it on.
    stream.OnParticleCollide(drop, head);
    EXPECT_EQ(FaceName(*soaped.bath.puppet), "OnWash");
    EXPECT_NEAR(soaped.bath.puppet->PanicLevel, 0.03f, 1e-6f);
    EXPECT_FALSE(drop.IsDepooled);
    // No frame runs after the collision, so the one splash and two spray droplets counted here are
    // made within that single call.
    EXPECT_EQ(BathTesting::LiveBeside<HoseSplashParticle>(*root.Find("Hose/Splashes/Pool")), 1);
    EXPECT_EQ(BathTesting::LiveBeside<HoseSprayParticle>(*root.Find("Hose/Spray/Pool")), 2);
}

TEST(BathSceneController, EveryItemFallingInSplashesAndWhatIsThrownAwayComesBack) {
    Soaped soaped = LoadSoaped(BathTesting::HoseJson());
    BathTesting::BathScene& bath = soaped.bath;
    auto& nozzle = *bath.root->Find("Hose/Nozzle")->GetComponent<HoseNozzle>();
    // The nozzle stands for any item here: it gets the same drop sound as a toy, and the puppet
    // turns to look at it.
    bath.scene->OnItemEnterTub(nozzle, *bath.tub);
    EXPECT_EQ(Voices(bath, "Drop Toy"), 1);
    EXPECT_EQ(FaceName(*bath.puppet), "OnSplashItem");
    EXPECT_EQ(bath.puppet->Target(), &nozzle.GetNode());

    // The nozzle thrown away only stops being looked at.
    bath.scene->OnDiscardItem(nozzle);
    // The target was the nozzle a moment ago, so a null target shows that the discard cleared it.
    // No emerging sound plays, since the nozzle is not put back like the sponge or a toy.
    EXPECT_EQ(bath.puppet->Target(), nullptr);
    EXPECT_EQ(Voices(bath, "Toy Emerge"), 0);

    BathSponge& sponge = *bath.sponge;
    Vector2 start = sponge.StartPosition;
    EXPECT_EQ(start, Vector2(-2, 1));
    sponge.SetPosition({-9, -9});
    // Both place and velocity are disturbed first, so that the two resets below can be told from
    // values that merely stayed as they were.
    sponge.Velocity = {-0.2f, -0.3f};
    bath.scene->OnDiscardItem(sponge);
    EXPECT_EQ(sponge.Position(), start);
    EXPECT_EQ(sponge.Velocity, Vector2(0.0f));
    EXPECT_EQ(Voices(bath, "Toy Emerge"), 1);

    // The index is kept in a local because discarding the current toy moves the stash on to a
    // different one.
    int index = bath.stash->CurrentIndex;
    bath.scene->OnDiscardItem(*bath.stash->CurrentToy());
    EXPECT_NE(bath.stash->CurrentIndex, index);
    // The count runs on from the sponge's single voice, as no frame passes between the two
    // discards.
    EXPECT_EQ(Voices(bath, "Toy Emerge"), 2);
}
