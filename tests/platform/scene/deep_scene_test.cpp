#include <gtest/gtest.h>

#include <string>

#include "platform/core/data.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

using namespace Engine;

// The reader's depth cap must leave room for the code that walks what it read: a scene of nodes nested as deep
// as the reader allows loads, runs a frame, clones and goes without running out of stack.
TEST(DeepScene, NodesNestedAsDeepAsTheReaderAllowsLoadAndGo) {
    // The scene object and its list of roots, then an object and its "children" a level, then the last node.
    const size_t levels = (Data::MAX_JSON_DEPTH - 3) / 2;
    std::string text = R"({"nodes": [)";
    for (size_t i = 0; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    text += R"({"name": "Bottom"})";
    for (size_t i = 0; i < levels; ++i)
        text += "]}";
    text += "]}";
    std::string error;
    std::optional<Data> data = Data::ParseJson(text, &error);
    ASSERT_TRUE(data) << error;
    Scene& scene = World::Get().LoadScene("Assets/Test/Deep.scene", *data);
    World::Get().Frame(1.0f / 60.0f);
    Node* at = &scene.Root(0);
    size_t depth = 0;
    while (at->ChildCount() > 0) {
        at = &at->Child(0);
        ++depth;
    }
    EXPECT_EQ(depth, levels);
    EXPECT_EQ(at->Name(), "Bottom");
    Node& copy = Node::Clone(scene.Root(0));
    World::Get().Frame(1.0f / 60.0f);
    Node::Destroy(copy);
    World::Get().EmptyScene(scene);
    World::Get().Frame(1.0f / 60.0f);
}
