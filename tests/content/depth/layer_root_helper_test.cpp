#include <gtest/gtest.h>

#include "content/depth/layer_root_helper.h"
#include "content/navigation/navigation_fixture.h"
#include "platform/core/data.h"
#include "platform/scene/scene.h"

using namespace KavoUtils::Depth;
using KavoNavigation::SceneController;
using KavoNavigation::SceneNavigator;
using KavoNavigation::SceneReference;
using Testing::NavigationWorld;

namespace {

constexpr const char* ASSET_PATH = "Assets/Layered/Park.scene";

/// One scene, "Layered/Park": a depth tree "Layers" with the leaves A and B, and the helper on the root.
class LayeredScenes final : public Engine::SceneSource {
public:
    bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Engine::Data>& data) override {
        if (path != "Layered/Park")
            return false;
        assetPath = ASSET_PATH;
        data = std::make_shared<Engine::Data>(*Engine::Data::ParseJson(R"({"nodes": [{"name": "Park",
            "components": [{"type": "Testing.NotingController"}, {"type": "KavoUtils.Depth.LayerRootHelper"}],
            "children": [{"name": "Layers", "components": [{"type": "KavoUtils.Depth.Layer"}], "children": [
                {"name": "A", "components": [{"type": "KavoUtils.Depth.Layer"}]},
                {"name": "B", "components": [{"type": "KavoUtils.Depth.Layer"}]}]}]}]})"));
        return true;
    }
};

const SceneReference PARK{std::string("scene:") + ASSET_PATH};

/// The local z of the leaves A and B.
std::pair<float, float> Leaves(Engine::Node& park) {
    return {park.Find("Layers/A")->LocalPosition().z, park.Find("Layers/B")->LocalPosition().z};
}

using Depths = std::pair<float, float>;

void NavigateAndWait(NavigationWorld& world, const SceneReference& scene) {
    world.Navigator().NavigateToScene(scene);
    for (int frame = 0; frame < 600 && world.Navigator().IsBusy(); ++frame)
        world.Frame();
    ASSERT_FALSE(world.Navigator().IsBusy());
}

}  // namespace

TEST(LayerRootHelper, ASceneLoadedByANavigationIsLaidOutOnceAsItComesIn) {
    NavigationWorld world({}, {ASSET_PATH});
    Engine::World::Get().AddSceneSource(std::make_shared<LayeredScenes>());
    world.Open("Home");
    SceneNavigator& navigator = world.Navigator();

    // Subscribed before the helper wakes, so this sees the tree just before it is rebuilt.
    std::optional<Depths> beforeIn;
    navigator.OnSceneWillTransitionIn.Subscribe([&beforeIn](SceneController* controller, auto*) {
        if (controller && controller->GetNode().Name() == "Park") {
            EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());
            beforeIn = Leaves(controller->GetNode());
        }
    });
    NavigateAndWait(world, PARK);
    Engine::Node& park = Engine::World::Get().FindScene(ASSET_PATH)->Root(0);
    ASSERT_TRUE(beforeIn);
    EXPECT_EQ(*beforeIn, Depths(0.0f, 0.0f));  // woken while the navigation ran: nobody was placed
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());
    EXPECT_EQ(Leaves(park), Depths(-0.125f, -0.25f));
    EXPECT_EQ(park.Find("Layers/B")->GetComponent<Layer>()->Rank(), 2);

    // Leaving: the tree stays still from the moment the scene starts to go.
    NavigateAndWait(world, NavigationWorld::Ref("Home"));
    EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());
}

TEST(LayerRootHelper, OnlyItsOwnSceneSwitchesTheTreeAndTheContentHooksNeverRebuild) {
    NavigationWorld world({}, {ASSET_PATH});
    Engine::World::Get().AddSceneSource(std::make_shared<LayeredScenes>());
    std::string assetPath;
    std::shared_ptr<const Engine::Data> data;
    LayeredScenes().FindScene("Layered/Park", assetPath, data);
    Engine::Node& park = Engine::World::Get().LoadScene(assetPath, *data).Root(0);  // the app's first scene
    SceneController& home = *world.Open("Home").Root(0).GetComponent<SceneController>();
    SceneNavigator& navigator = world.Navigator();

    // Loaded with no navigation running: the layers placed themselves as they woke.
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());
    EXPECT_EQ(Leaves(park), Depths(-0.125f, -0.25f));
    LayerRootHelper& helper = *park.GetComponent<LayerRootHelper>();
    ASSERT_EQ(helper.RootLayers().size(), 1u);  // found by the name "Layers"
    EXPECT_EQ(helper.RootLayers()[0].Get(), park.Find("Layers")->GetComponent<Layer>());

    SceneController* own = park.GetComponent<SceneController>();
    navigator.OnSceneWillTransitionOut(&home, nullptr);
    navigator.OnSceneWillTransitionOut(nullptr, nullptr);
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());
    navigator.OnSceneWillTransitionOut(own, nullptr);
    EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());

    park.Find("Layers/A")->SetLocalPosition({0, 0, 3});
    navigator.OnSceneWillTransitionIn(&home, nullptr);
    EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());
    navigator.OnSceneWillTransitionIn(own, nullptr);
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());
    EXPECT_EQ(Leaves(park), Depths(-0.125f, -0.25f));

    // Coming in again with registration on rebuilds nothing; nor does the end of a content.
    park.Find("Layers/A")->SetLocalPosition({0, 0, 3});
    navigator.OnSceneWillTransitionIn(own, nullptr);
    LayerRootHelper::OnProjectNavigatorWillActivateContent();
    EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());
    LayerRootHelper::OnProjectNavigatorDidDeactivateContent();
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());
    EXPECT_EQ(Leaves(park), Depths(3.0f, -0.25f));
}
