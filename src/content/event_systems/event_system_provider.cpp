#include "content/event_systems/event_system_provider.h"

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/node.h"
#include "platform/scene/startup_hooks.h"
#include "platform/ui/event_system.h"

namespace KavoCore::EventSystems {

namespace {

Engine::Ref<Engine::EventSystem> s_EventSystem;

Engine::EventSystem* FromTemplate() {
    auto loaded = Engine::Resources::Load<Engine::Template>(EventSystemProvider::TEMPLATE_NAME);
    if (!loaded || !loaded->Root().GetComponent<Engine::EventSystem>())
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(loaded->Root());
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
