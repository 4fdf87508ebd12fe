#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/render/mesh.h"

using namespace Engine;

namespace {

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
    mesh->SetBounds({{0, 0, 0}, {5, 5, 5}});
    EXPECT_EQ(mesh->GetBounds().Extents, Vector3(5));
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
    mesh->AssignVertices(bent);
    EXPECT_EQ(mesh->Vertices().data(), storage);
    EXPECT_EQ(mesh->Vertices(), bent);
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(4, 2, 0));
    EXPECT_GT(mesh->Revision(), revision);
}

TEST(Mesh, EncodesAndDecodesEveryField) {
    auto mesh = Quad();
    mesh->SetDynamic(true);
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
    EXPECT_EQ(mesh->Encode()[4], Mesh::FORMAT_VERSION);
}

TEST(Mesh, LargeMeshesKeepWideIndicesAndBareMeshesStayBare) {
    auto big = std::make_shared<Mesh>();
    std::vector<Vector3> vertices(70000, Vector3(0));
    vertices.back() = {7, 8, 9};
    big->SetVertices(std::move(vertices));
    big->SetIndices({0, 69999, 65536});
    auto copy = Mesh::Decode(big->Encode());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Indices(), big->Indices());
    EXPECT_TRUE(copy->Colors().empty());
    EXPECT_TRUE(copy->Uvs().empty());
    EXPECT_FALSE(copy->IsDynamic());
}

TEST(Mesh, RejectsDamagedBytes) {
    std::vector<uint8_t> good = Quad()->Encode();
    size_t countAt = 4 + 1 + 1 + 2 + 4;  // the vertex count follows the name "quad"
    size_t firstIndexAt = good.size() - 12;
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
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
    mesh->SetIndices({0, 1, 4});
    EXPECT_FALSE(mesh->IsValid());
    mesh->SetIndices({0, 1});
    EXPECT_FALSE(mesh->IsValid());
    mesh->SetIndices({0, 1, 2});
    mesh->SetColors({{}});
    EXPECT_FALSE(mesh->IsValid());
}

TEST(Mesh, NormalsComeFromTheTrianglesThatShareAVertex) {
    // A tent of two faces meeting along the ridge (vertices 1 and 2), turned down towards -z, and a vertex in no
    // triangle. The corners run clockwise seen from -z, so the faces point that way.
    Mesh mesh;
    mesh.SetVertices({{-1, 0, 0}, {0, -1, -1}, {0, 1, -1}, {1, 0, 0}, {5, 5, 5}});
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
    EXPECT_TRUE(mesh.IsValid());

    // A mesh a thousandth of a unit across still gets whole normals.
    Mesh tiny;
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
    copy->SetNormals({});
    copy->SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh->Normals().size(), 4u);
    EXPECT_EQ(mesh->Vertices().size(), 4u);
}
