// The playset's geometry helpers: clipping, areas, child order, mesh buffers, default renderers and visibility
// switches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_shapes.h"
#include "platform/scene/world.h"
#include "playset/pieces/props/utils/mesh_data.h"
#include "playset/pieces/props/utils/property_attributes.h"
#include "playset/pieces/props/utils/utility_extensions.h"
#include "playset/pieces/props/utils/visibility_observers.h"
#include "playset/props/props_fixture.h"

using Engine::Vector2;
using KavoPlayset::Utils::UtilityExtensions;
using PropTesting::Step;

namespace {

// Tries the helpers on shapes small enough to work out by hand, mainly this box from (0, 0) to (1,
// 1) and a quad of the same size. The clipping, area and mesh data checks compare plain values.
// The renderer and visibility checks work on the live world instead: they count its nodes and call
// Step, because temporary nodes go at the end of a frame and visibility changes as frames pass.
// The camera scene for the visibility checks is built by Scenery.
const Engine::Bounds UNIT_BOX = Engine::Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f});

std::shared_ptr<Engine::Mesh> UnitQuad() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Two triangles share the diagonal from corner 0 to corner 2, so four vertices and six indices
    // cover an area of 1.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    // The bounds come from the vertices, so they are worked out after those are set.
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

TEST(UtilityExtensions, ClipsSegmentsToABox) {
    struct Case {
        Vector2 From, To;
        bool Inside;
        Vector2 ClippedFrom, ClippedTo;
    };
    // The first segment runs from x = -1 to x = 2 at a height of 0.5 and is cut to 0 and 1. The
    // second passes above the box, so its ends must come back unchanged. The third has one end
    // outside, and just that end moves. The fourth lies inside and stays whole. The last runs
    // through two opposite corners, where both axes are cut at once.
    for (Case c : std::vector<Case>{{{-1.0f, 0.5f}, {2.0f, 0.5f}, true, {0.0f, 0.5f}, {1.0f, 0.5f}},
                                    {{-1.0f, 2.0f}, {2.0f, 2.0f}, false, {-1.0f, 2.0f}, {2.0f, 2.0f}},
                                    {{0.5f, -1.0f}, {0.5f, 0.5f}, true, {0.5f, 0.0f}, {0.5f, 0.5f}},
                                    {{0.2f, 0.2f}, {0.8f, 0.7f}, true, {0.2f, 0.2f}, {0.8f, 0.7f}},
                                    {{-1.0f, -1.0f}, {2.0f, 2.0f}, true, {0.0f, 0.0f}, {1.0f, 1.0f}}}) {
        // ClipSegment writes its result into the points it is given, so it works on copies.
        Vector2 from = c.From;
        Vector2 to = c.To;
        EXPECT_EQ(UtilityExtensions::ClipSegment(UNIT_BOX, from, to), c.Inside);
        EXPECT_NEAR(from.x, c.ClippedFrom.x, 1e-5f);
        EXPECT_NEAR(from.y, c.ClippedFrom.y, 1e-5f);
        EXPECT_NEAR(to.x, c.ClippedTo.x, 1e-5f);
        EXPECT_NEAR(to.y, c.ClippedTo.y, 1e-5f);
    }
    Engine::Vector3 p0{-1.0f, 0.5f, 3.0f};
    Engine::Vector3 p1{2.0f, 0.5f, -2.0f};
    // Clips in x and y but leaves each end's depth alone. The line enters the box a third of the
    // way along, where its true depth would be 3 - 5/3, about 1.33, yet p0 keeps 3.
    ASSERT_TRUE(UtilityExtensions::ClipLine2D(UNIT_BOX, p0, p1));
    EXPECT_EQ(p0, Engine::Vector3(0.0f, 0.5f, 3.0f));
    EXPECT_EQ(p1, Engine::Vector3(1.0f, 0.5f, -2.0f));
    // The codes are bit flags: x = -1 is left of the box and y = 2 is above it, so both bits are
    // set.
    EXPECT_EQ(UtilityExtensions::ComputeOutCode({-1.0f, 2.0f}, UNIT_BOX),
              UtilityExtensions::Left | UtilityExtensions::Top);
    // Inside names no edge to cut against, so the call must throw. The try block is written out
    // because the message is checked as well as the type.
    try {
        UtilityExtensions::CalculateIntersection(UNIT_BOX, {0, 0}, {1, 1}, UtilityExtensions::Inside);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "clipTo = Inside");
    }
}

TEST(UtilityExtensions, MeasuresAreasOfTrianglesAndMeshes) {
    EXPECT_FLOAT_EQ(UtilityExtensions::TriangleArea({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5f);
    auto quad = UnitQuad();
    EXPECT_FLOAT_EQ(UtilityExtensions::Area(quad.get()), 1.0f);
    Engine::Node& node = Engine::Node::Create("Quad");
    node.SetLocalScale({2.0f, 3.0f, 1.0f});
    // Given a node, the area is measured after its scale: 2 times 3 times the quad's 1 is 6.
    EXPECT_FLOAT_EQ(UtilityExtensions::Area(quad.get(), &node), 6.0f);
    // A null mesh counts as having no area.
    EXPECT_EQ(UtilityExtensions::Area(nullptr), 0.0f);
}

TEST(UtilityExtensions, SortsChildrenByNameAndRotatesAboutAPivot) {
    Engine::Node& parent = Engine::Node::Create("Parent");
    for (const char* name : {"b", "a", "c"})
        Engine::Node::Create(name, &parent);
    UtilityExtensions::SortChildren(parent);
    EXPECT_EQ(parent.Child(0).Name() + parent.Child(1).Name() + parent.Child(2).Name(), "abc");
    // Seen from the pivot (1, 1) the point is at (1, 0). A quarter turn anticlockwise takes it to
    // (0, 1), and adding the pivot back gives (1, 2).
    Vector2 turned = UtilityExtensions::RotateAroundZ(Vector2{2.0f, 1.0f}, Vector2{1.0f, 1.0f}, 90.0f);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 2.0f, 1e-5f);
}

TEST(UtilityExtensions, BoundsIgnoreDepthIn2D) {
    // Overlaps the unit box in x and y between 0.5 and 1, but lies at depths 5 to 6, where a test
    // in three dimensions would find no overlap.
    Engine::Bounds far = Engine::Bounds::FromMinMax({0.5f, 0.5f, 5.0f}, {2.0f, 2.0f, 6.0f});
    EXPECT_TRUE(UtilityExtensions::Intersects2D(UNIT_BOX, far));
    EXPECT_TRUE(UtilityExtensions::Contains2D(UNIT_BOX, Engine::Vector3{0.5f, 0.5f, 9.0f}));
    // Containing a box means all of it, and this one reaches out to 2.
    EXPECT_FALSE(UtilityExtensions::Contains2D(UNIT_BOX, far));
    EXPECT_EQ(UtilityExtensions::FlattenBounds(far, 1.0f).Size().z, 0.0f);
    Engine::Node& lonely = Engine::Node::Create("Lonely");
    lonely.SetPosition({3.0f, 4.0f, 0.0f});
    // With no renderer to measure, the result is an empty box at the node's own position, not at
    // the world's origin.
    Engine::Bounds none = UtilityExtensions::CalculateRendererBounds(lonely);
    EXPECT_EQ(none.Center, Engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(none.Size(), Engine::Vector3(0.0f));
}

TEST(MeshData, CopiesAMeshAndLeavesOutColoursThatDoNotCoverEveryVertex) {
    auto quad = UnitQuad();
    // Two colours for four vertices: the copy drops the whole channel rather than keep a partial
    // one.
    quad->SetColors({Engine::Color32{255, 0, 0, 255}, Engine::Color32{0, 255, 0, 255}});
    KavoPlayset::Utils::Mesh::MeshData data(*quad);
    EXPECT_EQ(data.Vertices.size(), 4u);
    EXPECT_EQ(data.Triangles.size(), 6u);
    EXPECT_FALSE(data.Colors.has_value());
    // Four colours now match the four vertices, so CreateMesh carries them over.
    data.Colors = std::vector<Engine::Color32>(4, Engine::Color32{1, 2, 3, 4});
    std::shared_ptr<Engine::Mesh> made = data.CreateMesh("Made");
    EXPECT_EQ(made->Name(), "Made");
    EXPECT_EQ(made->Colors().size(), 4u);
    EXPECT_EQ(made->GetBounds().Size(), Engine::Vector3(1.0f, 1.0f, 0.0f));
    // The second argument decides which optional channels the new data has: colours, because data
    // was given them above, but no UV0, because the quad had none.
    KavoPlayset::Utils::Mesh::MeshData empty(8, &data);
    EXPECT_TRUE(empty.Colors.has_value());
    EXPECT_FALSE(empty.UV0.has_value());
}

TEST(MeshData, CarriesNormalsOnlyWhenEveryVertexHasOne) {
    using KavoPlayset::Utils::Mesh::MeshData;
    auto quad = UnitQuad();
    quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    EXPECT_FALSE(MeshData(*quad).Normals.has_value());  // one vertex without

    // The cube has a normal for each vertex, so here the channel survives the copy into MeshData
    // and the way back into a mesh.
    const Engine::Mesh& cube = *Engine::PrimitiveMesh(Engine::PrimitiveShape::Cube);
    MeshData data(cube);
    ASSERT_TRUE(data.Normals.has_value());
    EXPECT_EQ(*data.Normals, cube.Normals());
    std::shared_ptr<Engine::Mesh> made = data.CreateMesh("Box");
    EXPECT_EQ(made->Normals(), cube.Normals());
    EXPECT_EQ(made->Vertices(), cube.Vertices());
    EXPECT_EQ(made->Uvs(), cube.Uvs());
    EXPECT_TRUE(made->Colors().empty());
    EXPECT_TRUE(made->IsValid());
    MeshData grown(4, &data);
    ASSERT_TRUE(grown.Normals.has_value());
    // The channel is present but holds nothing yet: the template passes on which channels exist,
    // not their values.
    EXPECT_TRUE(grown.Normals->empty());
    EXPECT_FALSE(grown.Colors.has_value());
}

namespace {

// States what plain means here: no shadows cast or received, no probes and no motion vectors. It
// serves both a renderer that AddDefaultRenderer has just made and one passed to SetDefaults.
void ExpectPlain(const Engine::Renderer& renderer) {
    EXPECT_EQ(renderer.GetShadowCasting(), Engine::ShadowCasting::Off);
    EXPECT_FALSE(renderer.ReceiveShadows());
    EXPECT_EQ(renderer.ReflectionProbes(), Engine::ProbeBlending::Off);
    EXPECT_EQ(renderer.LightProbes(), Engine::ProbeBlending::Off);
    EXPECT_EQ(renderer.GetMotionVectors(), Engine::MotionVectors::Never);
}

}  // namespace

TEST(UtilityExtensions, ABareNodeGetsAPlainRendererAndThePrimitiveGoesAtTheFrameEnd) {
    Engine::Node& bare = Engine::Node::Create("Bare");
    Engine::World& world = Engine::World::Get();
    // Counted after the bare node is made, so the one extra node found below can only be the
    // primitive.
    size_t nodes = world.LiveNodeCount();
    Engine::MeshRenderer& renderer = UtilityExtensions::AddDefaultRenderer(bare, Engine::PrimitiveShape::Sphere);
    EXPECT_EQ(bare.GetComponent<Engine::MeshRenderer>(), &renderer);
    EXPECT_EQ(renderer.GetMesh(), Engine::PrimitiveMesh(Engine::PrimitiveShape::Sphere));
    ExpectPlain(renderer);

    // The short-lived primitive is still there, switched off and waiting to go.
    ASSERT_EQ(world.LiveNodeCount(), nodes + 1);
    Engine::Node* temporary = nullptr;
    world.ForEachRoot([&](Engine::Node& root) {
        // The temporary primitive is a root node that bears the shape's name, which is how the
        // test finds it.
        if (&root != &bare && root.Name() == "Sphere")
            temporary = &root;
    });
    ASSERT_NE(temporary, nullptr);
    EXPECT_FALSE(temporary->ActiveSelf());
    EXPECT_TRUE(temporary->IsMarkedForDestroy());
    // Switched off, the primitive's own renderer no longer turns up in a search, so nothing of it
    // can be drawn while it waits to go.
    EXPECT_EQ(world.FindComponents<Engine::MeshRenderer>(), std::vector<Engine::MeshRenderer*>{&renderer});
    // A Ref turns empty when its node is destroyed, so it can be tested after the step, when the
    // raw pointer would dangle.
    Engine::Ref<Engine::Node> watched(temporary);

    Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(world.LiveNodeCount(), nodes);
    // The mesh is shared, so it outlives the node it was taken from.
    EXPECT_EQ(renderer.GetMesh(), Engine::PrimitiveMesh(Engine::PrimitiveShape::Sphere));
}

TEST(UtilityExtensions, AnExistingRendererKeepsItsSettingsAndItsMesh) {
    Engine::World& world = Engine::World::Get();
    auto quad = UnitQuad();
    auto& dressed = Engine::Node::Create("Dressed").AddComponent<Engine::MeshRenderer>();
    dressed.SetMesh(quad);
    // Has a renderer but no mesh: the case between the bare node and the dressed one.
    auto& empty = Engine::Node::Create("Empty").AddComponent<Engine::MeshRenderer>();
    size_t nodes = world.LiveNodeCount();

    EXPECT_EQ(&UtilityExtensions::AddDefaultRenderer(dressed.GetNode(), Engine::PrimitiveShape::Cube), &dressed);
    EXPECT_EQ(dressed.GetMesh(), quad);
    EXPECT_EQ(world.LiveNodeCount(), nodes);  // nothing made for a renderer that has a mesh

    EXPECT_EQ(&UtilityExtensions::AddDefaultRenderer(empty.GetNode(), Engine::PrimitiveShape::Cube), &empty);
    EXPECT_EQ(empty.GetMesh(), Engine::PrimitiveMesh(Engine::PrimitiveShape::Cube));
    // The mesh goes into the renderer already there; no second one is added.
    EXPECT_EQ(empty.GetNode().GetComponents<Engine::MeshRenderer>().size(), 1u);
    for (const Engine::MeshRenderer* renderer : {&dressed, &empty}) {  // only a new renderer is made plain
        EXPECT_EQ(renderer->GetShadowCasting(), Engine::ShadowCasting::On);
        EXPECT_TRUE(renderer->ReceiveShadows());
        EXPECT_EQ(renderer->GetMotionVectors(), Engine::MotionVectors::PerObject);
    }
    UtilityExtensions::SetDefaults(dressed);
    ExpectPlain(dressed);
    Step();
    // Filling the empty renderer took a temporary primitive too, and after the step it is gone
    // again.
    EXPECT_EQ(world.LiveNodeCount(), nodes);
}

TEST(SubclassAttribute, KeysAreFullTypeNames) {
    using KavoPlayset::Utils::PropertyAttributes::SubclassAttribute;
    // A type is looked up by its full dotted name, and asking for that type's name gives the same
    // key back, so a stored key survives the round trip.
    const Engine::TypeInfo* type = SubclassAttribute::GetKeyType("KavoPlayset.Stagings.Staging");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(SubclassAttribute::GetSerializedName(type), "KavoPlayset.Stagings.Staging");
    EXPECT_EQ(SubclassAttribute::GetKeyType(""), nullptr);
    EXPECT_EQ(SubclassAttribute::GetSerializedName(nullptr), "");
}

namespace {

/// Two quads seen by a camera 10 units high at the origin; a quad moved 100 units away is out of view.
struct Scenery {
    Engine::Camera& Camera = Engine::Node::Create("Camera").AddComponent<Engine::Camera>();
    // Declared before the quads, because Quad makes them children of this node while the members
    // are being initialised.
    Engine::Node& Object = Engine::Node::Create("Object");
    Engine::MeshRenderer& Left = Quad("Left");
    Engine::MeshRenderer& Right = Quad("Right");
    // Sits on a node outside Object, so switching Object on or off does not touch it; a change in
    // its enabled state comes from the switch under test.
    Engine::Component& Behaviour = Engine::Node::Create("Busy").AddComponent<KavoPlayset::Core::Moveable>();

    Scenery() {
        Camera.GetNode().SetPosition({0.0f, 0.0f, -10.0f});
        Camera.SetOrthographicSize(5.0f);
    }
    Engine::MeshRenderer& Quad(const std::string& name) {
        auto& renderer = Engine::Node::Create(name, &Object).AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(UnitQuad());
        return renderer;
    }
    static void Hide(Engine::MeshRenderer& renderer) { renderer.GetNode().SetPosition({100.0f, 0.0f, 0.0f}); }
};

}  // namespace

TEST(VisibilityObservers, SwitchListedComponentsOffOnlyWhenEveryRendererIsOutOfView) {
    using namespace KavoPlayset::Utils::Renderer;
    Scenery scenery;
    Scenery::Hide(scenery.Right);
    // Lets the frames pass that visibility needs to settle. The asserts then make sure the
    // observers start from one quad in view and one out of it.
    Step(2);
    ASSERT_TRUE(scenery.Left.IsVisible());
    ASSERT_FALSE(scenery.Right.IsVisible());
    auto& compound = scenery.Object.AddComponent<CompoundVisibilityObserver>();
    compound.CreateAndConnectObservers();
    // CreateAndConnectObservers has already given Left an observer, so adding it again must reuse
    // that one.
    compound.AddObserver(scenery.Left);  // still one observer a renderer
    EXPECT_EQ(scenery.Left.GetNode().GetComponents<VisibilityObserver>().size(), 1u);
    auto& switcher = scenery.Object.AddComponent<DisableInvisibleBehaviours>();
    switcher.AddBehaviour(&scenery.Behaviour);
    // The switch was enabled when it was added, with an empty list. Turning it off and on enables
    // it again with the behaviour listed.
    switcher.SetEnabled(false);
    switcher.SetEnabled(true);
    EXPECT_TRUE(compound.IsVisible());
    int changes = 0;
    compound.OnVisibilityChange.Subscribe([&](CompoundVisibilityObserver&) { ++changes; });
    // Right is already out of view, so hiding Left takes the last visible renderer away: one
    // change for the whole group, and the behaviour goes off.
    Scenery::Hide(scenery.Left);
    Step(2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(scenery.Behaviour.Enabled());
    // One renderer back in view is enough to make the group visible and switch the behaviour on
    // again.
    scenery.Right.GetNode().SetPosition({0.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(scenery.Behaviour.Enabled());
    scenery.Left.GetNode().SetPosition({0.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(changes, 2);  // another renderer in view changes nothing
}

TEST(VisibilityObservers, ASwitchEnabledOffScreenTurnsItsComponentsOffAtOnce) {
    using namespace KavoPlayset::Utils::Renderer;
    Scenery scenery;
    Scenery::Hide(scenery.Left);
    Scenery::Hide(scenery.Right);
    Step(2);
    auto& compound = scenery.Object.AddComponent<CompoundVisibilityObserver>();
    // Both quads are out of view by now, so the group starts out invisible.
    compound.CreateAndConnectObservers();
    // With the object inactive, the switch is not enabled until its list is filled.
    scenery.Object.SetActive(false);
    auto& switcher = scenery.Object.AddComponent<DisableInvisibleBehaviours>();
    switcher.AddBehaviour(&scenery.Behaviour);
    scenery.Object.SetActive(true);
    // No step follows the activation, so the switch must read the group's state as it is enabled;
    // waiting for a change event would leave the behaviour running off screen.
    EXPECT_FALSE(scenery.Behaviour.Enabled());
}
