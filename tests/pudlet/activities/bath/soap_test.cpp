// The soap: a sud's target and the puffs it shows, the tiles that markers and sockets fall into, and a rinsed
// tile's bubble, at most once a second.
#include <gtest/gtest.h>

#include <cmath>

#include "bath_fixture.h"
#include "platform/assets/template.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/bath/body_soap_overlay.h"
#include "pudlet/activities/bath/body_soap_sud.h"
#include "pudlet/activities/bath/body_soap_sud_particle.h"
#include "pudlet/activities/bath/body_soap_tile.h"
#include "pudlet/activities/bath/face_soap_socket.h"
#include "pudlet/activities/bath/tub_bubble.h"

using namespace Engine;
using namespace Pudlet::Bath;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

// Builds a template from text, so the tests need no asset files. A failed parse or build is
// reported with the text in error.
std::shared_ptr<Template> TemplateOf(const std::string& json) {
    std::string error;
    std::optional<Data> data = Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    std::shared_ptr<Template> made = Template::FromData(*data, error);
    EXPECT_TRUE(made) << error;
    return made;
}

// The renderer is there to hold the mesh whose bounds set how far apart the puffs lie. MinScale is
// the smallest target above none.
const char* SUD = R"({"nodes": [{"name": "Sud", "components": [{"type": "Engine.MeshRenderer"},
    {"type": "Pudlet.Bath.BodySoapSud", "fields": {"MinScale": 0.15, "ScaleResponse": 0.5, "ScaleTolerance": 0.01, "NumParticles": 6}}]}]})";
// The box has the same 0.5 as the overlay's TileSize, so neighbouring tiles meet without a gap
// when centred in their squares.
const char* TILE = R"({"nodes": [{"name": "Tile", "layer": 4, "components": [{"type": "Pudlet.Bath.BodySoapTile"},
    {"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [0.5, 0.5]}}]}]})";

/// A body overlay with markers at the given local points, made into suds and tiles by its start.
BodySoapOverlay& LoadOverlay(const std::string& markers) {
    Node& root =
        LoadScene(R"({"nodes": [{"name": "Soap", "components": [{"type": "Pudlet.Bath.BodySoapOverlay", "fields": {
            "TileContainer": {"ref": "Soap/Tiles"}, "SudContainer": {"ref": "Soap/Suds"}, "TileSize": 0.5}}],
        "children": [{"name": "Tiles"}, {"name": "Suds"}, {"name": "Markers", "children": [)" +
                      markers + "]}]}]}",
                  "Soap");
    BodySoapOverlay& overlay = *root.GetComponent<BodySoapOverlay>();
    // The assets go in after loading and before the first frame, in which the overlay makes its
    // suds and tiles from them. A caller must therefore run a frame before reading Tiles, and may
    // still change the templates until then.
    overlay.SudAsset = TemplateOf(SUD);
    overlay.TileAsset = TemplateOf(TILE);
    return overlay;
}

// Gives one marker without a trailing comma, so callers put the commas between several. The
// markers' parents have no offset, which makes these local points world positions as well.
std::string Marker(const std::string& name, float x, float y) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Bath.BodySoapMarker", "fields": {"FullScale": 0.4}}]})";
}

}  // namespace

TEST(BodySoapSud, ATargetIsNoneOrAtLeastTheSmallestSize) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Sud", "components": [{"type": "Pudlet.Bath.BodySoapSud",
        "fields": {"MinScale": 0.15}}]}]})",
                           "Sud");
    BodySoapSud& sud = *root.GetComponent<BodySoapSud>();
    struct Case {
        float from, lather, target;
    };
    // In order: 0.01 is lifted to the smallest size, 0.15; -0.05 becomes none; 0.3 stands; 1.05 is
    // capped at 1; and 0.1 is lifted to 0.15, since a partial rinse leaves some soap. The last
    // case leaves about 0.00000005, which has to count as none, as lifting it would bring the sud
    // back at 0.15.
    for (Case test : {Case{0, 0.01f, 0.15f}, Case{0.15f, -0.2f, 0}, Case{0.5f, -0.2f, 0.3f}, Case{0.95f, 0.1f, 1},
                      Case{0.2f, -0.1f, 0.15f}, Case{0.20000005f, -0.2f, 0}}) {
        sud.SetScaleProgressTarget(test.from);
        sud.Lather(test.lather);
        EXPECT_FLOAT_EQ(sud.ScaleProgressTarget(), test.target) << test.from << " lathered by " << test.lather;
    }
    // Ten full rubs and five rinses leave nothing, whatever the rounding of the steps.
    sud.SetScaleProgressTarget(0);
    // The first rub is lifted to 0.15, the ninth reaches 0.95 and the tenth is capped at 1.
    for (int i = 0; i < 10; ++i)
        sud.Lather(0.1f);
    // These go through 0.8, 0.6, 0.4 and 0.2 to nothing. A rounding remainder at the last step
    // must not be lifted to 0.15, or the soap could not be rinsed off.
    for (int i = 0; i < 5; ++i)
        sud.Lather(-0.2f);
    EXPECT_EQ(sud.ScaleProgressTarget(), 0.0f);
}

TEST(BodySoapSud, ItsPuffsShrinkByAQuarterEachAndGatherAsItFills) {
    BodySoapOverlay& overlay = LoadOverlay(Marker("A", 0, 0));
    auto puff = std::make_shared<Mesh>();
    puff->SetBounds({Vector3(0.0f), {0.5f, 0.5f, 0}});
    // The mesh is set on the template before the first frame, so the sud made from it has bounds
    // of half width 0.5 when it lays out its puffs.
    overlay.SudAsset->Root().GetComponent<MeshRenderer>()->SetMesh(puff);
    Frame();
    BodySoapSud& sud = *overlay.SudContainer->GetComponentInChildren<BodySoapSud>();
    ASSERT_EQ(sud.Particles().size(), 6u);
    EXPECT_FALSE(sud.MeshRenderer()->Enabled());  // only the puffs show
    BodySoapSudParticle& first = *sud.Particles()[0];
    BodySoapSudParticle& sixth = *sud.Particles()[5];
    EXPECT_EQ(first.Offset, Vector2(0.0f));
    // The marker's FullScale of 0.4 times the mesh's half width of 0.5 gives 0.2.
    EXPECT_FLOAT_EQ(glm::length(sixth.Offset), 0.4f * 0.5f);  // a puff's half width away at full size
    EXPECT_FLOAT_EQ(first.SizeRatio, 1);
    // Each puff is three quarters the size of the one before, so the sixth has 0.75 to the fifth
    // power, about 0.24 of the first.
    EXPECT_FLOAT_EQ(sixth.SizeRatio, std::pow(0.75f, 5.0f));
    EXPECT_FALSE(first.GetNode().ActiveSelf());  // empty: hidden

    // Sets the progress itself rather than the target, so the size changes at once without easing
    // over frames.
    sud.SetScaleProgress(0.5f);
    EXPECT_FLOAT_EQ(first.Scale(), 0.5f * 0.4f);
    EXPECT_TRUE(first.GetNode().ActiveSelf());
    for (const auto& particle : sud.Particles()) {
        Vector2 at(particle->GetNode().LocalPosition());
        // The distance follows the sine of a quarter turn times the progress. At one half that is
        // about 0.71, so the sixth puff sits at 0.14 of its full 0.2, and the first stays in the
        // middle because its offset is 0.
        EXPECT_NEAR(glm::length(at), std::sin(Math::PI / 4) * glm::length(particle->Offset), 1e-5f);
    }
    // Rinsed away, the last puffs fall under the size that shows.
    sud.SetScaleProgressTarget(0);
    // Only the target was set, so the progress needs frames to sink; 60 of them make one second.
    for (int i = 0; i < 60; ++i)
        Frame();
    for (const auto& particle : sud.Particles())
        EXPECT_FALSE(particle->GetNode().ActiveSelf());
}

TEST(BodySoapOverlay, MarkersInOneSquareShareATileAndAreLatheredTogether) {
    // The key rounds down and not toward zero: 0.7 / 0.5 = 1.4 gives 1, and -0.2 / 0.5 = -0.4
    // gives -1. Rounding toward zero would merge the squares on either side of an axis.
    EXPECT_EQ(BodySoapOverlay::TileKey(0.7f, -0.2f, 0.5f), "1_-1");
    BodySoapOverlay& overlay =
        LoadOverlay(Marker("A", 0.1f, 0.1f) + "," + Marker("B", 0.4f, 0.3f) + "," + Marker("C", -0.1f, 0.1f));
    // A and B both fall in square 0_0, while C at x -0.1 falls in -1_0, although it lies nearer to
    // A than B does.
    Node& markers = *overlay.GetNode().Find("Markers");
    Frame();
    EXPECT_FALSE(markers.ActiveSelf());  // hidden once, all three markers still made into suds
    EXPECT_EQ(overlay.SudContainer->ChildCount(), 3u);
    ASSERT_EQ(overlay.Tiles().size(), 2u);
    BodySoapTile& shared = *overlay.Tiles().at("0_0");
    EXPECT_EQ(shared.Suds().size(), 2u);
    // The middle is the mean of the two suds: (0.1 + 0.4) / 2 = 0.25 and (0.1 + 0.3) / 2 = 0.2.
    // The centre of the square would be 0.25 in y as well, so the y check tells the two apart.
    EXPECT_NEAR(shared.GetNode().Position().x, 0.25f, 1e-5f);  // at its suds' middle
    EXPECT_NEAR(shared.GetNode().Position().y, 0.2f, 1e-5f);
    shared.Lather(0.4f);
    for (const auto& sud : shared.Suds())
        EXPECT_FLOAT_EQ(sud->ScaleProgressTarget(), 0.4f);
    // C's sud stays at 0, so lathering one tile does not spill into its neighbour.
    EXPECT_EQ(overlay.Tiles().at("-1_0")->Suds().front()->ScaleProgressTarget(), 0.0f);
}

TEST(BodySoapTile, OnlyAWellLatheredTileBubblesAndAtMostOnceASecond) {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    TubBubbleController& bubbles = *bath.root->Find("Tub/Bubbles")->GetComponent<TubBubbleController>();
    BodySoapOverlay& overlay = LoadOverlay(Marker("A", 0, 0));
    Frame();
    BodySoapTile& tile = *overlay.Tiles().begin()->second;
    BodySoapSud& sud = *tile.Suds().front();
    Node& pool = *bath.root->Find("Tub/Bubbles/Pool");
    auto live = [&pool] { return static_cast<int>(pool.Parent()->ChildCount()) - 1; };  // less the pool itself
    int before = live();
    // Just under one half is too little for a bubble, even over the 2 s of calls that follow.
    sud.SetScaleProgress(0.49f);
    for (int i = 0; i < 120; ++i) {
        tile.Bubble(bubbles);
        Frame();
    }
    EXPECT_EQ(live(), before);

    int made = 0;
    float start = Time::Now();
    sud.SetScaleProgress(0.6f);
    // The target is raised with the progress, because the sud would otherwise ease back toward its
    // old target of 0 and stop bubbling during the loop.
    sud.SetScaleProgressTarget(0.6f);
    for (int i = 0; i < 150; ++i) {  // 2.5 s
        float stamp = tile.BubbleTimestamp;
        tile.Bubble(bubbles);
        // A changed stamp marks a bubble being made. Counting live bubbles would not do, as some
        // may have shrunk away and returned to their pool by the end of the loop.
        made += tile.BubbleTimestamp != stamp ? 1 : 0;
        Frame();
    }
    // The 150 frames end at 2.5 s, before a fourth bubble would be due at 3 s.
    EXPECT_EQ(made, 3);  // at 0, 1 and 2 s
    EXPECT_GE(tile.BubbleTimestamp, start);
}

TEST(FaceSoapSocket, ItsPlaceOnTheSphereIsSettledAsTheSceneLoads) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Sockets", "children": [
        {"name": "Front", "position": [9, 9, 9], "components": [{"type": "Pudlet.Bath.FaceSoapSocket", "fields": {
            "PolarAngle": 0, "AzimuthalAngle": 0, "Radius": 2, "FullScale": 0.3}}]},
        {"name": "Top", "components": [{"type": "Pudlet.Bath.FaceSoapSocket", "fields": {
            "PolarAngle": 0, "AzimuthalAngle": 90, "Radius": 2}}]},
        {"name": "Side", "components": [{"type": "Pudlet.Bath.FaceSoapSocket", "fields": {
            "PolarAngle": 90, "AzimuthalAngle": 90, "Radius": 2}}]}]}]})",
                           "Sockets");
    // Compares within a tolerance, since the sine and cosine of a right angle do not come out as
    // exact whole numbers in floats.
    auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
    // The position of (9, 9, 9) in the scene is overwritten by the one worked out from the angles,
    // and no frame has run by now, so loading alone does it.
    EXPECT_TRUE(near(root.Find("Front")->LocalPosition(), {0, 0, 2}));
    EXPECT_FLOAT_EQ(root.Find("Front")->GetComponent<FaceSoapSocket>()->Scale(), 0.3f);
    EXPECT_TRUE(near(root.Find("Top")->LocalPosition(), {0, 2, 0}));
    // The azimuthal angle tips the point away from +z, and the polar angle turns it about z from
    // +y toward -x. With both at 90 degrees, the radius of 2 ends at x -2.
    EXPECT_TRUE(near(root.Find("Side")->LocalPosition(), {-2, 0, 0}));
}
