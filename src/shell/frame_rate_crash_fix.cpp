/*
 * Lowers the engine's frame-rate target on pause and puts the saved one back on resume, through a
 * single persistent component that the start-up hook creates.
 */
#include "shell/frame_rate_crash_fix.h"

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/startup_hooks.h"
#include "shell/persistent_instance.h"

namespace KavoApp {
namespace {

Engine::Ref<FrameRateCrashFix> s_Instance;

}  // namespace

ENGINE_REGISTER(FrameRateCrashFix, "KavoApp.FrameRateCrashFix");
ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &FrameRateCrashFix::TryGettingInstance);

void FrameRateCrashFix::Describe(Engine::Schema<FrameRateCrashFix>&) {}

// Made on first use, and made again if the reference has gone empty.
FrameRateCrashFix* FrameRateCrashFix::Instance() {
    if (!s_Instance)
        s_Instance = &CreatePersistent<FrameRateCrashFix>("FrameRateCrashFix Singleton");
    return s_Instance.Get();
}

void FrameRateCrashFix::TryGettingInstance() {
    Instance();
}

void FrameRateCrashFix::OnPause(bool paused) {
    if (paused) {
        m_TargetFrameRate = Engine::Time::TargetFrameRate();
        Engine::Time::SetTargetFrameRate(BACKGROUND_FRAME_RATE);
    } else if (Engine::Time::TargetFrameRate() == BACKGROUND_FRAME_RATE) {
        // Reached only while the target is still 30, so a target of 60 set during the pause stays.
        Engine::Time::SetTargetFrameRate(m_TargetFrameRate);
    }
}

}  // namespace KavoApp
