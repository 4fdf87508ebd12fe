#include "navigation_fixture.h"

#include "platform/scene/scene.h"
#include "platform/scene/schema.h"

namespace Testing {

ENGINE_REGISTER(NotingController, "Testing.NotingController");
ENGINE_REGISTER(CountingAnimation, "Testing.CountingAnimation");

void NotingController::Describe(Engine::Schema<NotingController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

void CountingAnimation::Describe(Engine::Schema<CountingAnimation>&) {}

namespace {

Engine::Data Json(const std::string& text) {
    return *Engine::Data::ParseJson(text);
}

std::shared_ptr<Engine::Node> Template(const std::string& json) {
    Engine::SceneLoader loader;
    auto roots = loader.Build(Json(json), nullptr, true);
    return std::shared_ptr<Engine::Node>(std::move(roots.front()));
}

}  // namespace

bool Scenes::FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Engine::Data>& data) {
    if (!path.starts_with("Scenes/"))
        return false;
    std::string name(path.substr(7));
    assetPath = std::string(path);
    std::string components = name.find("Bare") != std::string::npos ? "" : R"({"type": "Testing.NotingController"})";
    data = std::make_shared<Engine::Data>(
        Json(R"({"nodes": [{"name": ")" + name + R"(", "components": [)" + components + "]}]}"));
    return true;
}

NavigationWorld::NavigationWorld() {
    Engine::World::Get().AddSceneSource(std::make_shared<Scenes>());
    FadeTemplate = Template(R"({"nodes": [{"name": "Fade", "components": [{"type": "KavoNavigation.FadeTransition",
        "fields": {"CameraDepth": 100, "Duration": 0.5, "Layer": 1}}]}]})");
    FadeTemplate->GetComponent<KavoNavigation::FadeTransition>()->SetMaterial(std::make_shared<Engine::Material>());
    SpinnerTemplate = Template(R"({"nodes": [{"name": "Spinner", "components": [{"type": "KavoApp.LoadingSpinner"}],
        "children": [{"name": "Wheel", "components": [{"type": "Testing.CountingAnimation"}]},
                     {"name": "Percent", "components": [{"type": "Engine.Text", "fields": {"Text": "..."}}]}]}]})");
    auto& seam = KavoSeams::ResourceSeam::Get();
    seam.FindScene = [](const std::string& path) { return KavoNavigation::SceneReference{"guid:" + path, path}; };
    seam.LoadTemplate = [this](const std::string& guid) -> KavoSeams::ResourceSeam::TemplateLoad {
        if (guid == KavoNavigation::FadeTransition::TEMPLATE_GUID)
            return {FadeTemplate, {}};
        if (guid == KavoApp::LoadingSpinner::TEMPLATE_GUID)
            return {SpinnerTemplate, {}};
        return {nullptr, "no such template"};
    };
    Frame();  // a first frame, so that the frame time is steady from here on
}

KavoNavigation::SceneReference NavigationWorld::Ref(const std::string& name) {
    return {"guid:Scenes/" + name, "Scenes/" + name};
}

Engine::Scene& NavigationWorld::Open(const std::string& name) {
    std::string assetPath;
    std::shared_ptr<const Engine::Data> data;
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

float DrawnVeilAlpha(const KavoNavigation::FadeTransition* fade) {
    if (!fade || !fade->GetNode().ActiveInHierarchy())
        return -1;
    Engine::Node* veil = fade->GetNode().Find("Fade");
    if (!veil || !veil->ActiveInHierarchy())
        return -1;
    return veil->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetColor().a;
}

}  // namespace Testing
