#include <gtest/gtest.h>

#include "content/event_systems/event_system_provider.h"
#include "content/seams/resource_seam.h"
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

    Engine::Node::Destroy(first.GetNode());
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_FALSE(held);
    EXPECT_NE(&EventSystemProvider::EventSystem(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindComponents<Engine::EventSystem>().size(), 1u);
}

TEST(EventSystemProvider, ClonesTheBuiltInTemplateWhenThereIsOne) {
    Engine::SceneLoader loader;
    auto roots = loader.Build(*Engine::Data::ParseJson(R"({"nodes": [{"name": "EventSystem", "components": [
        {"type": "Engine.EventSystem", "fields": {"DragThreshold": 23}}]}]})"),
                              nullptr, true);
    std::shared_ptr<const Engine::Node> templ(std::move(roots.front()));
    KavoSeams::ResourceSeam::Get().LoadTemplateByPath = [templ](const std::string& path) {
        return KavoSeams::ResourceSeam::TemplateLoad{path == "EventSystem" ? templ : nullptr, {}};
    };
    EXPECT_EQ(EventSystemProvider::EventSystem().DragThreshold(), 23);
}
