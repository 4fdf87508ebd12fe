/*
 * Supplies the small world the navigation tests run in. Its constructor mounts the fade's material
 * and template beside the test's own assets, adds a source that makes scenes up from their names,
 * and runs one frame. A test then opens a scene directly or navigates by reference, and both ways
 * use the same name-to-path mapping. The two registered components stand in for a scene's
 * controller and a loading indicator, and a helper reads how opaque a fade is on screen.
 */
#include "navigation_fixture.h"

#include "platform/scene/scene.h"
#include "platform/scene/schema.h"

namespace Testing {

// The made-up scenes name this type in their JSON, so the two strings must stay equal.
ENGINE_REGISTER(NotingController, "Testing.NotingController");

ENGINE_REGISTER(ShowingIndicator, "Testing.ShowingIndicator");

void NotingController::Describe(Engine::Schema<NotingController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

void ShowingIndicator::Describe(Engine::Schema<ShowingIndicator>& schema) {
    schema.Base<KavoNavigation::LoadingIndicator>();
}

ShowingIndicator* ShowingIndicator::Create() {
    Engine::Node& node = Engine::Node::Create("Spinner");
    // Starts hidden, so a spinner counts as showing only after something activates it.
    node.SetActive(false);
    return &node.AddComponent<ShowingIndicator>();
}

namespace {

Engine::Data Json(const std::string& text) {
    return *Engine::Data::ParseJson(text);
}

// These names go into the mounted list of scene paths. A test that needs another scene passes its
// path to the constructor.
const char* SCENE_NAMES[] = {"Home", "Park", "Zoo", "A", "B", "C", "Activity", "Menu", "Bare", "Hub"};
constexpr const char* FADE_MATERIAL_GUID = "fade0000000000000000000000000001";

std::vector<ContentTests::BuiltInAsset> WithFade(std::vector<ContentTests::BuiltInAsset> assets) {
    assets.push_back(NavigationWorld::FadeMaterialAsset());
    assets.push_back(NavigationWorld::FadeTemplateAsset());
    return assets;
}

std::vector<std::string> ScenePaths(std::vector<std::string> paths) {
    for (const char* name : SCENE_NAMES)
        paths.push_back(NavigationWorld::AssetPath(name));
    return paths;
}

}  // namespace

ContentTests::BuiltInAsset NavigationWorld::FadeMaterialAsset() {
    return {"Navigation/FadeMaterial", FADE_MATERIAL_GUID, "Engine.Material",
            R"({"Blending": "Alpha", "Properties": {"_Color": [0.2, 0.1, 0.3, 1]}})"};
}

// The template finds its material by GUID, so the two assets have to be mounted together. The
// tests check the depth of 100 and layer 1, and the duration of 0.5 sets their frame counts.
ContentTests::BuiltInAsset NavigationWorld::FadeTemplateAsset() {
    return {"Navigation/FadeTransition", KavoNavigation::FadeTransition::TEMPLATE_GUID, "Engine.Template",
            std::string(R"({"nodes": [{"name": "Fade", "components": [{"type": "KavoNavigation.FadeTransition",
                "fields": {"CameraDepth": 100, "Duration": 0.5, "Layer": 1, "Material": {"guid": ")") +
                FADE_MATERIAL_GUID + R"("}}}]}]})"};
}

// Other paths return false and leave both outputs untouched. "Scenes/Home" loses its 7-character
// prefix and becomes a scene with one node, "Home", holding a controller; a name containing "Bare"
// gets the node without one.
bool Scenes::FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Engine::Data>& data) {
    if (!path.starts_with("Scenes/"))
        return false;
    std::string name(path.substr(7));
    assetPath = NavigationWorld::AssetPath(name);
    std::string components = name.find("Bare") != std::string::npos ? "" : R"({"type": "Testing.NotingController"})";
    data = std::make_shared<Engine::Data>(
        Json(R"({"nodes": [{"name": ")" + name + R"(", "components": [)" + components + "]}]}"));
    return true;
}

NavigationWorld::NavigationWorld(std::vector<ContentTests::BuiltInAsset> assets,
                                 std::vector<std::string> moreScenePaths)
    : m_Resources(WithFade(std::move(assets)), ScenePaths(std::move(moreScenePaths))) {
    Engine::World::Get().AddSceneSource(std::make_shared<Scenes>());
    Frame();  // a first frame, so that the frame time is steady from here on
}

// Built from the name alone, so a reference can be made before its scene is opened.
KavoNavigation::SceneReference NavigationWorld::Ref(const std::string& name) {
    return KavoNavigation::SceneReference("scene:" + AssetPath(name));
}

Engine::Scene& NavigationWorld::Open(const std::string& name) {
    std::string assetPath;
    std::shared_ptr<const Engine::Data> data;
    // Asks the source directly and loads without the navigator. The prefix is added here, so the
    // lookup matches for whatever name is given.
    Scenes().FindScene("Scenes/" + name, assetPath, data);
    return Engine::World::Get().LoadScene(assetPath, *data);
}

void NavigationWorld::Frame() {
    Engine::World::Get().Frame(FRAME);
}

void NavigationWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// Returns -1 when nothing is drawn, which keeps that apart from 0, a veil that is active but
// clear. Null is accepted because a test's handle may have emptied once the fade was destroyed.
float DrawnVeilAlpha(const KavoNavigation::FadeTransition* fade) {
    if (!fade || !fade->GetNode().ActiveInHierarchy())
        return -1;
    Engine::Node* veil = fade->GetNode().Find("Fade");
    if (!veil || !veil->ActiveInHierarchy())
        return -1;
    return veil->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetColor().a;
}

}  // namespace Testing
