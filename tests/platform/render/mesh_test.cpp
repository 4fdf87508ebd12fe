/*
 * Builds small meshes in memory, puts them through the setters, Encode and Decode, and checks what
 * the mesh then reports. Bounds, index width, validity and normals are tested on meshes filled by
 * hand, while the byte format is tested by round trips and by damaging good bytes. The later tests
 * cover the compact form that Decode may choose for flat art. That form ends as soon as the vertex
 * list is asked for, so those tests look at Compact() first and at the lists afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/mesh.h"

using namespace Engine;

namespace {

// Corner 2 is lifted to z = 2, which gives the bounds some depth, and the colours differ in alpha
// too. RejectsDamagedBytes counts on the four-letter name and the six indices for its byte
// offsets, so changing either moves them.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("quad");
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 2}, {-1, 1, 0}});
    mesh->SetColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {1, 2, 3, 4}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

TEST(Mesh, BoundsFollowVerticesUntilSetByHand) {
    auto mesh = Quad();
    EXPECT_EQ(mesh->GetBounds().Min(), Vector3(-1, -1, 0));
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(1, 1, 2));
    // The pair is centre and extents, not min and max, so this box reaches from -5 to 5 on each
    // axis.
    mesh->SetBounds({{0, 0, 0}, {5, 5, 5}});
    EXPECT_EQ(mesh->GetBounds().Extents, Vector3(5));
    // New vertices replace bounds set by hand. A single point gives a box centred on it with no
    // extents.
    mesh->SetVertices({{2, 3, 4}});
    EXPECT_EQ(mesh->GetBounds().Center, Vector3(2, 3, 4));
    EXPECT_EQ(mesh->GetBounds().Extents, Vector3(0));
    mesh->Clear();
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(0));
}

TEST(Mesh, AssignedVerticesReuseTheStorageAndStillMoveTheBounds) {
    auto mesh = Quad();
    const Vector3* storage = mesh->Vertices().data();
    uint64_t revision = mesh->Revision();
    std::vector<Vector3> bent = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    // The new list has as many points as the old one, so it fits in the storage already there and
    // the data pointer must not move. The revision still has to rise, as the pointer alone would
    // not show that the contents changed.
    mesh->AssignVertices(bent);
    EXPECT_EQ(mesh->Vertices().data(), storage);
    EXPECT_EQ(mesh->Vertices(), bent);
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(4, 2, 0));
    EXPECT_GT(mesh->Revision(), revision);
}

TEST(Mesh, EncodesAndDecodesEveryField) {
    auto mesh = Quad();
    mesh->SetDynamic(true);
    // Bounds worked out from the vertices would have centre (0, 0, 1) and extents (1, 1, 1), so
    // these values can only come back if the bounds themselves are stored.
    mesh->SetBounds({{1, 2, 3}, {4, 5, 6}});
    std::string error;
    auto copy = Mesh::Decode(mesh->Encode(), &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->Name(), "quad");
    EXPECT_EQ(copy->Vertices(), mesh->Vertices());
    EXPECT_EQ(copy->Colors(), mesh->Colors());
    EXPECT_EQ(copy->Uvs(), mesh->Uvs());
    EXPECT_EQ(copy->Indices(), mesh->Indices());
    EXPECT_EQ(copy->GetBounds().Center, Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetBounds().Extents, Vector3(4, 5, 6));
    EXPECT_TRUE(copy->IsDynamic());
    // The version byte sits at offset 4, right after the four bytes of magic.
    EXPECT_EQ(mesh->Encode()[4], Mesh::FORMAT_VERSION);
}

TEST(Mesh, LargeMeshesKeepWideIndicesAndBareMeshesStayBare) {
    auto big = std::make_shared<Mesh>();
    std::vector<Vector3> vertices(70000, Vector3(0));
    // The last point leaves the plane of the others, so a lost or shifted tail shows up.
    vertices.back() = {7, 8, 9};
    big->SetVertices(std::move(vertices));
    // Two of these do not fit in 16 bits: cut short, 65536 would turn into 0 and 69999 into 4463.
    big->SetIndices({0, 69999, 65536});
    auto copy = Mesh::Decode(big->Encode());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Indices(), big->Indices());
    EXPECT_TRUE(copy->Colors().empty());
    EXPECT_TRUE(copy->Uvs().empty());
    EXPECT_FALSE(copy->IsDynamic());
}

TEST(Mesh, IndicesAreHeldInSixteenBitsWhereEveryOneFits) {
    struct Case {
        std::vector<uint32_t> indices;
        bool narrow;
    };
    // 65535 is the largest value 16 bits can hold, so {0, 65535, 7} takes 6 bytes. A single 65536
    // makes the whole list wide, 12 bytes for the same three indices. An empty list counts as
    // narrow.
    const Case cases[] = {
        {{}, true}, {{0, 1, 2}, true}, {{0, 65535, 7}, true}, {{0, 65536, 7}, false}, {{4000000000u, 1, 2}, false},
    };
    for (const Case& c : cases) {
        Mesh set;
        set.SetIndices(c.indices);
        Mesh assigned;
        assigned.AssignIndices(c.indices);
        // SetIndices and AssignIndices must choose the same width for the same input, so both
        // meshes go through the same checks.
        for (const Mesh* mesh : {&set, &assigned}) {
            const MeshIndices& held = mesh->Indices();
            EXPECT_EQ(held.IsShort(), c.narrow) << c.indices.size();
            EXPECT_EQ(held.ByteSize(), c.indices.size() * (c.narrow ? 2 : 4));
            EXPECT_EQ(held, c.indices);
            // Iterating has to widen the values just as comparing and subscripting do, whichever
            // width is held.
            EXPECT_EQ(std::vector<uint32_t>(held.begin(), held.end()), c.indices);
            for (size_t i = 0; i < c.indices.size(); ++i)
                EXPECT_EQ(held[i], c.indices[i]);
        }
    }
}

TEST(Mesh, IndicesChangeWidthBothWaysAndDecodeNarrow) {
    Mesh mesh;
    mesh.AssignIndices(std::vector<uint32_t>{0, 1, 70000});
    EXPECT_FALSE(mesh.Indices().IsShort());
    mesh.AssignIndices(std::vector<uint32_t>{2, 1, 0});
    ASSERT_TRUE(mesh.Indices().IsShort());
    // Only one of the two lists holds the indices at a time; the one for the other width is
    // emptied when the width changes.
    EXPECT_TRUE(mesh.Indices().Wide().empty());
    EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{2, 1, 0}));
    mesh.SetIndices({0, 1, 70000});
    EXPECT_TRUE(mesh.Indices().Narrow().empty());
    EXPECT_EQ(mesh.Indices()[2], 70000u);

    // A big mesh is packed with wide indices; those that fit come back narrow all the same.
    auto big = std::make_shared<Mesh>();
    big->SetVertices(std::vector<Vector3>(70000, Vector3(0)));
    big->SetIndices({0, 1, 65535});
    auto copy = Mesh::Decode(big->Encode());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Indices().IsShort());
    EXPECT_EQ(copy->Indices(), big->Indices());
    EXPECT_TRUE(Mesh::Decode(Quad()->Encode())->Indices().IsShort());
}

TEST(Mesh, RejectsDamagedBytes) {
    std::vector<uint8_t> good = Quad()->Encode();
    // Magic 4, version 1, flags 1, name length 2 and name 4 put the vertex count at byte 12.
    size_t countAt = 4 + 1 + 1 + 2 + 4;  // the vertex count follows the name "quad"
    // The indices come last, and with four vertices they are packed at two bytes each: 6 * 2 = 12.
    size_t firstIndexAt = good.size() - 12;
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Each entry breaks one thing. An unknown flag bit and a byte left over at the end are refused
    // as well, so the length must match exactly. Index 4 is the first one out of range for
    // vertices 0 to 3.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"magic", [](auto& b) { b[0] = 'X'; }},
        {"version", [](auto& b) { b[4] = Mesh::FORMAT_VERSION + 1; }},
        {"flags", [](auto& b) { b[5] |= 0x80; }},
        {"truncated", [](auto& b) { b.pop_back(); }},
        {"trailing", [](auto& b) { b.push_back(0); }},
        {"huge count", [&](auto& b) { b[countAt + 3] = 0xff; }},
        {"long name", [](auto& b) { b[7] = 0xff; }},
        {"index out of range", [&](auto& b) { b[firstIndexAt] = 4; }},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, so that damage from one does not carry over to the
        // next.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_EQ(Mesh::Decode(bytes, &error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(Mesh, ValidityChecksCountsAndIndices) {
    auto mesh = Quad();
    EXPECT_TRUE(mesh->IsValid());
    // With four vertices the highest usable index is 3.
    mesh->SetIndices({0, 1, 4});
    EXPECT_FALSE(mesh->IsValid());
    // Two indices do not make a whole triangle.
    mesh->SetIndices({0, 1});
    EXPECT_FALSE(mesh->IsValid());
    // The indices are made good again first, so that the lone colour for four vertices is the only
    // thing left to refuse.
    mesh->SetIndices({0, 1, 2});
    mesh->SetColors({{}});
    EXPECT_FALSE(mesh->IsValid());
}

TEST(Mesh, NormalsComeFromTheTrianglesThatShareAVertex) {
    // A tent of two faces meeting along the ridge (vertices 1 and 2), turned down towards -z, and a vertex in no
    // triangle. The corners run clockwise seen from -z, so the faces point that way.
    Mesh mesh;
    mesh.SetVertices({{-1, 0, 0}, {0, -1, -1}, {0, 1, -1}, {1, 0, 0}, {5, 5, 5}});
    // The first face's cross product is (-2, 0, -2) and the second's (2, 0, -2). On the ridge they
    // add up to (0, 0, -4), which normalizes to (0, 0, -1), while vertices 0 and 3 keep the slant
    // of their single face.
    mesh.SetIndices({0, 2, 1, 1, 2, 3});
    mesh.RecalculateNormals();
    const float side = std::sqrt(0.5f);
    std::vector<Vector3> expected = {{-side, 0, -side}, {0, 0, -1}, {0, 0, -1}, {side, 0, -side}, {0, 0, 0}};
    ASSERT_EQ(mesh.Normals().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(mesh.Normals()[i].x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(mesh.Normals()[i].y, expected[i].y, 1e-6f) << i;
        EXPECT_NEAR(mesh.Normals()[i].z, expected[i].z, 1e-6f) << i;
    }
    // The unused vertex has a zero normal, and that does not make the mesh invalid.
    EXPECT_TRUE(mesh.IsValid());

    // A mesh a thousandth of a unit across still gets whole normals.
    Mesh tiny;
    // The cross product here is only 0.000001 long, so a cut-off that took short vectors for flat
    // triangles would lose these normals.
    tiny.SetVertices({{0, 0, 0}, {0, 0.001f, 0}, {0.001f, 0, 0}});
    tiny.SetIndices({0, 1, 2});
    tiny.RecalculateNormals();
    EXPECT_EQ(tiny.Normals(), std::vector<Vector3>(3, Vector3(0, 0, -1)));

    mesh.SetNormals({{0, 0, 1}});
    EXPECT_FALSE(mesh.IsValid());  // one normal for five vertices
    mesh.Clear();
    EXPECT_TRUE(mesh.Normals().empty());
}

TEST(Mesh, ACopyKeepsEveryListAndChangesAlone) {
    auto mesh = Quad();
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    mesh->SetDynamic(true);
    // The vertices alone would give extents of 1, so 7 shows that the bounds are copied and not
    // worked out again.
    mesh->SetBounds({{0, 0, 0}, {7, 7, 7}});
    std::shared_ptr<Mesh> copy = mesh->Copy();
    ASSERT_NE(copy, mesh);
    EXPECT_EQ(copy->Name(), "quad");
    EXPECT_EQ(copy->Vertices(), mesh->Vertices());
    EXPECT_EQ(copy->Colors(), mesh->Colors());
    EXPECT_EQ(copy->Uvs(), mesh->Uvs());
    EXPECT_EQ(copy->Normals(), mesh->Normals());
    EXPECT_EQ(copy->Indices(), mesh->Indices());
    EXPECT_EQ(copy->GetBounds().Extents, Vector3(7));
    EXPECT_TRUE(copy->IsDynamic());
    // Both changes are made to the copy; the source must keep its four normals and four vertices.
    copy->SetNormals({});
    copy->SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh->Normals().size(), 4u);
    EXPECT_EQ(mesh->Vertices().size(), 4u);
}

namespace {

/// Flat art as the packer bakes it: a fan of triangles within a box of the given side, in a few colours.
std::shared_ptr<Mesh> FlatArt(float side, size_t colours) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Color32> colors{{0, 0, 0, 255}};
    std::vector<uint32_t> indices;
    // More rim points than the 256 colours the largest case asks for, so that each colour asked
    // for is really used.
    constexpr uint32_t RIM = 300;
    for (uint32_t i = 0; i < RIM; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / RIM;
        // An uneven rim, so that the points fall between the steps of the box.
        float radius = side * (0.3f + 0.2f * std::sin(static_cast<float>(i) * 1.7f));
        vertices.push_back({radius * std::cos(angle) + 0.123f, radius * std::sin(angle) - 0.456f, 0});
        // Blue is 7 on the rim and 0 at the centre, so the centre's black is always one colour
        // more: 40 rim colours make 41 in all.
        colors.push_back({static_cast<uint8_t>(i % colours), static_cast<uint8_t>(i % colours / 256), 7, 255});
        // The modulo closes the fan: for i = 299 the triangle is 0, 300, 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % RIM});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// The error is allowed per axis, with one percent on top for float rounding. The z must be exactly
// 0. A wrong size ends only this helper, and the calling test goes on.
void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected, Vector2 error) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, error.x * 1.01f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, error.y * 1.01f) << i;
        EXPECT_EQ(actual[i].z, 0.0f) << i;
    }
}

/// Moves one rim point so that the art's box is that wide.
void Widen(Mesh& mesh, float side) {
    std::vector<Vector3> v = mesh.Vertices();
    // Vertex 5 lies at an angle of about 0.08, on the right of the fan, so moving it leaves the
    // leftmost point in place. The side must be at least the art's present width, or other points
    // would still set the box.
    float lo = std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    v[5].x = lo + side;
    mesh.SetVertices(v);
}

}  // namespace

TEST(Mesh, DecodedFlatArtIsHeldCompactUntilItsListsAreAskedFor) {
    auto art = FlatArt(6, 40);
    auto decoded = Mesh::Decode(art->Encode());
    ASSERT_TRUE(decoded);
    // This pointer is good only until the lists are asked for further down, which is why the error
    // and the points are copied out of it first.
    const CompactVertices* compact = decoded->Compact();
    ASSERT_TRUE(compact);
    EXPECT_EQ(decoded->VertexCount(), art->Vertices().size());
    EXPECT_TRUE(decoded->HasColors());
    EXPECT_TRUE(decoded->IsValid());
    EXPECT_EQ(compact->Palette.size(), 41u);
    Vector2 error = compact->MaxError();
    // At most a quarter of the step that a box of the largest side would have.
    EXPECT_LE(std::max(error.x, error.y), CompactVertices::MAX_SIDE / (4 * CompactVertices::STEPS));
    // An error of zero would mean that nothing was rounded, and the comparisons below would prove
    // little.
    EXPECT_GT(error.x, 0.0f);
    std::vector<Vector3> positions;
    for (size_t i = 0; i < compact->size(); ++i)
        positions.push_back(compact->Position(i));
    ExpectNear(positions, art->Vertices(), error);

    // A copy keeps the compact form; asking for the lists ends it, with the same points and exact colours.
    const auto points = compact->Points;
    // Copied while the source is still compact; after the next call for the vertices there would
    // be no compact form left to copy.
    std::shared_ptr<Mesh> copy = decoded->Copy();
    uint64_t revision = decoded->Revision();
    ExpectNear(decoded->Vertices(), art->Vertices(), error);
    EXPECT_FALSE(decoded->Compact());
    EXPECT_EQ(decoded->Colors(), art->Colors());
    // Unpacking the lists is not a change to the mesh, so the revision stays the same.
    EXPECT_EQ(decoded->Revision(), revision);
    EXPECT_EQ(decoded->GetBounds().Center, art->GetBounds().Center);
    ASSERT_TRUE(copy->Compact());
    EXPECT_EQ(copy->Compact()->Points, points);

    // Changing one list of a compact mesh keeps the other.
    std::vector<Color32> grey(copy->VertexCount(), Color32{9, 9, 9, 255});
    copy->SetColors(grey);
    EXPECT_FALSE(copy->Compact());
    EXPECT_EQ(copy->Colors(), grey);
    ExpectNear(copy->Vertices(), art->Vertices(), error);

    // Encoded again and decoded, it is compact again, its points still within the steps of two boxes.
    auto again = Mesh::Decode(decoded->Encode());
    ASSERT_TRUE(again && again->Compact());
    // The points have been rounded twice, so the two errors may add up.
    ExpectNear(again->Vertices(), art->Vertices(), error * 2.0f);
}

TEST(Mesh, ArtTheCompactFormCannotHoldStaysPlain) {
    using Change = std::function<void(Mesh&)>;
    auto point = [](std::function<void(Vector3&)> change) -> Change {
        // The change is captured by value because the returned function is called after point()
        // has ended.
        return [change](Mesh& m) {
            std::vector<Vector3> v = m.Vertices();
            change(v[5]);
            m.SetVertices(v);
        };
    };
    struct Case {
        const char* name;
        // Rim colours only; the black centre adds one. So 255 makes 256, which still fits, and 256
        // makes 257, which does not.
        size_t colours;
        Change change;
        bool compact;
    };
    const Case cases[] = {
        {"flat art", 4, [](Mesh&) {}, true},
        {"no colours", 4, [](Mesh& m) { m.SetColors({}); }, true},
        {"256 colours", 255, [](Mesh&) {}, true},
        {"257 colours", 256, [](Mesh&) {}, false},
        {"as wide as the most", 4, [](Mesh& m) { Widen(m, CompactVertices::MAX_SIDE); }, true},
        {"wider", 4, [](Mesh& m) { Widen(m, CompactVertices::MAX_SIDE * 1.001f); }, false},
        {"off the plane", 4, point([](Vector3& v) { v.z = 0.001f; }), false},
        {"not a number", 4, point([](Vector3& v) { v.x = std::nanf(""); }), false},
        {"uvs", 4, [](Mesh& m) { m.SetUvs(std::vector<Vector2>(m.Vertices().size(), Vector2(0.5f))); }, false},
        {"empty", 4, [](Mesh& m) { m.Clear(); }, false},
    };
    for (const Case& c : cases) {
        auto art = FlatArt(6, c.colours);
        c.change(*art);
        auto decoded = Mesh::Decode(art->Encode());
        ASSERT_TRUE(decoded) << c.name;
        // Has to come before the list checks, as asking for the vertices ends the compact form.
        EXPECT_EQ(decoded->Compact() != nullptr, c.compact) << c.name;
        EXPECT_EQ(decoded->VertexCount(), art->Vertices().size()) << c.name;
        // Plain meshes come back exactly (NaN never equals itself, so that case is left to its size).
        if (!c.compact && std::string(c.name) != "not a number") {
            EXPECT_EQ(decoded->Vertices(), art->Vertices()) << c.name;
        }
        EXPECT_EQ(decoded->Uvs(), art->Uvs()) << c.name;
        // Colours must match exactly in the compact cases too; only positions may be rounded.
        EXPECT_EQ(decoded->Colors(), art->Colors()) << c.name;
    }
}
