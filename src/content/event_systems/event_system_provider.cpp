#include "content/event_systems/event_system_provider.h"

#include "content/seams/resource_seam.h"
#include "platform/scene/node.h"
#include "platform/scene/startup_hooks.h"
#include "platform/ui/event_system.h"

namespace KavoCore::EventSystems {

namespace {

Engine::Ref<Engine::EventSystem> s_EventSystem;

Engine::EventSystem* FromTemplate() {
    auto load = KavoSeams::ResourceSeam::Get().LoadTemplateByPath(EventSystemProvider::TEMPLATE_NAME);
    if (!load.Template || !load.Template->GetComponent<Engine::EventSystem>())
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(*load.Template);
    return clone.GetComponent<Engine::EventSystem>();
}

}  // namespace

ENGINE_STARTUP_HOOK(BeforeFirstSceneWake, &EventSystemProvider::InitializeOnLoad)

Engine::EventSystem& EventSystemProvider::EventSystem() {
    if (!s_EventSystem)
        s_EventSystem = FromTemplate();
    if (!s_EventSystem) {
        // The event system reads pointers and touches itself, so it needs no input module beside it.
        Engine::Node& node = Engine::Node::Create(TEMPLATE_NAME);
        s_EventSystem = &node.AddComponent<Engine::EventSystem>();
    }
    s_EventSystem->GetNode().MakePersistent();
    return *s_EventSystem;
}

void EventSystemProvider::InitializeOnLoad() {
    EventSystem();
}

}  // namespace KavoCore::EventSystems
