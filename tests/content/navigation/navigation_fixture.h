#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/navigation/fade_transition.h"
#include "content/navigation/fade_transition_veil.h"
#include "content/navigation/loading_indicator.h"
#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/core/data.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace Testing {

/// Every observer call of every scene, in order, as "name:call".
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A scene root that notes what the navigator tells it.
class NotingController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<NotingController>& schema);
    void Note(const char* call) { Calls().push_back(GetNode().Name() + ":" + call); }
    bool IsReady() const override { return Ready; }
    void OnWillBeDestroyed() override { Note("destroyed"); }
    void OnSceneWillTransitionOut(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        Note("will-out");
    }
    void OnSceneDidTransitionOut(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        Note("did-out");
    }
    void OnSceneWillTransitionIn(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        Note("will-in");
    }
    void OnSceneDidTransitionIn(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        Note("did-in");
    }
    bool Ready = true;
};

/// A loading indicator that shows itself between the out- and the in-transition, as the app's spinner does.
class ShowingIndicator final : public KavoNavigation::LoadingIndicator {
public:
    static void Describe(Engine::Schema<ShowingIndicator>& schema);
    static ShowingIndicator* Create();
    void OnSceneDidTransitionOut(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        GetNode().SetActive(true);
    }
    void OnSceneWillTransitionIn(KavoNavigation::SceneController*, KavoNavigation::SceneTransition*) override {
        GetNode().SetActive(false);
    }
};

/// Scenes by path ("Scenes/Home", whose asset path is "Assets/Scenes/Home.scene"), each a root carrying a
/// NotingController unless its name says "Bare".
class Scenes final : public Engine::SceneSource {
public:
    bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Engine::Data>& data) override;
};

/// A world with scene sources, built-in resources holding the scene map and the stock fade's template, and a
/// steady 60 frames a second. More built-in assets (a spinner's template) may be given.
class NavigationWorld {
public:
    /// More scenes for the scene map may be named by their asset paths.
    explicit NavigationWorld(std::vector<ContentTests::BuiltInAsset> assets = {},
                             std::vector<std::string> moreScenePaths = {});
    static KavoNavigation::SceneReference Ref(const std::string& name);
    static std::string AssetPath(const std::string& name) { return "Assets/Scenes/" + name + ".scene"; }
    /// Loads a scene now, as the app's first scene.
    Engine::Scene& Open(const std::string& name);
    void Frame();
    void Frames(int count);
    KavoNavigation::SceneNavigator& Navigator() { return *KavoNavigation::SceneNavigator::Instance(); }

    static constexpr float FRAME = 1.0f / 60;
    /// The fade's template as the built-in resources hold it, with its material.
    static ContentTests::BuiltInAsset FadeTemplateAsset();
    static ContentTests::BuiltInAsset FadeMaterialAsset();

private:
    ContentTests::BuiltInResources m_Resources;
};

/// The alpha the veil of an active fade shows, or -1 when no fade is drawn.
float DrawnVeilAlpha(const KavoNavigation::FadeTransition* fade);

}  // namespace Testing
