#include "content/navigation/fade_transition.h"

#include <algorithm>

#include "content/navigation/fade_transition_veil.h"
#include "content/navigation/scene_controller.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "platform/assets/template.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoNavigation {

ENGINE_REGISTER(FadeTransition, "KavoNavigation.FadeTransition");

void FadeTransition::Describe(Engine::Schema<FadeTransition>& schema) {
    schema.Base<SceneTransition>();
    schema.Field("Material", &FadeTransition::m_Material);
}

FadeTransition* FadeTransition::Create() {
    KavoCore::Resources::ResourceReference reference{std::string(TEMPLATE_GUID)};
    auto request = KavoCore::Resources::ResourceReferenceLoader::Load<Engine::Template>(&reference);
    auto loaded = request->As<Engine::Template>();
    if (!loaded)
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(loaded->Root());
    return clone.GetComponent<FadeTransition>();
}

Engine::Camera& FadeTransition::GetCamera() {
    if (!m_Camera) {
        Engine::Node& node = Engine::Node::Create("Camera");
        node.SetParent(&GetNode(), true);
        auto& camera = node.AddComponent<Engine::Camera>();
        camera.SetClearFlags(Engine::CameraClearFlags::DepthOnly);
        camera.SetCullingMask(1u << (static_cast<uint32_t>(Layer()) & 31u));
        camera.SetDepth(static_cast<float>(CameraDepth()));
        camera.SetFarClip(FAR_CLIP);
        camera.SetNearClip(NEAR_CLIP);
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(ORTHOGRAPHIC_SIZE);
        m_Camera = &camera;
    }
    return *m_Camera;
}

FadeTransitionVeil& FadeTransition::Veil() {
    if (!m_Veil) {
        Engine::Camera& camera = GetCamera();
        // The veil lies exactly on the near plane, which is itself visible.
        Engine::Vector3 position = camera.GetNode().Position() + Engine::Vector3(0, 0, 1) * camera.NearClip();
        float scale = std::max(MIN_VEIL_SCALE, camera.Aspect()) * camera.OrthographicSize();
        Engine::Node& node = Engine::Node::Create("Fade");
        node.SetLayer(Layer());
        node.SetParent(&GetNode(), true);
        node.SetPosition(position);
        node.SetLocalScale(Engine::Vector3(scale));
        auto& veil = node.AddComponent<FadeTransitionVeil>();
        veil.SetDuration(Duration());
        veil.GetRenderer().SetSharedMaterial(m_Material);
        bool in = Direction() == Directions::In;
        veil.SetFrom(in ? 1.0f : 0.0f);
        veil.SetTo(in ? 0.0f : 1.0f);
        m_Veil = &veil;
    }
    return *m_Veil;
}

void FadeTransition::OnStart() {
    Veil();
}

Engine::Routine FadeTransition::Run() {
    return RunAsync(Engine::Ref<FadeTransition>(this));
}

Engine::Routine FadeTransition::RunAsync(Engine::Ref<FadeTransition> self) {
    self->GetNode().SetActive(true);
    Engine::RoutineHandle veil = self->StartRoutine(self->Veil().Run());
    co_await veil;
}

void FadeTransition::OnSceneDidTransitionOut(SceneController* sceneController, SceneTransition*) {
    if (Direction() == Directions::In)
        GetNode().SetActive(true);
    if (sceneController)
        sceneController->GetNode().SetActive(false);
}

void FadeTransition::OnSceneWillTransitionIn(SceneController* sceneController, SceneTransition*) {
    if (Direction() == Directions::Out)
        GetNode().SetActive(false);
    if (sceneController)
        sceneController->GetNode().SetActive(true);
}

}  // namespace KavoNavigation
