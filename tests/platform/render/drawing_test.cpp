#include <ostream>

#include "platform/math/math.h"
#include "platform/render/gl_resources.h"
#include "platform/render/render_fixture.h"

using namespace Testing;

TEST_F(RenderTest, NearerDrawsOverFartherWhateverTheHierarchyOrMaterial) {
    // Listed nearest first, so that hierarchy order alone would get it wrong.
    AddQuad("near", {24, 32, 0}, 20, BLUE, Blended());
    AddQuad("middle", {32, 32, 5}, 20, GREEN, Opaque());
    AddQuad("far", {40, 32, 10}, 20, RED, Blended());
    Frame();
    EXPECT_EQ(Pixel(20, 32), BLUE);
    EXPECT_EQ(Pixel(30, 32), BLUE);   // over both
    EXPECT_EQ(Pixel(38, 32), GREEN);  // green over red
    EXPECT_EQ(Pixel(48, 32), RED);
    EXPECT_EQ(Pixel(5, 5), BLACK);
    SavePng("/tmp/pudlet_overlap.png");
}

TEST_F(RenderTest, EqualDepthsDrawInHierarchyOrder) {
    Node& root = Node::Create("root");
    AddQuad("first", {30, 32, 0}, 20, RED, Opaque(), &root);
    MeshRenderer& parent = AddQuad("second", {34, 32, 0}, 20, GREEN, Blended(), &root);
    AddQuad("child of second", {38, 32, 0}, 20, BLUE, Opaque(), &parent.GetNode());
    Frame();
    EXPECT_EQ(Pixel(22, 32), RED);
    EXPECT_EQ(Pixel(26, 32), GREEN);
    EXPECT_EQ(Pixel(34, 32), BLUE);
}

TEST_F(RenderTest, NearPlaneAndMirroredWindingsDraw) {
    // The camera is at z -10 with near 1: a quad at z -9 lies on the plane; another at the far plane.
    AddQuad("on near plane", {16, 16, -9}, 10, RED, Opaque());
    AddQuad("on far plane", {48, 48, 90}, 10, GREEN, Opaque());
    MeshRenderer& mirrored = AddQuad("mirrored", {48, 16, 0}, 10, BLUE, Opaque());
    mirrored.GetNode().SetLocalEulerAngles({180, 0, 0});
    AddQuad("behind camera", {16, 48, -10.5f}, 10, GREEN, Opaque());
    Frame();
    EXPECT_EQ(Pixel(16, 16), RED);
    EXPECT_EQ(Pixel(48, 48), GREEN);
    EXPECT_EQ(Pixel(48, 16), BLUE);
    EXPECT_EQ(Pixel(16, 48), BLACK);
}

TEST_F(RenderTest, BlendedColourMixesWithWhatIsBehind) {
    AddQuad("back", {32, 32, 5}, 40, RED, Opaque());
    AddQuad("front", {32, 32, 0}, 20, Color32{0, 0, 255, 128}, Blended());
    Frame();
    Color32 mixed = Pixel(32, 32);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST_F(RenderTest, MaterialColourPropertyBlockAndInstances) {
    auto shared = Opaque();
    MeshRenderer& a = AddQuad("a", {16, 32, 0}, 10, Color32{}, shared);
    MeshRenderer& b = AddQuad("b", {32, 32, 0}, 10, Color32{}, shared);
    MeshRenderer& c = AddQuad("c", {48, 32, 0}, 10, Color32{}, shared);
    shared->SetColor({1, 0, 0, 1});
    // Writing one renderer's own material copies it once; the shared asset stays red for the others.
    a.GetMaterial()->SetColor({0, 1, 0, 1});
    EXPECT_NE(a.SharedMaterial(), shared);
    EXPECT_EQ(a.GetMaterial(), a.SharedMaterial());
    EXPECT_EQ(b.SharedMaterial(), shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 0, 1, 1});
    c.SetPropertyBlock(block);
    Frame();
    EXPECT_EQ(Pixel(16, 32), GREEN);
    EXPECT_EQ(Pixel(32, 32), RED);
    EXPECT_EQ(Pixel(48, 32), BLUE);
    MaterialPropertyBlock readBack;
    c.GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor("_Color"), Color(0, 0, 1, 1));
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_TRUE(shared->HasProperty("_Ref"));
    EXPECT_FALSE(shared->HasProperty("_Progress"));
    EXPECT_TRUE(Material(Shader::Find("Engine/Sky Ramp")).HasProperty("_Progress"));
}

TEST_F(RenderTest, StencilMaskLimitsWhatDrawsBehindIt) {
    auto mask = Opaque();
    mask->SetStencil(StencilCompare::Always, StencilOp::Replace, 1);
    auto masked = Opaque();
    masked->SetStencil(StencilCompare::Equal, StencilOp::Keep, 1);
    AddQuad("mask", {24, 32, 5}, 16, RED, mask);
    AddQuad("masked", {40, 32, 0}, 32, GREEN, masked);
    Frame();
    SavePng("/tmp/pudlet_stencil.png");
    EXPECT_EQ(Pixel(20, 32), RED);    // mask alone
    EXPECT_EQ(Pixel(28, 32), GREEN);  // inside the mask
    EXPECT_EQ(Pixel(50, 32), BLACK);  // outside it
}

TEST_F(RenderTest, SharedMaterialsBatchWithoutBreakingOrder) {
    auto red = Opaque();
    auto green = Opaque();
    green->SetColor({0, 1, 0, 1});
    for (int i = 0; i < 10; ++i)
        AddQuad("batch", {4.0f + i * 6, 16, 10}, 4, RED, red);
    EXPECT_EQ((Frame(), Graphics::DrawCallCount()), 1);
    // A green quad between two red ones in depth splits the run: red, green, red.
    AddQuad("between", {32, 16, 5}, 60, Color32{}, green);
    AddQuad("front red", {32, 16, 0}, 4, RED, red);
    Frame();
    EXPECT_EQ(Graphics::DrawCallCount(), 3);
    EXPECT_EQ(Pixel(32, 16), RED);
    EXPECT_EQ(Pixel(10, 16), GREEN);
}

TEST_F(RenderTest, SkippingRasterisationStillCullsAndCounts) {
    AddQuad("a", {32, 32, 0}, 10, RED, Opaque());
    Graphics::SetRasterizing(false);
    Frame();
    EXPECT_EQ(Graphics::DrawCallCount(), 1);
    EXPECT_EQ(Pixel(32, 32), (Color32{0, 0, 0, 0}));  // nothing was drawn, not even the clear
    Graphics::SetRasterizing(true);
    Frame();
    EXPECT_EQ(Pixel(32, 32), RED);
}

TEST_F(RenderTest, AQueuedMeshDrawsOneFrameForTheCamerasThatSeeItsLayerAmongTheRenderers) {
    AddQuad("far", {32, 32, 10}, 40, RED, Opaque());
    auto nearMatrix = Math::TRS({32, 32, 0}, Quaternion(1, 0, 0, 0), Vector3(1.0f));
    Graphics::QueueMesh(Quad(20, 20, GREEN), nearMatrix, Opaque(), 0);
    Graphics::QueueMesh(Quad(60, 60, BLUE), nearMatrix, Opaque(), 5);  // a layer the camera does not see
    Cam->SetCullingMask(1u << 0);
    EXPECT_EQ(Graphics::QueuedMeshCount(), 2u);
    Frame();
    EXPECT_EQ(Pixel(32, 32), GREEN);  // nearer than the renderer
    EXPECT_EQ(Pixel(16, 32), RED);
    EXPECT_EQ(Pixel(2, 2), BLACK);
    EXPECT_EQ(Graphics::QueuedMeshCount(), 0u);
    Frame();
    EXPECT_EQ(Pixel(32, 32), RED);  // gone the frame after
}

// Each mesh draws alone from its own buffers, which hold only what it has: positions (without z when flat), then
// colours and uvs where given. A 2 x 1 texture, red then green, shows that the uvs are read from their place in
// each layout.
TEST_F(RenderTest, MeshesDrawFromBuffersOfTheirOwnLayout) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixels({RED, GREEN});
    texture->Apply();
    auto textured = [&] {
        auto material = std::make_shared<Material>(Shader::Find("Engine/Textured"));
        material->SetTexture("_MainTex", texture);
        return material;
    };
    struct Case {
        const char* name;
        Vector3 at;
        bool colors;
        bool uvs;
        float z;  // of every vertex, in the mesh's own space
        Color32 expected;
    };
    const Color32 yellow{255, 255, 0, 255};
    const Case cases[] = {
        {"bare", {8, 8, 0}, false, false, 0, RED},  // white vertices, under the material's red
        {"coloured", {24, 8, 0}, true, false, 0, yellow},
        {"uvs", {40, 8, 0}, false, true, 0, GREEN},
        {"coloured with uvs", {56, 8, 0}, true, true, 0, GREEN},  // yellow times green
        {"not flat", {32, 40, 0}, true, true, 2, GREEN},
    };
    for (const Case& c : cases) {
        auto mesh = Quad(10, 10, yellow);
        std::vector<Vector3> vertices = mesh->Vertices();
        for (Vector3& v : vertices)
            v.z = c.z;
        mesh->SetVertices(std::move(vertices));
        if (!c.colors)
            mesh->SetColors({});
        if (!c.uvs)
            mesh->SetUvs({});
        else
            mesh->SetUvs(std::vector<Vector2>(4, Vector2(0.75f, 0.5f)));
        Node& node = Node::Create(c.name);
        node.SetPosition(c.at);
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        std::shared_ptr<Material> material = c.uvs ? textured() : Opaque();
        if (!c.uvs && !c.colors)
            material->SetColor({1, 0, 0, 1});
        renderer.SetSharedMaterial(material);
    }
    Frame();
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(static_cast<int>(c.at.x), static_cast<int>(c.at.y)), c.expected) << c.name;
}

// Past 65,536 vertices a mesh needs 32-bit indices; below, 16 bits do. Both must name the same corners.
TEST_F(RenderTest, WideAndNarrowIndicesNameTheSameVertices) {
    for (size_t unused : {size_t{0}, size_t{70000}}) {
        auto square = Quad(20, 20, GREEN);
        // Unused vertices first push the square's own past what 16 bits can name.
        std::vector<Vector3> vertices(unused, Vector3(-100, -100, 0));
        vertices.insert(vertices.end(), square->Vertices().begin(), square->Vertices().end());
        std::vector<Color32> colors(vertices.size(), GREEN);
        std::vector<uint32_t> indices;
        for (uint32_t index : square->Indices())
            indices.push_back(static_cast<uint32_t>(unused) + index);
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetColors(std::move(colors));
        mesh->SetIndices(std::move(indices));
        Node& node = Node::Create("square");
        node.SetPosition({32, 32, 0});
        node.AddComponent<MeshRenderer>().SetMesh(mesh);
        node.GetComponent<MeshRenderer>()->SetSharedMaterial(Opaque());
        Frame();
        EXPECT_EQ(Pixel(32, 32), GREEN) << unused;
        EXPECT_EQ(Pixel(10, 10), BLACK) << unused;
        Node::Destroy(node);
        Frame();
    }
}

// A run of small meshes that share a material is merged into one stream. Past 65,536 vertices in all, the stream
// needs 32-bit indices; a triangle that names a vertex its mesh lacks is dropped without moving the meshes after it.
TEST_F(RenderTest, ALongBatchedRunKeepsEveryMeshInPlace) {
    constexpr int COLUMNS = 10, ROWS = 7;  // 70 meshes of 1,000 vertices: 70,000 in the run
    constexpr size_t VERTICES = 1000;
    constexpr int BROKEN = 35;
    auto material = Opaque();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        auto square = Quad(4, 4, RED);
        // Unused vertices after the square's own fill the mesh to just under the batching limit.
        std::vector<Vector3> vertices = square->Vertices();
        vertices.resize(VERTICES, Vector3(0.0f));
        std::vector<uint32_t> indices(square->Indices().begin(), square->Indices().end());
        if (i == BROKEN)
            indices.insert(indices.begin(), {0, 1, static_cast<uint32_t>(VERTICES + 5)});
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetColors(std::vector<Color32>(VERTICES, RED));
        mesh->SetIndices(std::move(indices));
        Node& node = Node::Create("square");
        node.SetPosition({4.0f + 6 * (i % COLUMNS), 4.0f + 6 * (i / COLUMNS), 0});
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetSharedMaterial(material);
    }
    Frame();
    EXPECT_EQ(Graphics::DrawCallCount(), 1);
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        int x = 4 + 6 * (i % COLUMNS), y = 4 + 6 * (i / COLUMNS);
        EXPECT_EQ(Pixel(x, y), RED) << i;
        EXPECT_EQ(Pixel(x + 3, y + 3), BLACK) << i;  // the gap between squares
    }
}

// Decoded flat art is held compact: x and y in 16 bits across its box, colours from a palette. Batched with other
// meshes or drawn alone from its own buffers, it must cover the very pixels its plain copy does, and drawing must
// leave it compact.
TEST_F(RenderTest, CompactArtDrawsWhereItsPlainCopyDoes) {
    // A checker of four colours two units square, drawn twelve times larger so that every edge lies on a pixel
    // boundary; one unused corner makes the box lopsided, so that the points fall between its steps.
    auto plain = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
    const Color32 colours[] = {RED, GREEN, BLUE, Color32{255, 255, 0, 255}};
    for (uint32_t square = 0; square < 4; ++square) {
        float x = static_cast<float>(square % 2) - 1.0f, y = static_cast<float>(square / 2) - 1.0f;
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}});
        colors.insert(colors.end(), 4, colours[square]);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    vertices.push_back({1.5f, 1.5f, 0});
    colors.push_back(BLACK);
    plain->SetVertices(std::move(vertices));
    plain->SetColors(std::move(colors));
    plain->SetIndices(std::move(indices));
    std::shared_ptr<Mesh> compact = Mesh::Decode(plain->Encode());
    ASSERT_TRUE(compact && compact->Compact());

    auto shared = Opaque();
    std::vector<MeshRenderer*> renderers;
    for (Vector3 at : {Vector3(16, 16, 0), Vector3(48, 16, 0), Vector3(32, 48, 0)}) {
        Node& node = Node::Create("art");
        node.SetPosition(at);
        node.SetLocalScale(Vector3(12.0f));
        renderers.push_back(&node.AddComponent<MeshRenderer>());
        renderers.back()->SetSharedMaterial(shared);
    }
    // A property block keeps the third out of the batch, so it draws from its own buffers.
    MaterialPropertyBlock white;
    white.SetColor("_Color", {1, 1, 1, 1});
    renderers[2]->SetPropertyBlock(white);

    auto image = [&](const std::shared_ptr<Mesh>& mesh) {
        for (MeshRenderer* renderer : renderers)
            renderer->SetMesh(mesh);
        Frame();
        EXPECT_EQ(Graphics::DrawCallCount(), 2);
        Texture2D pixels;
        Target->ReadPixels(pixels);
        return pixels.Pixels();
    };
    std::vector<Color32> expected = image(plain);
    std::vector<Color32> drawn = image(compact);
    EXPECT_TRUE(compact->Compact());
    // The one drawn alone keeps its steps on the GPU too: two 16-bit steps and a colour, where floats took 12.
    ASSERT_TRUE(compact->Buffers());
    EXPECT_EQ(VertexStride(*compact->Buffers()), 8u);
    EXPECT_EQ(VertexStride(*plain->Buffers()), 12u);
    ASSERT_EQ(drawn.size(), expected.size());
    size_t differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        differing += drawn[i] == expected[i] ? 0 : 1;
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(Pixel(10, 10), RED);
    EXPECT_EQ(Pixel(22, 22), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(Pixel(38, 42), GREEN);
}
