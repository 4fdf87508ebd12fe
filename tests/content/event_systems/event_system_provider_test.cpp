/*
 * Exercises the accessor for the shared event system along its two ways of making one: from
 * scratch when no template is mounted, and by cloning the template when there is one. The first
 * test follows a single instance through a scene being loaded and emptied, then destroys it and
 * asks again. Both go through the same static accessor, which returns the living instance or makes
 * another.
 */
#include <gtest/gtest.h>

#include "content/event_systems/event_system_provider.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/core/data.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/startup_hooks.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

using KavoCore::EventSystems::EventSystemProvider;

TEST(EventSystemProvider, WithoutATemplateMakesOneThatOutlivesSceneChanges) {
    Engine::StartupHooks::Run(Engine::StartupPhase::BeforeFirstSceneWake);
    Engine::EventSystem& first = EventSystemProvider::EventSystem();
    EXPECT_EQ(first.GetNode().Name(), "EventSystem");
    Engine::Ref<Engine::EventSystem> held(&first);
    Engine::Scene& scene = Engine::World::Get().LoadScene("Scenes/Any", *Engine::Data::ParseJson(R"({"nodes": []})"));
    Engine::World::Get().EmptyScene(scene);
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_TRUE(held);
    EXPECT_EQ(&EventSystemProvider::EventSystem(), held.Get());
    EXPECT_EQ(Engine::World::Get().FindComponents<Engine::EventSystem>().size(), 1u);

    // The handle must read empty after this, and the next accessor call makes the replacement, so
    // the count of one is taken last.
    Engine::Node::Destroy(first.GetNode());
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_FALSE(held);
    EXPECT_NE(&EventSystemProvider::EventSystem(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindComponents<Engine::EventSystem>().size(), 1u);
}

TEST(EventSystemProvider, ClonesTheBuiltInTemplateWhenThereIsOne) {
    ContentTests::BuiltInResources resources({{"EventSystem", "0e000000000000000000000000000001", "Engine.Template",
                                               R"({"nodes": [{"name": "EventSystem", "components": [
        {"type": "Engine.EventSystem", "fields": {"DragThreshold": 23}}]}]})"}});
    // 23 comes from the template's fields, so the clone carries them.
    EXPECT_EQ(EventSystemProvider::EventSystem().DragThreshold(), 23);
}
