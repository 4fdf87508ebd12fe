// A renderer's world box follows scale writes at once, on its own node and on a parent, with no frame between:
// code that squashes a drawing and then reads where its edge lies relies on it.
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

using namespace Engine;

TEST(RendererBounds, FollowScaleWritesAtOnce) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-1, 2, 0}});
    mesh->SetIndices(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    Node& parent = Node::Create("Toy");
    Node& child = Node::Create("Body", &parent);
    child.SetLocalPosition({0, -1, 0});
    MeshRenderer& renderer = child.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Min().y, -1);

    child.SetLocalScale({2, 0.5f, 1});
    Bounds bounds = renderer.WorldBounds();
    EXPECT_FLOAT_EQ(bounds.Size().x, 4);
    EXPECT_FLOAT_EQ(bounds.Size().y, 1);
    EXPECT_FLOAT_EQ(bounds.Max().y, 0);

    parent.SetLocalScale({1, 3, 1});
    bounds = renderer.WorldBounds();
    EXPECT_FLOAT_EQ(bounds.Min().y, -3);
    EXPECT_FLOAT_EQ(bounds.Size().y, 3);
    parent.SetPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Center.x, 5);
}
