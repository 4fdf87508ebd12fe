#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/data.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace FoundationTesting {

/// Loads a scene from JSON text as the app would (authoring defaults, stored fields, then wake) and gives the
/// node at the path.
inline Engine::Node& LoadScene(std::string_view json, std::string_view path) {
    std::string error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    static int s_Count = 0;
    Engine::Scene& scene =
        Engine::World::Get().LoadScene("Assets/Tests/Scene" + std::to_string(++s_Count) + ".scene", *data);
    for (Engine::Node* root : scene.Roots()) {
        if (root->Name() == path)
            return *root;
        std::string_view rest = path.substr(path.find('/') + 1);
        if (path.starts_with(root->Name() + "/"))
            if (Engine::Node* found = root->Find(rest))
                return *found;
    }
    ADD_FAILURE() << "no node " << path;
    return Engine::Node::Create("Missing");
}

inline void Frame(float seconds = 1.0f / 60.0f) {
    Engine::World::Get().Frame(seconds);
}

inline void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i)
        Frame(seconds);
}

}  // namespace FoundationTesting
