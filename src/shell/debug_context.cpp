/*
 * Makes the console group on the first call of KavoApp, which the start-up hook brings forward,
 * and passes it as context with the lines Log writes.
 */
#include "shell/debug_context.h"

#include "devtools/dev_ui.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/startup_hooks.h"

namespace KavoApp {
namespace {

Engine::Ref<Engine::Node> s_KavoApp;

}  // namespace

ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &DebugContext::Init);

const Engine::Object* DebugContext::KavoApp() {
    if (!s_KavoApp)
        s_KavoApp = &KavoDebug::DevUI::Instance().AddConsoleMessageGroup("KavoApp", 0);
    return s_KavoApp.Get();
}

void DebugContext::Init() {
    KavoApp();
}

void DebugContext::Log(Engine::LogType type, const std::string& text) {
    // The text goes in as an argument, so braces in it are not read as placeholders.
    Engine::Log::Write(type, KavoApp(), "{0}", {text});
}

}  // namespace KavoApp
