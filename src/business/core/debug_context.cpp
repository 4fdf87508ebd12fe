/*
 * Makes the module's console group once, either from the startup hook after the first scene wakes
 * or earlier if a caller asks for it first, and keeps it in s_Context.
 */
#include "business/core/debug_context.h"

#include "devtools/dev_ui.h"
#include "platform/scene/ref.h"
#include "platform/scene/startup_hooks.h"

namespace KavoBiz {
namespace {

Engine::Ref<Engine::Node> s_Context;

void CreateDebugContext() {
    DebugContext::KavoBiz();
}

}  // namespace

ENGINE_STARTUP_HOOK(AfterFirstSceneWake, CreateDebugContext);

const Engine::Object* DebugContext::KavoBiz() {
    if (!s_Context)
        s_Context = &KavoDebug::DevUI::Instance().AddConsoleMessageGroup(GROUP_NAME, GROUP_ORDER);
    return s_Context.Get();
}

}  // namespace KavoBiz
