// A renderer's lighting settings: their starting values, how scene data spells them, and clones.
#include <gtest/gtest.h>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

using namespace Engine;

TEST(RendererSettings, StartLitLoadByNameAndSurviveAClone) {
    // A renderer nobody has configured has everything switched on.
    auto& fresh = Node::Create("Fresh").AddComponent<MeshRenderer>();
    EXPECT_EQ(fresh.GetShadowCasting(), ShadowCasting::On);
    EXPECT_TRUE(fresh.ReceiveShadows());
    EXPECT_EQ(fresh.ReflectionProbes(), ProbeBlending::Blend);
    EXPECT_EQ(fresh.LightProbes(), ProbeBlending::Blend);
    EXPECT_EQ(fresh.GetMotionVectors(), MotionVectors::PerObject);

    std::string error;
    // Each of the five fields gets a value other than its starting one. A field that the loader
    // skipped would keep its default and fail below.
    auto data = Data::ParseJson(R"({"nodes": [{"name": "Plain", "components": [{"type": "Engine.MeshRenderer",
        "fields": {"ShadowCasting": "Off", "ReceiveShadows": false, "ReflectionProbes": "Off",
                   "LightProbes": "Off", "MotionVectors": "Never"}}]}]})",
                                &error);
    ASSERT_TRUE(data) << error;
    // The count runs on across tests, so only the difference over the load matters.
    int errors = Log::ErrorCount();
    Scene& scene = World::Get().LoadScene("Assets/Test/Plain.scene", *data);
    EXPECT_EQ(Log::ErrorCount(), errors);
    Node& plain = scene.Root(0);
    // The loaded node and a clone of it go through the same checks, so a setting that cloning
    // dropped would fail on the second pass.
    for (const Node* node : {&plain, &Node::Clone(plain)}) {
        const auto* renderer = node->GetComponent<MeshRenderer>();
        // Stops the test here if the component is missing, before the pointer is used.
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetShadowCasting(), ShadowCasting::Off);
        EXPECT_FALSE(renderer->ReceiveShadows());
        EXPECT_EQ(renderer->ReflectionProbes(), ProbeBlending::Off);
        EXPECT_EQ(renderer->LightProbes(), ProbeBlending::Off);
        EXPECT_EQ(renderer->GetMotionVectors(), MotionVectors::Never);
    }
}
